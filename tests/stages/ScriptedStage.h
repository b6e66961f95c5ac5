#pragma once
// One game for every script of a test suite: each `stage` command enters from wherever the last one
// left the game. `Tag::kFolder` names the suite's data folder.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "DriveScript.h"
#include "Driver.h"
#include "core/flow/GameRig.h"

namespace jiffy::test {

template <typename Tag>
class ScriptedStage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = std::make_unique<DataFolder>(Tag::kFolder);
        rig_ = std::make_unique<GameRig>(data_->path);
    }
    static void TearDownTestSuite() {
        rig_.reset();
        data_.reset();
    }

    // Runs a script at `fps` frames a second; the last `state` line it printed comes back parsed.
    static nlohmann::json Play(const std::string& script, std::string& error, float fps = 60) {
        drive::ParseResult parsed = drive::ParseScript(script, "script");
        if (!parsed.error.empty()) {
            error = parsed.error;
            return {};
        }
        drive::DriverOptions options;
        options.solutionsFolder = std::string(JIFFY_SOURCE_DIR) + "/tests/solutions";
        options.fps = fps;
        std::string last;
        drive::Driver driver(rig_->Host(), options, [&](const std::string& line) { last = line; });
        if (!driver.Run(parsed.commands)) error = driver.Error();
        return last.empty() ? nlohmann::json{} : nlohmann::json::parse(last);
    }

    static GameRig& Rig() { return *rig_; }

    inline static std::unique_ptr<DataFolder> data_;
    inline static std::unique_ptr<GameRig> rig_;
};

}  // namespace jiffy::test

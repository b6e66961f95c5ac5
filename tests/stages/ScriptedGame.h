#pragma once
// One whole game for every script of a test suite, driven through scripted play: each `stage` command
// enters from wherever the last script left the game. `Tag::kName` names the suite's data folder,
// which also carries the process id, since the runner plays the suite's cases in parallel processes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "DriveScript.h"
#include "Driver.h"
#include "core/flow/GameRig.h"

namespace jiffy::test {

inline const std::string kSourceDir = JIFFY_SOURCE_DIR;

// A file of the source tree as text; empty when it is missing.
inline std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(kSourceDir + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <typename Tag>
class ScriptedGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = std::make_unique<DataFolder>(fmt::format("{}-{}", Tag::kName, getpid()));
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
        options.fps = fps;
        options.solutionsFolder = kSourceDir + "/tests/solutions";
        std::string last;
        drive::Driver driver(rig_->Host(), options, [&](const std::string& line) { last = line; });
        if (!driver.Run(parsed.commands)) error = driver.Error();
        return last.empty() ? nlohmann::json{} : nlohmann::json::parse(last);
    }

    // Plays each losing script `tests/scripts/NAME.txt`: each must run without an error and leave the
    // stage failed, with no medal.
    static void ExpectEachFails(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const std::string text = ReadSourceFile(fmt::format("tests/scripts/{}.txt", name));
            ASSERT_FALSE(text.empty()) << name;
            std::string error;
            const nlohmann::json state = Play(text, error);
            EXPECT_EQ(error, "") << name;
            EXPECT_EQ(state["failed"], true) << name;
            EXPECT_EQ(state["medals"], 0) << name;
        }
    }

    static GameRig& Rig() { return *rig_; }

    static inline std::unique_ptr<DataFolder> data_;
    static inline std::unique_ptr<GameRig> rig_;
};

}  // namespace jiffy::test

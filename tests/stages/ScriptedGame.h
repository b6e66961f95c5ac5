#pragma once
// One whole game for a test suite's scripts: each script runs on from wherever the last one left the
// game (a `stage` command enters its stage as stage select would), at a frame rate of its own, and
// the last `state` line it printed comes back parsed.
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "DriveScript.h"
#include "Driver.h"
#include "core/flow/GameRig.h"

namespace jiffy::test {

class ScriptedGame {
public:
    explicit ScriptedGame(const std::string& name) : data_(name), rig_(data_.path) {}

    GameRig& Rig() { return rig_; }

    nlohmann::json Play(const std::string& script, std::string& error, float fps = 60) {
        drive::ParseResult parsed = drive::ParseScript(script, "script");
        if (!parsed.error.empty()) {
            error = parsed.error;
            return {};
        }
        drive::DriverOptions options;
        options.fps = fps;
        options.solutionsFolder = std::string(JIFFY_SOURCE_DIR) + "/tests/solutions";
        std::string last;
        drive::Driver driver(rig_.Host(), options, [&](const std::string& line) { last = line; });
        if (!driver.Run(parsed.commands)) error = driver.Error();
        return last.empty() ? nlohmann::json{} : nlohmann::json::parse(last);
    }

    // The text of a file of the source tree, empty when it is missing.
    static std::string Source(const std::string& path) {
        std::ifstream in(std::string(JIFFY_SOURCE_DIR) + "/" + path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    DataFolder data_;
    GameRig rig_;
};

}  // namespace jiffy::test

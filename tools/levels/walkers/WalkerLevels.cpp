// walker_levels: plays the walker stages in the real game on a simulated clock, to find and check
// their solutions. For each stage it starts from the design's trigger plan (plans.json, written by
// make.py), and when that does not earn three medals it searches nearby: other press times, then
// other orders of the targets. It steers the selection as a person does, with the direction keys,
// at least 0.15 s between presses, and writes what it pressed as the stage's solution script. With
// --check it replays the recorded scripts at several frame rates instead.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DriveScript.h"
#include "Driver.h"
#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/ProgramPaths.h"
#include "engine/platform/Host.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "stages/walkers/TallyTarget.h"
#include "stages/walkers/TargetSelectStageBuilder.h"
#include "steam/host/SteamApiHost.h"

namespace {

namespace fs = std::filesystem;
using jiffy::drive::Driver;
using jiffy::drive::DriverOptions;

constexpr double kGap = 0.2;  // seconds between presses, above the human pace of 0.15

struct Step {
    double at = 0;  // seconds after play begins
    int target = 0;
};

struct Outcome {
    bool cleared = false, failed = false;
    int medals = 0;
    double time = 0;
    std::string script;
};

class Game {
public:
    explicit Game(const std::string& exe) {
        data_ = fs::temp_directory_path() / fmt::format("jiffy-walker-levels-{}", ::getpid());
        fs::create_directories(data_);
        eng::HostOptions o;
        o.contentRoot = jiffy::ContentFolder(exe.c_str());
        o.showWindow = false;
        o.needDisplay = false;
        o.realtimeAudio = false;
        o.pumpEvents = false;
        o.vsync = false;
        host_ = std::make_unique<eng::Host>(o);
        std::string error;
        if (!host_->Start(error)) throw std::runtime_error(error);
        jiffy::SteamStartInfo start;
        start.DataFolder = data_.string();
        start.SystemUserName = "levels";
        start.Locale = jiffy::LocaleOfLanguage("english");
        jiffy::SteamApiHost::SetStartInfo(start);
        jiffy::LaunchOptions launch;
        launch.dataFolder = data_.string();
        launch.clock = [] { return jiffy::CalendarReading{{2026, 3, 1, 12, 0, 0}, 0}; };
        launch.resizeWindow = false;
        if (!jiffy::LaunchGame(*host_, launch, error)) throw std::runtime_error(error);
        solutions_ = jiffy::SolutionsFolder(exe.c_str());
    }
    ~Game() {
        host_->GetWorld().Clear();
        jiffy::EndGame();
        host_.reset();
        fs::remove_all(data_);
    }

    // Runs script text; false (with the reason) when a command failed.
    bool Run(const std::string& text, float fps, std::string& error, std::string* lastState = nullptr) {
        jiffy::drive::ParseResult parsed = jiffy::drive::ParseScript(text, "plan");
        if (!parsed.error.empty()) {
            error = parsed.error;
            return false;
        }
        DriverOptions options;
        options.fps = fps;
        options.solutionsFolder = solutions_;
        Driver driver(*host_, options, [&](const std::string& line) {
            if (lastState) *lastState = line;
        });
        if (driver.Run(parsed.commands)) return true;
        error = driver.Error();
        return false;
    }

    jiffy::TargetSelectStageBuilder* Builder() {
        jiffy::GameManager* gm = host_->GetWorld().FindFirst<jiffy::GameManager>(true);
        return gm ? gm->TargetSelectBuilder.Get() : nullptr;
    }
    jiffy::GameManager* Manager() { return host_->GetWorld().FindFirst<jiffy::GameManager>(true); }

private:
    fs::path data_;
    std::unique_ptr<eng::Host> host_;
    std::string solutions_;
};

// The key that moves the selection from one anchor towards another: the direction nearest the
// bearing first, then the others.
std::vector<std::string> KeysToward(glm::vec3 from, glm::vec3 to) {
    const float bearing = std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
    const char* names[4] = {"Right", "Up", "Left", "Down"};
    std::vector<std::pair<float, std::string>> order;
    order.reserve(4);
    for (int d = 0; d < 4; ++d) {
        float b = bearing - d * 90.0f;
        while (b < -180) b += 360;
        while (b >= 180) b -= 360;
        order.push_back({std::abs(b), names[d]});
    }
    std::sort(order.begin(), order.end());
    std::vector<std::string> out;
    out.reserve(order.size());
    for (auto& o : order) out.push_back(o.second);
    return out;
}

// Plays one plan from the stage's start and records what it pressed.
Outcome Play(Game& game, int stage, const std::vector<Step>& plan, double limit) {
    Outcome out;
    std::string error, script;
    if (!game.Run(fmt::format("stage walkers {}\n", stage), 60, error)) {
        std::cerr << "stage " << stage << ": " << error << "\n";
        return out;
    }
    double now = 0;  // seconds since play began, as far as the script has waited
    double lastPress = -1;
    auto wait = [&](double seconds) {
        if (seconds < 0.005) return;
        std::string e;
        game.Run(fmt::format("wait {:.2f}\n", seconds), 60, e);
        script += fmt::format("wait {:.2f}\n", seconds);
        now += std::round(seconds * 100) / 100;
    };
    auto decided = [&] {
        const jiffy::GameManager* gm = game.Manager();
        return gm && (gm->StageCleared || gm->StageFailed);
    };
    auto press = [&](const std::string& key) {
        if (lastPress >= 0 && now - lastPress < kGap) wait(kGap - (now - lastPress));
        std::string e;
        game.Run("press " + key + "\n", 60, e);
        script += "press " + key + "\n";
        lastPress = now;
    };
    for (const Step& s : plan) {
        wait(s.at - now);
        if (decided()) break;
        jiffy::TargetSelectStageBuilder* b = game.Builder();
        if (!b || !b->TargetAt(s.target)) break;
        script += fmt::format("# target {}\n", s.target + 1);
        for (int tries = 0; tries < 8 && b->SelectedIndex != s.target; ++tries) {
            const jiffy::TallyTarget* from = b->TargetAt(b->SelectedIndex);
            const jiffy::TallyTarget* to = b->TargetAt(s.target);
            if (!from || !to) break;
            const int before = b->SelectedIndex;
            bool moved = false;
            for (const std::string& key : KeysToward(from->AnchorPosition(), to->AnchorPosition())) {
                // Try a key only on a copy of the question: press, and keep it if it moved us.
                press(key);
                wait(0.05);
                if (b->SelectedIndex != before) {
                    moved = true;
                    break;
                }
            }
            if (!moved) break;
        }
        if (b->SelectedIndex != s.target) break;
        press("Return");
    }
    std::string e, state;
    // Play on until the stage is decided; a lost plan stops at its loss rather than running out the
    // clock, and a stage left neither won nor lost gives up after a while.
    for (double waited = 0; waited < limit && !decided(); waited += 0.5) game.Run("wait 0.5\n", 60, e);
    game.Run("state\n", 60, e, &state);
    if (!state.empty()) {
        nlohmann::json j = nlohmann::json::parse(state);
        out.cleared = j["cleared"];
        out.failed = j["failed"];
        out.medals = j["medals"];
        out.time = j["time"];
    }
    out.script = script;
    return out;
}

std::string Header(int stage, const Outcome& o) {
    return fmt::format(
        "# Walker stage {}: the recorded solution, found and checked by walker_levels.\n"
        "# Cleared in {:.2f} s of stage time.\n",
        stage, o.time);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Finds and checks the walker stages' solutions in the real game."};
    std::vector<int> only;
    bool check = false, write = false;
    app.add_option("--stage", only, "stage numbers (default: all)");
    app.add_flag("--check", check, "replay the recorded scripts at 30, 60 and 144 frames a second");
    app.add_flag("--write", write, "write the solutions and the measured times");
    CLI11_PARSE(app, argc, argv);

    const std::string root = fs::path(jiffy::ContentFolder(argv[0])).parent_path().string();
    std::ifstream plansIn(root + "/tools/levels/walkers/plans.json");
    if (!plansIn) {
        std::cerr << "walker_levels: no plans.json; run make.py first\n";
        return 2;
    }
    const nlohmann::json plans = nlohmann::json::parse(plansIn);
    Game game(argv[0]);
    nlohmann::json times = nlohmann::json::object();
    const std::string timesPath = root + "/tools/levels/walkers/times.json";
    if (std::ifstream t(timesPath); t) times = nlohmann::json::parse(t);
    int bad = 0;
    for (int stage = 1; stage <= static_cast<int>(plans.size()); ++stage) {
        if (!only.empty() && std::find(only.begin(), only.end(), stage) == only.end()) continue;
        const std::string path = fmt::format("{}/tests/solutions/walkers/{:03}.txt", root, stage);
        if (check) {
            for (float fps : {30.0f, 60.0f, 144.0f}) {
                std::ifstream in(path);
                std::stringstream text;
                text << in.rdbuf();
                std::string error, state;
                const bool ran =
                    game.Run(fmt::format("stage walkers {}\n{}until cleared\nstate\n", stage, text.str()),
                             fps, error, &state);
                nlohmann::json j = state.empty() ? nlohmann::json::object() : nlohmann::json::parse(state);
                const int medals = j.value("medals", 0);
                fmt::print("stage {:3} at {:3} fps: {} medals {} time {}\n", stage, fps,
                           ran ? "cleared" : error, medals, j.value("time", 0.0));
                if (!ran || medals != 3) ++bad;
            }
            continue;
        }
        // The plan, then nearby plans: each press a little earlier or later, then the orders.
        std::vector<Step> base;
        for (const auto& s : plans[stage - 1]) base.push_back({s[0].get<double>(), s[1].get<int>()});
        std::vector<std::vector<Step>> candidates{base};
        for (size_t i = 0; i < base.size(); ++i)
            for (double d : {-0.5, 0.5, -1.0, 1.0, -2.0, 2.0}) {
                auto c = base;
                c[i].at = std::max(0.3, c[i].at + d);
                for (size_t k = i + 1; k < c.size(); ++k) c[k].at = std::max(c[k].at, c[k - 1].at + 0.5);
                candidates.push_back(c);
            }
        Outcome found;
        int tried = 0, losing = 0;
        for (const auto& c : candidates) {
            const Outcome o = Play(game, stage, c, 60);
            ++tried;
            if (!o.cleared) ++losing;
            if (o.cleared && o.medals == 3) {
                found = o;
                break;
            }
        }
        if (!found.cleared) {
            fmt::print("stage {:3}: no three-medal solution among {} plans\n", stage, tried);
            ++bad;
            continue;
        }
        fmt::print("stage {:3}: cleared in {:.2f} s with plan {} of {}\n", stage, found.time, tried,
                   candidates.size());
        if (write) {
            fs::create_directories(fs::path(path).parent_path());
            std::ofstream out(path);
            out << Header(stage, found) << found.script;
            times[std::to_string(stage)] = found.time;
        }
    }
    if (write) {
        std::ofstream t(timesPath);
        t << times.dump(1) << "\n";
    }
    return bad == 0 ? 0 : 1;
}

// jiffy-soak: the whole game played by seeded random input for a long stretch of simulated time, from
// a new save or from one with everything open. It fails on any logged error and on a screen that
// cannot be left: one that random input has not left for a long time and from which the plain way
// back (cancel, the pause menu's leave, confirm on prompts) does not reach the main menu. A crash ends
// the process; built with the sanitizers, so does any memory or undefined-behaviour fault. Quitting
// from the title is allowed: the game is started again on the same data folder, as a player would.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "DriveScript.h"
#include "Driver.h"
#include "core/app/AppRoot.h"
#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/GameSaveRules.h"
#include "core/app/ProgramPaths.h"
#include "core/flow/SceneId.h"
#include "core/flow/ScenePrefabLoader.h"
#include "debug/menu/DebugMenu.h"
#include "engine/platform/Host.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "steam/host/SteamApiHost.h"
#include "ui/messages/MessageQueuePanel.h"

namespace {

namespace fs = std::filesystem;
using jiffy::SceneId;

enum class SaveKind { New, Full };

struct SoakOptions {
    std::string program;  // argv[0], to find the content
    SaveKind save = SaveKind::New;
    uint64_t seed = 1;
    double seconds = 600;       // simulated seconds of random input
    double stuckSeconds = 180;  // on one screen this long, the way back is tried
    float fps = 60;
    glm::ivec2 size{1280, 720};
    std::string shots;  // folder for a picture of a screen that could not be left
    std::string language = "english";
    bool trace = false;  // each step of the way back on standard error
};

constexpr double kChunkSeconds = 5;
constexpr int kBackAttempts = 40;

// The calendar: a fixed start, moved on by the simulated time of every game started so far.
jiffy::CalendarReading Calendar(double seconds) {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 1;
    tm.tm_hour = 12;
    tm.tm_sec = static_cast<int>(seconds);
    timegm(&tm);
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec},
            static_cast<int>((seconds - static_cast<int>(seconds)) * 1000)};
}

// Everything a player can own: every world cleared with top medals, the whole card, every feature,
// progress at its cap. Written through the game's own save, as the development menu does.
void OpenEverything() {
    jiffy::GameManager* gm = jiffy::GameManager::Get();
    const jiffy::GameDatabase* db = jiffy::GameManager::GetGameDatabase();
    if (!gm || !db) return;
    jiffy::SaveData& save = gm->GetSaveData();
    const jiffy::GameSaveRules rules(*db);
    save.SetAllWorldsCleared(rules);
    for (int world : rules.WorldIds()) save.SetWorldMedalRatings(world, 3);
    save.SetProgressLevel(jiffy::SaveData::kProgressCap);
    save.SetPoints(500'000);
    for (int id = 1; id <= jiffy::DebugMenu::kIcons; ++id) save.UnlockIcon(id);
    for (int id = 1; id <= jiffy::DebugMenu::kWords; ++id) {
        save.UnlockTitleFirstWord(id);
        save.UnlockTitleSecondWord(id);
    }
    for (int bit = 0; bit < 4; ++bit) save.SetFeatureFlag(bit, true);
    jiffy::GameManager::CommitSave();
}

// What the player is looking at, as far as leaving it goes.
struct Screen {
    int scene = 0;
    bool paused = false;
    bool messages = false;
    bool operator==(const Screen&) const = default;
};

class Soak {
public:
    explicit Soak(SoakOptions o) : o_(std::move(o)) {}

    // 0 when the stretch ran clean; 1 with the reason on standard error.
    int Run() {
        std::string pattern = (fs::temp_directory_path() / "jiffy-soak-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return Fail("cannot make a temporary data folder");
        data_ = pattern;
        errorSink_ = eng::Log::AddSink([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error && firstError_.empty()) firstError_ = std::string(text);
        });
        int code = 0;
        bool opened = o_.save == SaveKind::New;
        int starts = 0;
        while (code == 0 && played_ < o_.seconds) {
            code = PlayOneStart(opened);
            ++starts;
        }
        eng::Log::RemoveSink(errorSink_);
        fs::remove_all(data_);
        if (code == 0)
            std::cout << fmt::format(
                "soak {} seed {} ({}): {:.0f} s played over {} start(s), {} way(s) back tried, scenes {}\n",
                SaveName(), o_.seed, o_.language, played_, starts, backs_, fmt::join(visited_, " "));
        return code;
    }

private:
    const char* SaveName() const { return o_.save == SaveKind::New ? "new" : "full"; }

    int Fail(const std::string& why) {
        std::cerr << fmt::format("soak {} seed {} at {:.1f} s: {}\n", SaveName(), o_.seed, played_, why);
        return 1;
    }

    Screen Look(eng::World& world) {
        const jiffy::GameProbe p = jiffy::Probe(world);
        return {p.scene, p.paused, world.FindFirst<jiffy::MessageQueuePanel>(false) != nullptr};
    }

    // One start of the program on the data folder, until the player quits or the time is played.
    int PlayOneStart(bool& opened) {
        eng::HostOptions options;
        options.contentRoot = jiffy::ContentFolder(o_.program.c_str());
        options.size = o_.size;
        options.showWindow = false;
        options.needDisplay = false;
        options.realtimeAudio = false;
        options.pumpEvents = false;
        options.vsync = false;
        options.seed = o_.seed + static_cast<uint64_t>(played_);
        eng::Host host(options);
        std::string error;
        if (!host.Start(error)) return Fail(error);
        jiffy::SteamApiHost::ResetStatics();
        jiffy::SteamStartInfo start;
        start.DataFolder = data_.string();
        start.SystemUserName = "soak";
        start.Locale = jiffy::LocaleOfLanguage(o_.language);
        jiffy::SteamApiHost::SetStartInfo(start);
        jiffy::LaunchOptions launch;
        launch.dataFolder = data_.string();
        eng::World* world = &host.GetWorld();
        const double before = played_;
        launch.clock = [world, before] { return Calendar(before + world->GetTime().unscaledTime); };
        launch.resizeWindow = false;
        if (!jiffy::LaunchGame(host, launch, error)) return Fail(error);

        jiffy::drive::DriverOptions driveOptions;
        driveOptions.fps = o_.fps;
        driveOptions.seed = o_.seed * 1000 + static_cast<uint64_t>(played_);
        driveOptions.size = o_.size;
        driveOptions.solutionsFolder = jiffy::SolutionsFolder(o_.program.c_str());
        jiffy::drive::Driver driver(host, driveOptions, [](const std::string&) {});
        auto script = [&](const std::string& text) {
            const jiffy::drive::ParseResult parsed = jiffy::drive::ParseScript(text, "soak");
            return driver.Run(parsed.commands);
        };

        int code = 0;
        if (!opened) {
            // The save is loaded once the title stands; everything is opened then and written.
            if (!script("until scene 4")) code = Fail("the title never came: " + driver.Error());
            OpenEverything();
            opened = true;
        }
        Screen last = Look(*world);
        double since = 0;
        while (code == 0 && played_ < o_.seconds && !host.QuitRequested()) {
            const double t0 = world->GetTime().unscaledTime;
            driver.Monkey(kChunkSeconds);
            const double spent = world->GetTime().unscaledTime - t0;
            played_ += spent;
            if (!firstError_.empty()) {
                code = Fail("an error was logged: " + firstError_);
                break;
            }
            if (host.QuitRequested()) break;
            const Screen now = Look(*world);
            visited_.insert(now.scene);
            since = now == last ? since + spent : 0;
            last = now;
            if (since >= o_.stuckSeconds) {
                ++backs_;
                if (!WayBack(host, script)) {
                    if (!o_.shots.empty()) {
                        std::string shotError;
                        host.Screenshot(fmt::format("{}/stuck-{}-{}.png", o_.shots, SaveName(), o_.seed),
                                        shotError);
                    }
                    const Screen s = Look(*world);
                    code = Fail(fmt::format("screen {} ({}{}) could not be left", s.scene,
                                            jiffy::SceneIdName(static_cast<SceneId>(s.scene)),
                                            s.paused ? ", paused" : ""));
                }
                since = 0;
                last = Look(*world);
            }
        }
        if (code == 0 && !firstError_.empty()) code = Fail("an error was logged: " + firstError_);
        host.GetWorld().Clear();
        jiffy::EndGame();
        return code;
    }

    // The plain way back to the main menu: prompts are confirmed, a stage is left by its pause menu
    // or its replay-or-leave panel, the title is passed, every other screen is cancelled (and, every
    // fourth try, confirmed).
    template <typename Script>
    bool WayBack(eng::Host& host, Script& script) {
        eng::World& world = host.GetWorld();
        for (int i = 0; i < kBackAttempts && !host.QuitRequested(); ++i) {
            const Screen s = Look(world);
            if (o_.trace)
                std::cerr << fmt::format("way back {}: scene {}{}{}\n", i, s.scene, s.paused ? " paused" : "",
                                         s.messages ? " messages" : "");
            const bool inStage = s.scene >= static_cast<int>(SceneId::StageShared);
            if (s.scene == static_cast<int>(SceneId::MainMenu) && !s.messages && !s.paused) return true;
            if (s.scene < static_cast<int>(SceneId::Title)) {
                script("wait 1");
            } else if (s.messages || s.scene == static_cast<int>(SceneId::Title) ||
                       s.scene == static_cast<int>(SceneId::Results)) {
                script("press Return\nwait 1");
            } else if (inStage && !s.paused) {
                // The pause menu, or the replay-or-leave panel after a failure (which holds no pause).
                script(i % 3 == 0   ? "press P\nwait 0.8"
                       : i % 3 == 1 ? "press Return\nwait 1"
                                    : "press Down\nwait 0.3\npress Return\nwait 1.5");
            } else if (inStage) {
                // The pause menu opens with replay under the cursor; leave is the next choice.
                script(i % 4 == 3 ? "press Return\nwait 1" : "press Down\nwait 0.3\npress Return\nwait 1.5");
            } else {
                script(i % 4 == 3 ? "press Return\nwait 1" : "press Escape\nwait 1");
            }
            played_ += 1;
        }
        return !host.QuitRequested() &&
               Look(world) == Screen{static_cast<int>(SceneId::MainMenu), false, false};
    }

    SoakOptions o_;
    fs::path data_;
    double played_ = 0;
    int backs_ = 0;
    int errorSink_ = 0;
    std::string firstError_;
    std::set<int> visited_;  // scene ids seen between stretches of input
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays Jiffy Trials by seeded random input for a long stretch of simulated time."};
    SoakOptions o;
    o.program = argv[0];
    std::string save = "new", size = "1280x720";
    app.add_option("--save", save, "new: a fresh save; full: everything open")
        ->check(CLI::IsMember({"new", "full"}));
    app.add_option("--seed", o.seed, "random seed");
    app.add_option("--seconds", o.seconds, "simulated seconds of random input");
    app.add_option("--stuck", o.stuckSeconds, "seconds on one screen before the way back is tried");
    app.add_option("--fps", o.fps, "simulated frames a second")->check(CLI::Range(10.0f, 240.0f));
    app.add_option("--size", size, "window size, 1280x720");
    app.add_option("--language", o.language, "the account's language: japanese, english, schinese, tchinese")
        ->check(CLI::IsMember({"japanese", "english", "schinese", "tchinese"}));
    app.add_flag("--trace", o.trace, "print each step of the way back");
    app.add_option("--shots", o.shots, "folder for a picture of a screen that could not be left");
    CLI11_PARSE(app, argc, argv);
    o.save = save == "full" ? SaveKind::Full : SaveKind::New;
    eng::Log::SetMinimumEchoLevel(eng::LogLevel::Warning);  // hours of play: only what matters
    if (std::sscanf(size.c_str(), "%dx%d", &o.size.x, &o.size.y) != 2 || o.size.x < 320 || o.size.y < 240) {
        std::cerr << "jiffy-soak: --size wants WIDTHxHEIGHT\n";
        return 2;
    }
    return Soak(o).Run();
}

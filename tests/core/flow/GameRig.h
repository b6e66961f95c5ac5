#pragma once
// The whole game on a simulated clock, without a window, for tests of the boot flow: the first scene
// of the content folder, a data folder of the test's own, keys pressed as a person would.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "core/app/AppRoot.h"
#include "core/app/GameLaunch.h"
#include "core/app/ProgramPaths.h"
#include "core/flow/ScenePrefabLoader.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Host.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "steam/host/SteamApiHost.h"

namespace jiffy::test {

inline eng::HostOptions RigOptions();
inline eng::HostOptions SizedOptions(glm::ivec2 size) {
    eng::HostOptions o = RigOptions();
    o.size = size;
    return o;
}

inline eng::HostOptions RigOptions() {
    eng::HostOptions o;
    o.contentRoot = std::string(JIFFY_SOURCE_DIR) + "/content";
    o.showWindow = false;
    o.needDisplay = false;
    o.realtimeAudio = false;
    o.pumpEvents = false;
    o.vsync = false;
    return o;
}

class GameRig {
public:
    // One hidden window left open for the whole program: closing the last window unloads the GL
    // driver, which then loses a few bytes of its own that the leak checker cannot tell from ours.
    static void KeepDriverLoaded() {
        static eng::Window* kept = [] {
            eng::WindowConfig config;
            config.hidden = true;
            config.size = {320, 240};
            std::string error;
            return eng::Window::Create(config, error).release();
        }();
        (void)kept;
    }

    static constexpr float kFrame = 1.0f / 60;

    // `clock` stands in for the calendar (a fixed reading when none is given).
    explicit GameRig(const std::filesystem::path& data, const std::string& language = "english",
                     std::function<CalendarReading()> clock = {}, glm::ivec2 size = {1280, 720})
        : GameRig(data, SizedOptions(size), "tester", language, std::move(clock)) {}
    // The game on a host of these options, started for that system user.
    GameRig(const std::filesystem::path& data, const eng::HostOptions& options, const std::string& userName,
            const std::string& language = "english", std::function<CalendarReading()> clock = {})
        : host_((KeepDriverLoaded(), options)) {
        SteamApiHost::ResetStatics();
        std::string error;
        started_ = host_.Start(error);
        EXPECT_TRUE(started_) << error;
        SteamStartInfo start;
        start.DataFolder = data.string();
        start.SystemUserName = userName;
        start.Locale = LocaleOfLanguage(language);
        SteamApiHost::SetStartInfo(start);
        LaunchOptions launch;
        launch.dataFolder = data.string();
        launch.clock = clock ? std::move(clock) : [] { return CalendarReading{{2026, 3, 1, 12, 0, 0}, 250}; };
        launch.resizeWindow = false;
        if (started_) started_ = LaunchGame(host_, launch, error);
        EXPECT_TRUE(started_) << error;
    }
    ~GameRig() {
        host_.GetWorld().Clear();
        EndGame();
    }

    eng::Host& Host() { return host_; }
    bool Started() const { return started_; }
    eng::World& World() { return host_.GetWorld(); }
    template <typename T>
    T* Find() {
        return World().FindFirst<T>(true);
    }
    int Scene() { return Probe(World()).scene; }

    // One frame, and what the save worker was handed in it finished, as scripted play does.
    void Frame() {
        host_.Frame(kFrame, false);
        SettleBackgroundWork(World());
    }
    void Frames(int n) {
        for (int i = 0; i < n && !host_.QuitRequested(); ++i) Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Runs frames until `done` holds; false after `limit` simulated seconds.
    bool Until(const std::function<bool()>& done, float limit = 60) {
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (done()) return true;
            if (host_.QuitRequested()) return false;
            Frame();
        }
        return done();
    }
    // A key pressed for one frame and released in the next, as a quick tap.
    void Tap(const std::string& key) {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::KeyDown;
        e.key = key;
        host_.Inject(e);
        Frame();
        e.kind = eng::InputEventKind::KeyUp;
        host_.Inject(e);
        Frames(1);
    }

private:
    eng::Host host_;
    bool started_ = false;
};

// A data folder of the test's own, removed afterwards. The process id keeps test programs that run
// side by side (two builds, or two shards) out of each other's folders.
struct DataFolder {
    std::filesystem::path path;
    explicit DataFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("jiffy-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
};

}  // namespace jiffy::test

#pragma once
// The whole game on a simulated clock, without a window, for tests of the boot flow: the first scene
// of the content folder, a data folder of the test's own, keys pressed as a person would.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "core/app/AppRoot.h"
#include "core/app/GameLaunch.h"
#include "core/app/ProgramPaths.h"
#include "core/flow/ScenePrefabLoader.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "steam/host/SteamApiHost.h"

namespace jiffy::test {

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
    static constexpr float kFrame = 1.0f / 60;

    explicit GameRig(const std::filesystem::path& data, const std::string& language = "english")
        : host_(RigOptions()) {
        SteamApiHost::ResetStatics();
        std::string error;
        started_ = host_.Start(error);
        EXPECT_TRUE(started_) << error;
        SteamStartInfo start;
        start.DataFolder = data.string();
        start.SystemUserName = "tester";
        start.Locale = LocaleOfLanguage(language);
        SteamApiHost::SetStartInfo(start);
        LaunchOptions launch;
        launch.dataFolder = data.string();
        launch.clock = [] { return CalendarReading{{2026, 3, 1, 12, 0, 0}, 250}; };
        launch.resizeWindow = false;
        if (started_) started_ = LaunchGame(host_, launch, error);
        EXPECT_TRUE(started_) << error;
    }
    ~GameRig() {
        host_.GetWorld().Clear();
        EndGame();
    }

    eng::Host& Host() { return host_; }
    eng::World& World() { return host_.GetWorld(); }
    template <typename T>
    T* Find() {
        return World().FindFirst<T>(true);
    }
    int Scene() { return Probe(World()).scene; }

    void Frames(int n) {
        for (int i = 0; i < n && !host_.QuitRequested(); ++i) host_.Frame(kFrame, false);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Runs frames until `done` holds; false after `limit` simulated seconds.
    bool Until(const std::function<bool()>& done, float limit = 60) {
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (done()) return true;
            if (host_.QuitRequested()) return false;
            host_.Frame(kFrame, false);
        }
        return done();
    }
    // The same for what waits on the save file's worker thread, which runs on the real clock: each
    // frame also gives the worker a moment; false after `limit` real seconds.
    bool UntilWorker(const std::function<bool()>& done, float limit = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(limit);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            if (host_.QuitRequested()) return false;
            host_.Frame(kFrame, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // A key pressed for one frame and released in the next, as a quick tap.
    void Tap(const std::string& key) {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::KeyDown;
        e.key = key;
        host_.Inject(e);
        Frames(1);
        e.kind = eng::InputEventKind::KeyUp;
        host_.Inject(e);
        Frames(1);
    }

private:
    eng::Host host_;
    bool started_ = false;
};

// A data folder of the test's own, removed afterwards.
struct DataFolder {
    std::filesystem::path path;
    explicit DataFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / ("jiffy-" + name)) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
};

}  // namespace jiffy::test

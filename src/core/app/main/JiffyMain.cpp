// jiffy: the game, for a person. It takes no arguments; the environment gives only the user's data
// folder, name and locale, which are handed to the game from here.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "core/app/GameLaunch.h"
#include "core/app/ProgramPaths.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "save/file/SaveFileStore.h"
#include "steam/host/SteamApiHost.h"

namespace {

// Seconds and milliseconds come from one reading of the clock, so they belong together. The C
// fields count years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes 2024 and 1.
jiffy::CalendarReading LocalNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec}, ms};
}

}  // namespace

// Starts the host, launches the game on it, runs the loop and takes everything down again. Each
// failure prints its reason and exits with 1, whether the host, the launch or the account service
// was the cause.
int main(int, char** argv) {
    eng::HostOptions options;
    options.contentRoot = jiffy::ContentFolder(argv[0]);
    // A clock count serves as seed, so it differs from one run to the next.
    options.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    eng::Host host(options);
    std::string error;
    if (!host.Start(error)) {
        std::cerr << "Jiffy Trials cannot start: " << error << "\n";
        return 1;
    }
    jiffy::LaunchOptions launch;
    launch.dataFolder =
        jiffy::SaveFileStore::DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")).string();
    // The function itself is handed over, not a time, so each call reads the clock anew.
    launch.clock = LocalNow;
    jiffy::SteamStartInfo start;
    start.DataFolder = launch.dataFolder;
    start.SystemUserName = jiffy::SystemUserName();
    start.Locale = jiffy::SystemLocale();
    jiffy::SteamApiHost::SetStartInfo(start);
    if (!jiffy::LaunchGame(host, launch, error)) {
        std::cerr << "Jiffy Trials cannot start: " << error << "\n";
        return 1;
    }
    host.RunRealtime();
    // Taken before the teardown, so that clearing the world and ending the game cannot affect the
    // answer. The world is emptied first, while the game has not yet been ended.
    const bool failed = jiffy::GameFailedToStart();
    host.GetWorld().Clear();
    jiffy::EndGame();
    if (failed) {
        std::cerr << "Jiffy Trials cannot start: the account service did not start\n";
        return 1;
    }
    return 0;
}

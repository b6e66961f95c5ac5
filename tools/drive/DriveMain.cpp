// jiffy-drive: the game on a simulated clock, as fast as it will go, fed by a script through the same
// device layer as a person's keys. Exits 0 only if every `until` held and nothing was logged as an error.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "DriveScript.h"
#include "Driver.h"
#include "core/app/DebugToolsLink.h"
#include "core/app/GameLaunch.h"
#include "core/app/ProgramPaths.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "steam/host/SteamApiHost.h"

namespace {

// Accepts a full date with hour and minute, or a date alone, which keeps the defaults and means
// noon. sscanf returns how many fields it filled: "2026-03-01" gives 3 and "2026-03-01T12:00"
// gives 5, while "2026-03-01T09" gives 4 and is refused. out is written only on success.
bool ParseDate(const std::string& text, jiffy::LocalDateTime& out) {
    int y, mo, d, h = 12, mi = 0;
    int n = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d", &y, &mo, &d, &h, &mi);
    if (n != 3 && n != 5) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59) return false;
    out = {y, mo, d, h, mi, 0};
    return true;
}

// Adds whole seconds to a date, with the calendar's month lengths.
jiffy::CalendarReading AddSeconds(jiffy::LocalDateTime t, double seconds) {
    // std::tm counts years from 1900 and months from 0, hence the shifts here and back again
    // below.
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    // The whole seconds go into tm_sec far past 59 and timegm carries them upward: 12:00 plus
    // 90.25 s becomes 12:01:30, and the fraction is returned as 250 ms. timegm works in UTC, so
    // the machine's time zone and daylight saving cannot move the result.
    tm.tm_sec = static_cast<int>(seconds);
    timegm(&tm);  // normalises the fields
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec},
            static_cast<int>((seconds - static_cast<int>(seconds)) * 1000)};
}

}  // namespace

// Returns 2 when the date, size or script is bad or no temporary folder can be made, and 1 when
// the host, the game or the script fails. CLI11_PARSE returns by itself on --help or bad options.
int main(int argc, char** argv) {
    CLI::App app{"Plays Jiffy Trials from a script on a simulated clock."};
    std::string data, date = "2026-03-01T12:00", language, size = "1280x720", script;
    uint64_t seed = 1;
    unsigned account = 0;
    float fps = 60;
    bool render = false;
    app.add_option("--data", data, "data folder (default: a fresh temporary folder)");
    app.add_option("--seed", seed, "random seed");
    app.add_option("--date", date, "local date and time at start, 2026-03-01T12:00");
    app.add_option("--language", language, "the account's language: japanese, english, schinese, tchinese");
    app.add_option("--account", account, "account id");
    app.add_option("--size", size, "window size, 1280x720");
    // Zero must stay out of the range, because the driver divides by fps to get its time step.
    app.add_option("--fps", fps, "simulated frames a second")->check(CLI::Range(10.0f, 240.0f));
    app.add_flag("--render", render, "draw every frame");
    std::string drawStates;
    app.add_option("--draw-states", drawStates,
                   "write every state the renderer drew with to this file (the warm-up's list)");
    bool plain = false;
    app.add_flag("--plain", plain,
                 "leave out the development tools, as a release build plays (for recordings)");
    app.add_option("script", script, "script file, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);

    jiffy::LocalDateTime start;
    if (!ParseDate(date, start)) {
        std::cerr << "jiffy-drive: --date wants 2026-03-01T12:00\n";
        return 2;
    }
    int w = 0, h = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 320 || h < 240 || w > 7680 || h > 4320) {
        std::cerr << "jiffy-drive: --size wants WIDTHxHEIGHT\n";
        return 2;
    }

    std::stringstream text;
    if (script == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(script);
        if (!in) {
            std::cerr << "jiffy-drive: cannot read " << script << "\n";
            return 2;
        }
        text << in.rdbuf();
    }
    // The whole script is parsed before the host exists, so a typing mistake in its last line is
    // reported at once rather than after a long run.
    jiffy::drive::ParseResult parsed = jiffy::drive::ParseScript(text.str(), script);
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << "\n";
        return 2;
    }

    // Cleared before the host is made and the game launched, so the installer is already gone by
    // then.
    if (plain) jiffy::DebugToolsLink::SetInstaller(nullptr);

    std::filesystem::path temp;
    if (data.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "jiffy-drive-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::cerr << "jiffy-drive: cannot make a temporary data folder\n";
            return 2;
        }
        // mkdtemp has replaced the X's inside pattern with the real name. temp is set only here,
        // which is how the end of main knows the folder is its own to delete.
        temp = data = pattern;
    }

    eng::HostOptions options;
    options.contentRoot = jiffy::ContentFolder(argv[0]);
    options.size = {w, h};
    options.showWindow = false;
    options.needDisplay = false;
    options.realtimeAudio = false;
    options.pumpEvents = false;
    options.vsync = false;
    options.seed = seed;
    int exitCode = 0;
    {
        // The braces end the driver and the host before the error count is read and the temporary
        // folder removed.
        eng::Host host(options);
        std::string error;
        if (!host.Start(error)) {
            std::cerr << "jiffy-drive: " << error << "\n";
            return 1;
        }
        jiffy::LaunchOptions launch;
        launch.dataFolder = data;
        eng::World* world = &host.GetWorld();
        // The game's date follows the world's simulated time, not the wall clock. The lambda
        // copies the LocalDateTime start; the SteamStartInfo declared below hides that name for
        // the rest of the block.
        launch.clock = [start, world] { return AddSeconds(start, world->GetTime().unscaledTime); };
        if (!language.empty()) launch.language = language;
        if (account) launch.account = account;
        launch.resizeWindow = false;  // the window keeps --size
        jiffy::SteamStartInfo start;
        start.DataFolder = data;
        start.SystemUserName = jiffy::SystemUserName();
        // Without --language the account gets the English locale, while launch.language stays
        // unset.
        start.Locale =
            language.empty() ? jiffy::LocaleOfLanguage("english") : jiffy::LocaleOfLanguage(language);
        if (account) start.AccountId = account;
        jiffy::SteamApiHost::SetStartInfo(start);
        if (!jiffy::LaunchGame(host, launch, error)) {
            std::cerr << "jiffy-drive: " << error << "\n";
            return 1;
        }
        jiffy::drive::DriverOptions driveOptions;
        driveOptions.fps = fps;
        driveOptions.render = render;
        driveOptions.seed = seed;
        driveOptions.size = {w, h};
        driveOptions.solutionsFolder = jiffy::SolutionsFolder(argv[0]);
        jiffy::drive::Driver driver(host, driveOptions,
                                    [](const std::string& line) { std::cout << line << std::endl; });
        // A failed script only sets the exit code, so the draw states are still written and the
        // game is still ended in order.
        if (!driver.Run(parsed.commands)) {
            std::cerr << "jiffy-drive: " << script << ": " << driver.Error() << "\n";
            exitCode = 1;
        }
        if (!drawStates.empty()) {
            std::ofstream out(drawStates);
            out << eng::DrawStatesJson(host.GetRenderer().DrawStatesSeen());
            // One test covers both a file that would not open and a write that failed.
            if (!out) {
                std::cerr << "jiffy-drive: cannot write " << drawStates << "\n";
                exitCode = 1;
            }
        }
        if (jiffy::GameFailedToStart()) {
            std::cerr << "jiffy-drive: the game could not start its account service\n";
            exitCode = 1;
        }
        host.GetWorld().Clear();
        jiffy::EndGame();
    }
    // A logged error fails the run even when every command of the script succeeded.
    if (eng::Log::ErrorCount() > 0) {
        std::cerr << "jiffy-drive: " << eng::Log::ErrorCount() << " error(s) were logged\n";
        exitCode = 1;
    }
    // A folder named with --data leaves temp empty and is kept.
    if (!temp.empty()) std::filesystem::remove_all(temp);
    return exitCode;
}

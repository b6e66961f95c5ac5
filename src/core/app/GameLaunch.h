#pragma once
// How a program starts the game inside a host: the options that come from outside (data folder,
// calendar, account and language overrides), the first scene, and what scripted play may ask of the
// running game.
#include <functional>
#include <optional>
#include <string>

#include "save/data/LocalDateTime.h"

namespace eng {
class Host;
class World;
}  // namespace eng

namespace jiffy {

// One reading of the game's calendar: the local date and time and the millisecond within its second.
struct CalendarReading {
    LocalDateTime time;
    int millisecond = 0;
};

struct LaunchOptions {
    std::string dataFolder;                  // the user's data folder (the save lives below it)
    std::function<CalendarReading()> clock;  // the calendar: real local time, or simulated
    std::optional<std::string> language;     // overrides the account's language ("english", ...)
    std::optional<unsigned> account;         // overrides the account id
    bool resizeWindow = true;                // false: the program keeps the window at its own size
};

// Builds the first scene. False with a message when the content cannot be loaded. The game then runs
// in the host's frames until its title's quit question is answered.
bool LaunchGame(eng::Host& host, const LaunchOptions& options, std::string& error);
// Ends what LaunchGame set up around the host's world (call before the host goes).
void EndGame();
// The game could not run (its store client did not start): the program exits with an error.
bool GameFailedToStart();
// The calendar the program handed in, read now; the zero reading when it gave none.
CalendarReading ReadCalendar();

// Waits (a few seconds at most) until the save file's worker has finished what it was handed, so that
// scripted play, whose clock runs as fast as it will go, sees the same frames whatever the disk does.
void SettleBackgroundWork(eng::World& world);

// What scripted play reads of the running game.
struct GameProbe {
    int scene = 0;  // the scene id on screen
    int kind = 0;   // stage kind when in a stage
    int stage = 0;  // 1-based stage number when in a stage
    bool cleared = false, failed = false, control = false;
    double time = 0;  // stage clock, seconds
    long long amount = 0;
    int medals = 0;
    long long points = 0;
    int progress = 0;
    bool paused = false;  // the pause menu (or a code-held pause) holds the stage
};
GameProbe Probe(eng::World& world);

// Enters a stage as stage select would, from wherever the game stands. False with a message when the
// stage does not exist.
bool EnterStage(eng::Host& host, const std::string& kind, int number, std::string& error);
// Asks for a menu screen by its content name ("main_menu", "world_select", ...) as its menu would,
// from wherever the game stands. Its scene id, or 0 with a message when there is no such menu screen.
int EnterScreen(eng::Host& host, const std::string& name, std::string& error);

}  // namespace jiffy

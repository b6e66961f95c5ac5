#pragma once
// The scripted-play language of jiffy-drive: one command a line, '#' starts a comment.
//
//   wait 1.5            press Return        hold pad.south      release mouse.left
//   at 12.25            (waits until that time since the stage began or the solution started)
//   move 640 360        click 640 360       stage board 12      solve
//   until scene 5       until cleared       until failed        monkey 600
//   shot out.png        state               timing              screen main_menu
//   record DIR 6        (writes the next 6 simulated seconds, one PNG a frame, whatever runs meanwhile)
#include <optional>
#include <string>
#include <vector>

namespace jiffy::drive {

enum class CommandKind {
    Wait,
    At,
    Press,
    Hold,
    Release,
    Move,
    Click,
    Stage,
    Solve,
    UntilScene,
    UntilCleared,
    UntilFailed,
    Monkey,
    Shot,
    Record,
    State,
    Timing,
    Screen
};

struct Command {
    CommandKind kind{};
    int line = 0;
    double seconds = 0;     // wait, at, monkey, record
    std::string input;      // press, hold, release: an SDL key name, pad.<button>, mouse.<button>
    int x = 0, y = 0;       // move, click: window pixels from the top left
    std::string stageKind;  // stage: walkers board blocks course amounts units burst
    std::string screen;     // screen: a menu screen's content name (main_menu, world_select, ...)
    int number = 0;         // stage number (1-based), until scene id
    std::string path;       // shot, record (a folder)
};

struct ParseResult {
    std::vector<Command> commands;
    std::string error;  // "script:LINE: message" for the first bad line; empty when all is well
};

ParseResult ParseScript(const std::string& text, const std::string& name = "script");

// The stage kinds a script can name, in the order of the game's stage kind numbers where they have one.
const std::vector<std::string>& StageKindNames();

}  // namespace jiffy::drive

/*
 * Turns the text of a play script into a list of commands, checking the form of each line before
 * anything is played. ParseScript reads line by line, takes the first word as the command and
 * pulls its arguments from the same stream, then stores them in the Command fields that belong to
 * that kind. The first bad line ends the parse with an error and no commands, so a caller gets
 * either the whole script or none of it.
 */
#include "DriveScript.h"

#include <sstream>

namespace jiffy::drive {
namespace {

bool ReadNumber(std::istringstream& in, double& out) {
    return static_cast<bool>(in >> out);
}

}  // namespace

// The order matters: the driver's solve command takes the game's kind number minus one as an index
// here, so kind 2 is "board". New names must not shift the first six.
const std::vector<std::string>& StageKindNames() {
    static const std::vector<std::string> names = {"walkers", "board", "blocks", "course",
                                                   "amounts", "units", "burst"};
    return names;
}

ParseResult ParseScript(const std::string& text, const std::string& name) {
    ParseResult result;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& message) {
        // lineNo is captured by reference, so the message names the line being read, as in
        // "script:3: unknown command".
        result.error = name + ":" + std::to_string(lineNo) + ": " + message;
        result.commands.clear();
        return result;
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        // The cut is made at the first '#' anywhere in the line, so an argument such as a file
        // name cannot contain one.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream in(raw);
        std::string word;
        // Blank and comment lines are skipped after being counted, which keeps the reported line
        // numbers true to the file.
        if (!(in >> word)) continue;
        Command c;
        c.line = lineNo;
        if (word == "wait" || word == "monkey" || word == "at") {
            c.kind = word == "wait" ? CommandKind::Wait
                     : word == "at" ? CommandKind::At
                                    : CommandKind::Monkey;
            if (!ReadNumber(in, c.seconds) || c.seconds < 0) return fail(word + " needs a number of seconds");
        } else if (word == "press" || word == "hold" || word == "release") {
            c.kind = word == "press"  ? CommandKind::Press
                     : word == "hold" ? CommandKind::Hold
                                      : CommandKind::Release;
            // The name is not checked here; Driver::Input refuses an unknown pad or mouse button
            // when the command is played.
            if (!(in >> c.input)) return fail(word + " needs a key, pad.<button> or mouse.<button>");
        } else if (word == "move" || word == "click") {
            c.kind = word == "move" ? CommandKind::Move : CommandKind::Click;
            if (!(in >> c.x >> c.y)) return fail(word + " needs x and y in window pixels");
        } else if (word == "stage") {
            c.kind = CommandKind::Stage;
            if (!(in >> c.stageKind >> c.number) || c.number < 1)
                return fail("stage needs a kind and a number from 1");
            bool known = false;
            for (const auto& k : StageKindNames()) known = known || k == c.stageKind;
            if (!known) return fail("unknown stage kind \"" + c.stageKind + "\"");
        } else if (word == "screen") {
            c.kind = CommandKind::Screen;
            if (!(in >> c.screen)) return fail("screen needs a screen name, such as main_menu");
        } else if (word == "solve") {
            c.kind = CommandKind::Solve;
        } else if (word == "until") {
            std::string what;
            in >> what;
            if (what == "scene") {
                c.kind = CommandKind::UntilScene;
                if (!(in >> c.number)) return fail("until scene needs a scene id");
            } else if (what == "cleared") {
                c.kind = CommandKind::UntilCleared;
            } else if (what == "failed") {
                c.kind = CommandKind::UntilFailed;
            } else {
                return fail("until takes scene N, cleared or failed");
            }
        } else if (word == "shot") {
            c.kind = CommandKind::Shot;
            if (!(in >> c.path)) return fail("shot needs a file name");
        } else if (word == "record") {
            c.kind = CommandKind::Record;
            // Zero seconds is refused here, though wait accepts it.
            if (!(in >> c.path) || !ReadNumber(in, c.seconds) || c.seconds <= 0)
                return fail("record needs a folder and a number of seconds");
        } else if (word == "state") {
            c.kind = CommandKind::State;
        } else if (word == "timing") {
            c.kind = CommandKind::Timing;
        } else {
            return fail("unknown command \"" + word + "\"");
        }
        // Whatever the command did not consume is an error: "solve 5" fails, and "move 640 360.5"
        // fails on the ".5" left after the whole number.
        std::string extra;
        if (in >> extra) return fail("unexpected \"" + extra + "\" after " + word);
        result.commands.push_back(std::move(c));
    }
    return result;
}

}  // namespace jiffy::drive

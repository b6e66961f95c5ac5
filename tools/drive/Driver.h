#pragma once
// Plays a parsed script against a running game on a simulated clock: turns its commands into device
// events for the host, runs frames as fast as they go, and reports what `state` and `timing` ask for.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DriveScript.h"
#include "engine/input/InputEvent.h"

namespace eng {
class Host;
}

namespace jiffy::drive {

struct DriverOptions {
    float fps = 60;
    bool render = false;          // draw every frame (otherwise only for shots)
    uint64_t seed = 1;            // for monkey
    std::string solutionsFolder;  // tests/solutions
    glm::ivec2 size{1280, 720};
};

class Driver {
public:
    using Output = std::function<void(const std::string& line)>;
    Driver(eng::Host& host, DriverOptions options, Output out);

    // Runs every command; false at the first failure (an `until` that did not hold, a bad shot, an
    // unknown stage), whose message is in Error().
    bool Run(const std::vector<Command>& commands);
    const std::string& Error() const { return error_; }
    // Seeded random input for that many simulated seconds: keys, pad buttons, sticks and triggers,
    // mouse moves, clicks, drags and wheel steps, the pad unplugged and plugged back.
    void Monkey(double seconds);

private:
    bool Execute(const Command& c);
    void Frames(double seconds);
    void Frame();
    bool Input(const std::string& name, bool down);
    bool UntilHolds(const std::function<bool()>& condition);
    void ReportState();
    void ReportTiming();
    void EnsurePad();
    void RecordFrame();
    void TraceFrame(double logicMs, double drawMs, double showMs);
    void UnplugPad();
    void Stick(eng::PadAxis axis, float value);

    eng::Host& host_;
    DriverOptions options_;
    Output out_;
    std::string error_;
    bool padPresent_ = false;
    glm::vec2 mouse_{0};
    uint64_t rng_;
    // Per frame: apart from drawing, drawing, and the whole frame by the wall clock (with showing).
    std::vector<double> logicMs_, drawMs_, frameMs_;
    // Simulated seconds since the stage was entered or the solution began: `at` waits against it, so
    // that the frames an input takes never push later presses back, whatever the frame rate.
    double clock_ = 0;
    // `record`: the folder the next frames go to, and how many are still to be written.
    std::string recordFolder_;
    int recordLeft_ = 0, recordIndex_ = 0;
    long tracedFrames_ = 0;  // frames stepped, for the per-frame trace
};

}  // namespace jiffy::drive

/*
 * Plays parsed commands on a host, one simulated frame at a time. Run hands each command to
 * Execute, which injects input events, asks the game to change scene or waits on a condition read
 * through Probe. Time passes in Frame, which steps the host, moves clock_ on, stores the timings
 * and writes a picture while a recording is running. Events are only queued by Input, Stick and
 * the pad methods, so their callers must run frames afterwards for the game to act on them.
 * Failures leave their message in error_, and Run puts the line number before it.
 */
#include "Driver.h"
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app/GameLaunch.h"
#include "engine/input/InputEvent.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/platform/Host.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy::drive {
namespace {

// Simulated seconds, not real ones: at 60 frames a second this allows 18000 frames.
constexpr double kUntilLimitSeconds = 300;
// Every event of the scripted pad carries this id, from its plugging in to its removal.
constexpr int kScriptPadId = 9000;

struct PadName {
    const char* name;
    eng::PadButton button;
};
// "back" and "select" name the same button. The triggers lt and rt are missing because Input sends
// them as axes, and plug and unplug are handled there too.
constexpr PadName kPadButtons[] = {
    {"south", eng::PadButton::South},         {"east", eng::PadButton::East},
    {"west", eng::PadButton::West},           {"north", eng::PadButton::North},
    {"back", eng::PadButton::Back},           {"select", eng::PadButton::Back},
    {"guide", eng::PadButton::Guide},         {"start", eng::PadButton::Start},
    {"leftstick", eng::PadButton::LeftStick}, {"rightstick", eng::PadButton::RightStick},
    {"lb", eng::PadButton::LeftShoulder},     {"rb", eng::PadButton::RightShoulder},
    {"up", eng::PadButton::DpadUp},           {"down", eng::PadButton::DpadDown},
    {"left", eng::PadButton::DpadLeft},       {"right", eng::PadButton::DpadRight},
};

struct MouseName {
    const char* name;
    int button;
};
// The numbers are SDL's own mouse button numbers.
constexpr MouseName kMouseButtons[] = {{"left", 1}, {"middle", 2}, {"right", 3}, {"x1", 4}, {"x2", 5}};

// A xorshift generator that changes the state in place. A state of zero would stay zero for good,
// so the constructor must not start it there.
uint64_t NextRandom(uint64_t& s) {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
}

struct Stats {
    double mean = 0, p99 = 0, max = 0;
};
// Takes the vector by value because it sorts it; the caller's series stays in frame order. No
// samples give all zeros.
Stats Summarise(std::vector<double> v) {
    Stats s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    for (double x : v) s.mean += x;
    s.mean /= static_cast<double>(v.size());
    // The sample 99% of the way up the sorted list: with 250 samples the index is 247, the third
    // largest. With few samples it is simply the largest, as 10 samples give index 9.
    s.p99 = v[std::min(v.size() - 1, static_cast<size_t>(static_cast<double>(v.size()) * 0.99))];
    s.max = v.back();
    return s;
}

}  // namespace

// The seed is read from options_, as the parameter has been moved from by then, so options_ has to
// be initialised before rng_. The added 1 lets seed 0 start the generator at 1.
Driver::Driver(eng::Host& host, DriverOptions options, Output out)
    : host_(host),
      options_(std::move(options)),
      out_(std::move(out)),
      rng_(options_.seed * 2654435761u + 1) {}

// Runs one frame of 1/fps simulated seconds however long it really takes, and times it in parts:
// t0 to t1 is logic and drawing, t1 to t2 is showing the picture.
void Driver::Frame() {
    auto t0 = std::chrono::steady_clock::now();
    host_.Frame(1.0f / options_.fps, options_.render);
    clock_ += 1.0 / options_.fps;
    auto t1 = std::chrono::steady_clock::now();
    // The window is hidden, so the host shows nothing; a player's frame ends by showing the picture,
    // which waits for the drawing to be done. The whole frame counts that too.
    eng::Window* window = host_.GetWindow();
    // With drawing off or no window there is nothing to show, and the whole frame is just the
    // host's step.
    if (options_.render && window) {
        host_.GetRenderer().Present(window->DrawableSize());
        window->SwapBuffers();
    }
    auto t2 = std::chrono::steady_clock::now();
    SettleBackgroundWork(host_.GetWorld());  // not counted: the worker runs beside the frame
    // The host measures its own drawing, so logic is what remains: a 9 ms step with 6 ms of
    // drawing counts as 3 ms of logic.
    double total = std::chrono::duration<double, std::milli>(t1 - t0).count();
    double draw = host_.LastDrawMilliseconds();
    logicMs_.push_back(total - draw);
    drawMs_.push_back(draw);
    frameMs_.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
    // Must follow the push to frameMs_, since TraceFrame reads the whole frame's time from its
    // last entry.
    TraceFrame(total - draw, draw, std::chrono::duration<double, std::milli>(t2 - t1).count());
    RecordFrame();
}

// With JIFFY_FRAME_TRACE set, a drawn run writes one line per frame to standard error: its logic,
// drawing (with the wait for the frame before), showing (the wait for this frame), the whole frame,
// and what the renderer did, so that a slow frame can be lined up with what happened in it.
void Driver::TraceFrame(double logicMs, double drawMs, double showMs) {
    // The environment is read once, on the first frame, and the answer holds for the rest of the
    // process.
    static const bool trace = std::getenv("JIFFY_FRAME_TRACE") != nullptr;
    // Counted before the early return, so the numbers begin at 1 and match the frames run.
    ++tracedFrames_;
    if (!trace || !options_.render) return;
    const eng::FrameStats& st = host_.GetRenderer().Stats();
    const eng::ParticleWorld* particles = host_.GetWorld().Service<eng::ParticleWorld>();
    std::fprintf(stderr,
                 "frame %ld logic %.2f draw %.2f show %.2f whole %.2f calls %d triangles %d shadow_kept %d "
                 "still_kept %d redrawn %.3f frame_redrawn %.3f particles %d\n",
                 tracedFrames_, logicMs, drawMs, showMs, frameMs_.back(), st.drawCalls, st.triangles,
                 int(st.shadowReused), int(st.shadowStillKept), st.redrawn, st.frameRedrawn,
                 particles ? int(particles->LiveParticles()) : 0);
}

// Called at the end of every frame, it writes a picture while recordLeft_ lasts. The index goes up
// before use, so the first file is frame_00001.png.
void Driver::RecordFrame() {
    if (recordLeft_ <= 0) return;
    --recordLeft_;
    std::string err;
    const std::string path = fmt::format("{}/frame_{:05d}.png", recordFolder_, ++recordIndex_);
    if (!host_.Screenshot(path, err)) {
        // The record command has long since returned true, so a failed picture cannot fail it. It
        // is logged as an error instead, which main turns into a failing exit code, and the
        // recording stops.
        eng::Log::Error("record {}: {}", path, err);
        recordLeft_ = 0;
    }
}

void Driver::Frames(double seconds) {
    // Rounded to the nearest frame but never fewer than one: at 60 frames a second 0.05 s is 3
    // frames, and 0 s still runs 1, so input injected just before is given a frame.
    int n = std::max(1, static_cast<int>(std::lround(seconds * options_.fps)));
    for (int i = 0; i < n && !host_.QuitRequested(); ++i) Frame();
}

// Plugs the scripted pad in the first time it is needed, so a script without pad input never shows
// the game a pad. Further calls do nothing until UnplugPad clears padPresent_.
void Driver::EnsurePad() {
    if (padPresent_) return;
    eng::InputEvent e;
    e.kind = eng::InputEventKind::PadAdded;
    e.padId = kScriptPadId;
    e.vendor = 0x045E;  // a common pad of the first family
    e.product = 0x028E;
    e.padName = "Scripted pad";
    host_.Inject(e);
    padPresent_ = true;
}

// Turns a scripted name into one event, going down or coming up, without running a frame. It
// returns false with error_ set for an unknown pad or mouse button. A name with neither prefix is
// passed on as a key unchecked.
bool Driver::Input(const std::string& name, bool down) {
    eng::InputEvent e;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    if (name.rfind("pad.", 0) == 0) {
        std::string b = name.substr(4);
        if (b == "unplug" || b == "plug") {
            // Plugging acts on the way down only, so press pad.unplug pulls the pad out once and
            // its release half does nothing.
            if (down) b == "plug" ? EnsurePad() : UnplugPad();
            return true;
        }
        // A trigger is an axis rather than a button: fully pulled on the way down, back to 0 on
        // the way up.
        if (b == "lt" || b == "rt") {
            EnsurePad();
            e.kind = eng::InputEventKind::PadAxis;
            e.padId = kScriptPadId;
            e.padAxis = b == "lt" ? eng::PadAxis::LeftTrigger : eng::PadAxis::RightTrigger;
            e.axisValue = down ? 1.0f : 0.0f;
            host_.Inject(e);
            return true;
        }
        for (const auto& p : kPadButtons) {
            if (b == p.name) {
                EnsurePad();
                e.kind = down ? eng::InputEventKind::PadButtonDown : eng::InputEventKind::PadButtonUp;
                e.padId = kScriptPadId;
                e.padButton = p.button;
                host_.Inject(e);
                return true;
            }
        }
        error_ = "unknown pad button \"" + name + "\"";
        return false;
    }
    if (name.rfind("mouse.", 0) == 0) {
        std::string b = name.substr(6);
        if (b == "wheelup" || b == "wheeldown") {
            // A wheel step has no release, so press and hold both scroll by one step and the up
            // half is accepted without an event.
            if (down) {
                e.kind = eng::InputEventKind::MouseWheel;
                e.wheel = {0, b == "wheelup" ? 1.0f : -1.0f};
                host_.Inject(e);
            }
            return true;
        }
        for (const auto& m : kMouseButtons) {
            if (b == m.name) {
                e.kind = down ? eng::InputEventKind::MouseDown : eng::InputEventKind::MouseUp;
                e.button = m.button;
                // Buttons act where the pointer was last moved to, which is why move, click and
                // the monkey keep mouse_ up to date.
                e.position = mouse_;
                host_.Inject(e);
                return true;
            }
        }
        error_ = "unknown mouse button \"" + name + "\"";
        return false;
    }
    e.kind = down ? eng::InputEventKind::KeyDown : eng::InputEventKind::KeyUp;
    e.key = name;
    host_.Inject(e);
    return true;
}

// Steps frames until the condition holds. It is tested before each frame, so one that already
// holds costs no time, and before the quit check, so it still counts if met on the frame that
// asked to quit. The last test covers the final frame of the limit.
bool Driver::UntilHolds(const std::function<bool()>& condition) {
    int limit = static_cast<int>(kUntilLimitSeconds * options_.fps);
    for (int i = 0; i < limit; ++i) {
        if (condition()) return true;
        if (host_.QuitRequested()) return false;
        Frame();
    }
    return condition();
}

// The counterpart of EnsurePad. The next pad button, trigger or stick event plugs the pad in again
// under the same id.
void Driver::UnplugPad() {
    if (!padPresent_) return;
    eng::InputEvent e;
    e.kind = eng::InputEventKind::PadRemoved;
    e.padId = kScriptPadId;
    host_.Inject(e);
    padPresent_ = false;
}

// Sends one axis position and leaves it there; the caller sends 0 to let the stick go.
void Driver::Stick(eng::PadAxis axis, float value) {
    EnsurePad();
    eng::InputEvent e;
    e.kind = eng::InputEventKind::PadAxis;
    e.padId = kScriptPadId;
    e.padAxis = axis;
    e.axisValue = value;
    host_.Inject(e);
}

// Plays random input for about the given time. Each round draws one number and takes the action,
// its target and its lengths from different bits of it, so a seed repeats the same sequence of
// draws. rng_ is not reset between calls: a second monkey command goes on where the first stopped.
void Driver::Monkey(double seconds) {
    // Every key the bindings know, and a few they do not.
    static const char* kKeys[] = {"Up", "Down", "Left",      "Right", "Return", "Escape", "Space",
                                  "W",  "A",    "S",         "D",     "P",      "Tab",    "Q",
                                  "E",  "F",    "Backspace", "F11",   "Home"};
    // Everything but the back button: with the right stick held it opens the development tools'
    // menu, which stops the game's clock by design.
    static const char* kPads[] = {"pad.south", "pad.east", "pad.north", "pad.west",     "pad.up",
                                  "pad.down",  "pad.left", "pad.right", "pad.start",    "pad.lb",
                                  "pad.rb",    "pad.lt",   "pad.rt",    "pad.leftstick"};
    constexpr eng::PadAxis kSticks[] = {eng::PadAxis::LeftX, eng::PadAxis::LeftY, eng::PadAxis::RightX,
                                        eng::PadAxis::RightY};
    // Input's result can be ignored, as the names passed here come from the lists above or are
    // known mouse buttons.
    auto tap = [this](const char* name, double hold) {
        Input(name, true);
        Frames(hold);
        Input(name, false);
    };
    auto moveMouse = [this](glm::vec2 to) {
        // Kept inside the window: at 1280x720 the farthest point is 1279, 719. The later button
        // events take their position from mouse_.
        mouse_ = glm::clamp(to, glm::vec2(0), glm::vec2(options_.size - 1));
        eng::InputEvent e;
        e.kind = eng::InputEventKind::MouseMove;
        e.position = mouse_;
        host_.Inject(e);
    };
    double left = seconds;
    while (left > 0 && !host_.QuitRequested()) {
        const uint64_t r = NextRandom(rng_);
        const uint64_t pick = r >> 20;
        // The pause after the action, 0.1 to 0.399 s. busy is the time the action itself is taken
        // to use, and both come off what is left.
        double step = 0.1 + static_cast<double>(r % 300) / 1000.0;
        double busy = 0.05;
        // Sixteen equal chances shared out by the case labels: four for a key tap, three for a pad
        // tap, two for a click and so on.
        switch ((r >> 12) % 16) {
            case 0:
            case 1:
            case 2:
            case 3:
                tap(kKeys[pick % std::size(kKeys)], 0.05);
                break;
            case 4: {  // a key held for a while, as a person steering does
                busy = 0.2 + static_cast<double>((r >> 40) % 800) / 1000.0;
                // Only the first four entries of kKeys are steering keys, so the arrows must stay
                // at the front of the list. The hold lasts 0.2 to 0.999 s.
                tap(kKeys[pick % 4], busy);
                break;
            }
            case 5:
            case 6:
            case 7:
                tap(kPads[pick % std::size(kPads)], 0.05);
                break;
            case 8: {  // a stick pushed some way and let go
                const eng::PadAxis axis = kSticks[pick % std::size(kSticks)];
                // Gives -1 to 1 in steps of 0.01: a remainder of 150 becomes 0.5. The cast to int
                // comes before the subtraction because an unsigned value below 100 would wrap
                // round.
                const float value = static_cast<float>(static_cast<int>((r >> 30) % 201) - 100) / 100.0f;
                busy = 0.05 + static_cast<double>((r >> 40) % 600) / 1000.0;
                Stick(axis, value);
                Frames(busy);
                Stick(axis, 0);
                break;
            }
            case 9:
            case 10:
                moveMouse({static_cast<float>(pick % static_cast<uint64_t>(options_.size.x)),
                           static_cast<float>((r >> 36) % static_cast<uint64_t>(options_.size.y))});
                // One click in eight uses the right button.
                tap((r >> 52) % 8 == 0 ? "mouse.right" : "mouse.left", 0.05);
                break;
            case 11: {  // a drag: down, a few moves, up
                Input("mouse.left", true);
                for (int i = 0; i < 4; ++i) {
                    // Each move shifts the pointer by up to 30 pixels either way on both axes,
                    // with fresh bits of r for every step.
                    moveMouse(mouse_ +
                              glm::vec2(static_cast<float>(static_cast<int>((r >> (8 + i * 8)) % 61) - 30),
                                        static_cast<float>(static_cast<int>((r >> (12 + i * 8)) % 61) - 30)));
                    Frames(0.03);
                }
                Input("mouse.left", false);
                // The four moves of 0.03 s each.
                busy = 0.12;
                break;
            }
            case 12:
                moveMouse({static_cast<float>(pick % static_cast<uint64_t>(options_.size.x)),
                           static_cast<float>((r >> 36) % static_cast<uint64_t>(options_.size.y))});
                Input(pick % 2 ? "mouse.wheelup" : "mouse.wheeldown", true);
                Frames(0.05);
                break;
            case 13:  // the pad pulled out, or put back
                if (pick % 3 == 0) {
                    padPresent_ ? UnplugPad() : EnsurePad();
                    Frames(0.05);
                }
                break;
            default:  // nothing at all for a moment
                busy = 0;
                step += 0.5;
                Frames(0.5);
                break;
        }
        Frames(step);
        left -= step + busy;
    }
}

// Prints the game's state as one line of JSON. The doubled braces in the format are fmt's way of
// writing a literal brace.
void Driver::ReportState() {
    GameProbe p = Probe(host_.GetWorld());
    out_(fmt::format(
        R"({{"scene":{},"kind":{},"stage":{},"cleared":{},"failed":{},"time":{:.2f},"amount":{},"medals":{},"points":{},"progress":{},"objects":{},"paused":{}}})",
        p.scene, p.kind, p.stage, p.cleared, p.failed, p.time, p.amount, p.medals, p.points, p.progress,
        host_.GetWorld().LiveObjectCount(), p.paused));
}

// Prints one line of JSON for the frames since the last report. Clearing the series at the end
// lets a script measure separate stretches: one timing after loading discards those frames, and
// the next covers only the play that follows.
void Driver::ReportTiming() {
    Stats logic = Summarise(logicMs_), draw = Summarise(drawMs_), frame = Summarise(frameMs_);
    double total = 0;  // the whole frames'
    for (double ms : frameMs_) total += ms;
    // What the frames weighed at the end: memory, and the particles alive now.
    const eng::ProcessMemory memory = eng::ProcessMemory::Read();
    const eng::ParticleWorld* particles = host_.GetWorld().Service<eng::ParticleWorld>();
    constexpr double kMegabyte = 1024.0 * 1024.0;
    out_(fmt::format(
        R"({{"frames":{},"logic_ms":{{"mean":{:.3f},"p99":{:.3f},"max":{:.3f}}},"draw_ms":{{"mean":{:.3f},"p99":{:.3f},"max":{:.3f}}},"frame_ms":{{"mean":{:.3f},"p99":{:.3f},"max":{:.3f}}},"total_ms":{:.3f},"particles":{},"rss_mb":{:.1f},"peak_mb":{:.1f}}})",
        logicMs_.size(), logic.mean, logic.p99, logic.max, draw.mean, draw.p99, draw.max, frame.mean,
        frame.p99, frame.max, total, particles ? particles->LiveParticles() : 0,
        static_cast<double>(memory.resident) / kMegabyte,
        static_cast<double>(memory.peakResident) / kMegabyte));
    logicMs_.clear();
    drawMs_.clear();
    frameMs_.clear();
}

// Plays one command to its end and returns false with error_ set if it failed. It calls itself for
// the commands of a solution file.
bool Driver::Execute(const Command& c) {
    switch (c.kind) {
        case CommandKind::Wait:
            Frames(c.seconds);
            return true;
        // A time already past runs no frame at all. clock_ counts from the last stage or solve
        // command that set it to 0.
        case CommandKind::At:
            // The first frame that starts at or after that time (half a frame of slack for rounding).
            while (clock_ + 0.5 / options_.fps < c.seconds && !host_.QuitRequested()) Frame();
            return true;
        // Down and up each get a frame of their own, so the game sees the input held for one whole
        // frame before it is let go.
        case CommandKind::Press:
            if (!Input(c.input, true)) return false;
            Frame();
            if (!Input(c.input, false)) return false;
            Frame();
            return true;
        case CommandKind::Hold:
        case CommandKind::Release:
            if (!Input(c.input, c.kind == CommandKind::Hold)) return false;
            Frame();
            return true;
        case CommandKind::Move:
        case CommandKind::Click: {
            eng::InputEvent e;
            e.kind = eng::InputEventKind::MouseMove;
            // The pointer stays here for later mouse commands. A click takes three frames: the
            // move, the button down and the button up.
            mouse_ = {static_cast<float>(c.x), static_cast<float>(c.y)};
            e.position = mouse_;
            host_.Inject(e);
            Frame();
            if (c.kind == CommandKind::Click) {
                Input("mouse.left", true);
                Frame();
                Input("mouse.left", false);
                Frame();
            }
            return true;
        }
        case CommandKind::Stage: {
            std::string err;
            if (!EnterStage(host_, c.stageKind, c.number, err)) {
                error_ = err;
                return false;
            }
            if (c.stageKind == "burst") {
                // The burst stage leaves the control flag alone: it is ready once its scene stands
                // and the fade-in has run.
                constexpr int kShared = 16, kFadeFrames = 40;
                // The scene number is the only sign used here, since control does not change for
                // this stage.
                if (!UntilHolds([this] { return Probe(host_.GetWorld()).scene == kShared; })) {
                    error_ = "the burst stage never opened";
                    return false;
                }
                for (int i = 0; i < kFadeFrames; ++i) Frame();
                clock_ = 0;
                return true;
            }
            // A stage on display (the same one entered again, say) still has control until the
            // scene swap takes it away: wait for the swap first, then for the new stage's control.
            if (!UntilHolds([this] { return !Probe(host_.GetWorld()).control; }) ||
                !UntilHolds([this] { return Probe(host_.GetWorld()).control; }))
                return error_ = "the stage never gave the player control", false;
            // Zeroed only once the player has control, so that an at command counts from the start
            // of play and not from the loading.
            clock_ = 0;
            return true;
        }
        case CommandKind::Screen: {
            std::string err;
            const int id = EnterScreen(host_, c.screen, err);
            // EnterScreen returns the id of the scene to wait for, or 0 with a message when it
            // cannot go there.
            if (id == 0) {
                error_ = err;
                return false;
            }
            if (UntilHolds([&] { return Probe(host_.GetWorld()).scene == id; })) return true;
            error_ = "the screen " + c.screen + " never opened";
            return false;
        }
        case CommandKind::Solve: {
            GameProbe p = Probe(host_.GetWorld());
            // Kinds 1 to 6 have solutions and index the name list from 0; any other number means
            // no such stage is running. Kind 2 at stage 12 leads to board/012.txt in the solutions
            // folder.
            std::string kind = p.kind >= 1 && p.kind <= 6 ? StageKindNames()[p.kind - 1] : "";
            if (kind.empty()) {
                error_ = "solve needs a running stage";
                return false;
            }
            std::string path = fmt::format("{}/{}/{:03}.txt", options_.solutionsFolder, kind, p.stage);
            std::ifstream in(path);
            if (!in) {
                error_ = "no solution " + path;
                return false;
            }
            std::stringstream text;
            text << in.rdbuf();
            ParseResult r = ParseScript(text.str(), path);
            if (!r.error.empty()) {
                error_ = r.error;
                return false;
            }
            // The at times in a solution count from here, not from when the stage gave control.
            clock_ = 0;
            // The solution's input, up to the frame the stage is decided: whatever is left of it would
            // only play into the end popups.
            auto decided = [this] {
                const GameProbe q = Probe(host_.GetWorld());
                return q.cleared || q.failed;
            };
            for (const auto& sub : r.commands) {
                if (decided()) break;
                // Waits are stepped here rather than through Execute so that one can be cut short
                // on the frame the stage is cleared or failed.
                if (sub.kind != CommandKind::Wait) {
                    if (!Execute(sub)) return false;
                    continue;
                }
                const int n = std::max(1, static_cast<int>(std::lround(sub.seconds * options_.fps)));
                for (int i = 0; i < n && !decided() && !host_.QuitRequested(); ++i) Frame();
            }
            // True means the input was played, not that the stage was cleared; a script checks
            // that with until cleared.
            return true;
        }
        case CommandKind::UntilScene:
            if (UntilHolds([&] { return Probe(host_.GetWorld()).scene == c.number; })) return true;
            error_ = fmt::format("scene {} did not come within {} s", c.number, kUntilLimitSeconds);
            return false;
        case CommandKind::UntilCleared:
        case CommandKind::UntilFailed: {
            bool cleared = c.kind == CommandKind::UntilCleared;
            if (UntilHolds([&] {
                    GameProbe p = Probe(host_.GetWorld());
                    return cleared ? p.cleared : p.failed;
                }))
                return true;
            error_ = fmt::format("the stage was not {} within {} s", cleared ? "cleared" : "failed",
                                 kUntilLimitSeconds);
            return false;
        }
        case CommandKind::Monkey:
            Monkey(c.seconds);
            return true;
        case CommandKind::Shot: {
            std::string err;
            if (!host_.Screenshot(c.path, err)) {
                error_ = "shot " + c.path + ": " + err;
                return false;
            }
            return true;
        }
        // Only sets the recording up and returns without running a frame; RecordFrame then writes
        // the pictures while later commands play. A second record replaces a running one and
        // numbers from 1 again. Six seconds at 30 frames a second make 180 pictures.
        case CommandKind::Record: {
            std::error_code ec;
            std::filesystem::create_directories(c.path, ec);
            if (ec) {
                error_ = "record " + c.path + ": " + ec.message();
                return false;
            }
            recordFolder_ = c.path;
            recordIndex_ = 0;
            recordLeft_ = std::max(1, static_cast<int>(std::lround(c.seconds * options_.fps)));
            return true;
        }
        case CommandKind::State:
            ReportState();
            return true;
        case CommandKind::Timing:
            ReportTiming();
            return true;
    }
    return true;
}

// Stops at the first command that fails. A quit request also ends the script, but as a success,
// with the remaining commands left unplayed.
bool Driver::Run(const std::vector<Command>& commands) {
    for (const auto& c : commands) {
        if (!Execute(c)) {
            error_ = fmt::format("line {}: {}", c.line, error_);
            return false;
        }
        if (host_.QuitRequested()) break;
    }
    return true;
}

}  // namespace jiffy::drive

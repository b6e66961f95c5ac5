/*
 * Turns draw states into lines of words and back, and works through a queue of them within a time
 * budget. Text and Parse share the word tables below, and the JSON functions wrap those lines in a
 * list. In RenderWarmup a state moves from queue_ to drawn_ once the renderer has drawn it, and
 * Queue checks both, so none is drawn twice. Step is the only place where work happens, and it
 * starts tasks only when no state is left.
 */
#include "engine/render/RenderWarmup.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "engine/render/Renderer.h"

namespace eng {
namespace {

// The tables are indexed by enum value, so their order must follow DrawOp, DrawProgram and
// DrawTarget; a new enumerator needs its word at the same position.
constexpr const char* kOps[] = {"draw", "blit", "mipmaps"};
constexpr const char* kPrograms[] = {"none", "mesh",     "sprite", "canvas", "shadow", "shadow-dissolve",
                                     "sky",  "smoothing"};
constexpr const char* kTargets[] = {"scene", "colour", "depth"};
// Shifted by one against BlendMode, since index 0 means no blending.
constexpr const char* kBlends[] = {"", "alpha", "additive", "premultiplied"};

template <size_t N>
int IndexOf(const char* const (&names)[N], std::string_view word) {
    for (size_t i = 0; i < N; ++i)
        if (word == names[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string DrawState::Text() const {
    std::string t = std::string(kOps[static_cast<int>(op)]) + " " + kPrograms[static_cast<int>(program)] +
                    " " + std::to_string(variant);
    // A blend outside 1 to 3 writes no word, and so reads back as 0.
    if (blend > 0 && blend < 4) t += std::string(" ") + kBlends[blend];
    if (depthTest) t += " depth-test";
    if (depthWrite) t += " depth-write";
    t += std::string(" ") + kTargets[static_cast<int>(target)];
    // For an unused texture the other texture fields are not written, so they come back as
    // defaults.
    if (texture.used) {
        t += texture.r8 ? " r8" : " rgba8";
        t += texture.linear ? " linear" : " nearest";
        if (texture.mipmaps) t += " mipmaps";
        if (texture.repeat) t += " repeat";
        if (texture.flat) t += " flat";
        t += texture.potWidth ? " pot-w" : " npot-w";
        t += texture.potHeight ? " pot-h" : " npot-h";
    }
    return t;
}

// The first three words have fixed places; the rest may come in any order, a later word overriding
// an earlier one of its kind. `out` is assigned only on success.
bool DrawState::Parse(std::string_view text, DrawState& out, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string opWord, programWord;
    int variant = 0;
    if (!(in >> opWord >> programWord >> variant)) {
        error = "\"" + std::string(text) + "\": expected an operation, a program and a variant number";
        return false;
    }
    const int op = IndexOf(kOps, opWord), program = IndexOf(kPrograms, programWord);
    if (op < 0 || program < 0) {
        error = "\"" + std::string(text) + "\": unknown operation or program";
        return false;
    }
    DrawState s;
    s.op = static_cast<DrawOp>(op);
    s.program = static_cast<DrawProgram>(program);
    s.variant = variant;
    bool targetSeen = false;
    for (std::string word; in >> word;) {
        // Compared with > 0, not >= 0, because entry 0 is the empty word and names no blending.
        if (int b = IndexOf(kBlends, word); b > 0) {
            s.blend = b;
        } else if (int t = IndexOf(kTargets, word); t >= 0) {
            s.target = static_cast<DrawTarget>(t);
            targetSeen = true;
        } else if (word == "depth-test") {
            s.depthTest = true;
        } else if (word == "depth-write") {
            s.depthWrite = true;
        } else if (word == "rgba8" || word == "r8") {
            // Only the format word marks the texture as used; "linear" or "repeat" alone does not.
            s.texture.used = true;
            s.texture.r8 = word == "r8";
        } else if (word == "linear" || word == "nearest") {
            s.texture.linear = word == "linear";
        } else if (word == "mipmaps") {
            s.texture.mipmaps = true;
        } else if (word == "repeat") {
            s.texture.repeat = true;
        } else if (word == "flat") {
            s.texture.flat = true;
        } else if (word == "pot-w" || word == "npot-w") {
            s.texture.potWidth = word == "pot-w";
        } else if (word == "pot-h" || word == "npot-h") {
            s.texture.potHeight = word == "pot-h";
        } else {
            error = "\"" + std::string(text) + "\": unknown word \"" + word + "\"";
            return false;
        }
    }
    // The target has a default, so a line without one would pass unnoticed but for this flag.
    if (!targetSeen) {
        error = "\"" + std::string(text) + "\": no target (scene, colour or depth)";
        return false;
    }
    out = s;
    return true;
}

bool ParseDrawStates(std::string_view json, std::vector<DrawState>& out, std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and fails the check below.
    const auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object() || !j.contains("states") || !j["states"].is_array()) {
        error = "expected {\"states\": [\"draw ...\", ...]}";
        return false;
    }
    // Emptied only once the outer shape is right. If the third state is bad, `out` keeps the first
    // two and the error starts with "/states/2: ".
    out.clear();
    for (size_t i = 0; i < j["states"].size(); ++i) {
        const auto& line = j["states"][i];
        DrawState s;
        if (!line.is_string()) {
            error = "/states/" + std::to_string(i) + ": a state is a line of words";
            return false;
        }
        if (!DrawState::Parse(line.get<std::string>(), s, error)) {
            error = "/states/" + std::to_string(i) + ": " + error;
            return false;
        }
        out.push_back(s);
    }
    return true;
}

std::string DrawStatesJson(const std::vector<DrawState>& states) {
    std::string out = "{\"states\": [";
    for (size_t i = 0; i < states.size(); ++i)
        out += std::string(i ? ",\n  " : "\n  ") + nlohmann::json(states[i].Text()).dump();
    out += states.empty() ? "]}\n" : "\n]}\n";
    return out;
}

void RenderWarmup::Queue(const std::vector<DrawState>& states) {
    for (const DrawState& s : states) {
        if (std::find(queue_.begin(), queue_.end(), s) != queue_.end()) continue;
        if (std::find(drawn_.begin(), drawn_.end(), s) != drawn_.end()) continue;
        queue_.push_back(s);
    }
}

void RenderWarmup::QueueTask(std::function<void()> task) {
    // An empty function is dropped here, since calling it in Step would throw.
    if (task) tasks_.push_back(std::move(task));
}

size_t RenderWarmup::Step(Renderer& renderer, double budgetMs) {
    const long long frame = renderer.FramesDrawn();
    // Works once per new frame count: calls that see 0, 0, 1, 1, 2 do work on the third and the
    // fifth only.
    const bool drawing = frame > 0 && frame != lastFrame_;
    lastFrame_ = frame;
    if (!drawing) return Left();
    const auto start = std::chrono::steady_clock::now();
    auto spent = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    while (!queue_.empty()) {
        const DrawState s = queue_.front();
        queue_.pop_front();
        renderer.WarmUp(s);
        drawn_.push_back(s);
        // The time is checked after the draw, so even a budget of 0 makes progress. With 5 ms and
        // states of 3 ms each, two are drawn and the tasks wait for a later call.
        if (spent() >= budgetMs) return Left();
    }
    while (!tasks_.empty()) {
        // Taken off the queue before it runs, so a task may queue further tasks without disturbing
        // itself.
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        task();
        if (spent() >= budgetMs) break;
    }
    return Left();
}

}  // namespace eng

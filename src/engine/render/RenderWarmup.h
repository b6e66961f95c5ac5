#pragma once
// What the software rasteriser compiles, and drawing it before it is needed. The rasteriser builds
// machine code for each combination of program, blending, depth, target and the kind of texture
// sampled, the first time a draw uses it (tens of milliseconds each). `DrawState` names one such
// combination as the renderer meets it; `RenderWarmup` holds a list of them and has the renderer
// draw them, a few a frame, into small targets of the same formats, so that a screen or stage
// entered later finds its code ready. It also holds loading work of the same nature (the pictures a
// screen will show), done in the same moments after the states.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Renderer;

enum class DrawOp : uint8_t {
    Draw,     // a draw call
    Blit,     // a copy between targets (scaled or not)
    Mipmaps,  // the smaller levels of a texture made from its first
};

enum class DrawProgram : uint8_t { None, Mesh, Sprite, Canvas, Shadow, ShadowDissolve, Sky, Smoothing };

enum class DrawTarget : uint8_t {
    Scene,   // colour and depth (the 3D picture)
    Colour,  // colour only (the frame, the smoothed picture, the window)
    Depth,   // depth only (the shadow map)
};

// What the rasteriser's code depends on in a texture: its format, filtering, wrapping and levels,
// and whether each side is a power of two.
struct TextureKind {
    bool used = false;  // false: the draw samples no texture of its own
    bool r8 = false;
    bool linear = true;
    bool mipmaps = false;
    bool repeat = false;
    bool potWidth = false, potHeight = false;
    bool flat = false;  // a texture with mipmaps sampled from its full size only (a canvas drawn near 1:1)
    auto operator<=>(const TextureKind&) const =
        default;  // NOLINT(modernize-use-nullptr): the check misreads it
};

struct DrawState {
    DrawOp op = DrawOp::Draw;
    DrawProgram program = DrawProgram::None;
    int variant = 0;  // the program's variant bits
    int blend = 0;    // 0 none, else 1 + BlendMode
    bool depthTest = false;
    bool depthWrite = false;
    DrawTarget target = DrawTarget::Colour;
    TextureKind texture;  // sampled (draws), copied from (blits) or made smaller (mipmaps)
    auto operator<=>(const DrawState&) const =
        default;  // NOLINT(modernize-use-nullptr): the check misreads it

    // One line of words, e.g. "draw mesh 13 depth-test depth-write scene rgba8 linear mipmaps repeat
    // pot-w npot-h"; Parse reads what Text writes.
    std::string Text() const;
    static bool Parse(std::string_view text, DrawState& out, std::string& error);
};

// {"states": ["...", ...]}: the states a game draws with, in the order they were first met.
bool ParseDrawStates(std::string_view json, std::vector<DrawState>& out, std::string& error);
std::string DrawStatesJson(const std::vector<DrawState>& states);

class RenderWarmup {
public:
    // Adds states to draw; those already queued or drawn are left out.
    void Queue(const std::vector<DrawState>& states);
    // Adds loading work to do ahead of need, after the states.
    void QueueTask(std::function<void()> task);
    // Draws queued states through the renderer, then runs queued tasks, until `budgetMs` of this call
    // have gone (at least one, when any is left). Only while frames are being drawn: a renderer that
    // drew nothing since the last step (a run without a display, scripted play without drawing) is
    // left alone, so that only a program that shows pictures pays for it. Returns how many states and
    // tasks are left.
    size_t Step(Renderer& renderer, double budgetMs);
    size_t Left() const { return queue_.size() + tasks_.size(); }
    size_t Drawn() const { return drawn_.size(); }

private:
    std::deque<DrawState> queue_;
    std::deque<std::function<void()>> tasks_;
    std::vector<DrawState> drawn_;
    long long lastFrame_ = -1;
};

}  // namespace eng

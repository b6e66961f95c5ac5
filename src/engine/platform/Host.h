#pragma once
// Brings the engine up around one world and runs its frames: the window and renderer (or their null
// twins), the input system fed by the event pump or by a script, the audio system, the asset store and
// the standard world systems. The program that owns the host decides the clock: a person's frames take
// real time; scripted play hands in simulated time, as fast as it will go.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

class AnimationSystem;
class AssetStore;
class CanvasSystem;
class TextEngine;
class ParticleWorld;
class Physics2D;
class Physics3D;
class AudioSystem;
class EventPump;
class FramePacer;
class InputSystem;
class Renderer;
class Window;
class World;
class WorldSystem;

struct HostOptions {
    std::string contentRoot;
    std::string title = "Jiffy Trials";
    glm::ivec2 size{1280, 720};
    bool showWindow = true;     // false: a hidden window, still able to draw (scripted play, screenshots)
    bool needDisplay = true;    // false: run on with the null renderer when no display or OpenGL is usable
    bool realtimeAudio = true;  // false: the world clock drives the mixer, silently
    bool pumpEvents = true;     // false: input comes only from Inject (scripted play)
    bool vsync = true;
    uint64_t seed = 1;
};

class Host {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Opens what the options ask for. False with a message that can be shown as it stands.
    bool Start(std::string& error);

    World& GetWorld() { return *world_; }
    InputSystem& Input() { return *input_; }
    AssetStore& Assets() { return *assets_; }
    Renderer& GetRenderer() { return *renderer_; }
    AudioSystem& Audio() { return *audio_; }
    Window* GetWindow() { return window_.get(); }  // null when running without a display
    bool CanDraw() const { return canDraw_; }
    glm::ivec2 FrameSize() const;

    // Queues an input event for the next frame, as if a device had sent it.
    void Inject(const InputEvent& event) { injected_.push_back(event); }
    // One frame of `dt` seconds; draws (and shows, with a visible window) when `draw` is set.
    void Frame(float dt, bool draw);
    // Frames at the pace of the real clock until the game or the window asks to quit.
    void RunRealtime();

    // How long the drawing of the last frame took (0 when it was not drawn), for scripted play's
    // timing report. Read during a frame, both are the previous frame's figures.
    double LastDrawMilliseconds() const { return lastDrawMs_; }
    // How long the last frame took apart from its drawing: input, the world's steps, destruction.
    double LastLogicMilliseconds() const { return lastLogicMs_; }

    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    // Draws the current state (when this frame was not drawn) and writes it as PNG.
    bool Screenshot(const std::string& path, std::string& error);

    // Systems the host keeps for the world's lifetime (physics, animation, particles, canvas, ...).
    void AddSystem(std::unique_ptr<WorldSystem> system);

    TextEngine& Text() { return *text_; }

private:
    void SyncCanvases();

    HostOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FramePacer> pacer_;  // with a window: its fences go before the context
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<EventPump> pump_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<World> world_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<CanvasSystem> canvas_;
    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<Physics2D> physics2d_;
    std::unique_ptr<Physics3D> physics3d_;
    std::unique_ptr<ParticleWorld> particles_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<InputEvent> injected_;
    bool canDraw_ = false;
    bool drawnThisFrame_ = false;
    bool focused_ = true;
    bool quit_ = false;
    double lastDrawMs_ = 0;
    double lastLogicMs_ = 0;
};

}  // namespace eng

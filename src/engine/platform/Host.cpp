/*
 * Builds the engine around one world, drives it frame by frame and takes it down again. Start
 * creates the window and renderer first, then the systems that draw through them or attach to the
 * world, and finally publishes the services. Each Frame gathers input, runs the world and draws
 * from a callback the world is given. Many of the links between parts are raw pointers held in
 * callbacks, so the order of creation and destruction matters. Without a usable display the same
 * path runs with a null renderer.
 */
#include "engine/platform/Host.h"

#include <SDL.h>

#include <chrono>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/SpriteAssets.h"
#include "engine/canvas/Text.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Picture.h"
#include "engine/scene/ApplicationListener.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextEngine.h"

namespace eng {

Host::Host(HostOptions options) : options_(std::move(options)) {}

Host::~Host() {
    // The world goes first: its components still reach the services below while they are destroyed.
    if (world_) world_->Clear();
    // Systems handed to AddSystem are owned here but known to the world by raw pointer, so they go
    // only after it is cleared.
    systems_.clear();
    // The renderer holds a raw pointer to the particles and must let go of it before they are
    // freed. Start makes the renderer first, so it exists whenever particles do.
    if (particles_) renderer_->RemoveBillboardSource(particles_.get());
    particles_.reset();
    physics3d_.reset();
    physics2d_.reset();
    // Only removals are passed on to the renderer here; additions are swallowed, as nothing will
    // be drawn again.
    if (canvas_)
        canvas_->SyncDrawSources(
            [](CanvasDrawSource*) {},
            [renderer = renderer_.get()](CanvasDrawSource* s) { renderer->RemoveCanvasSource(s); });
    // The installed function captures the text engine by raw pointer, so it is cleared before the
    // engine is freed.
    Text::SetLayoutFunction({});
    text_.reset();
    canvas_.reset();
    animation_.reset();
    audio_.reset();
    world_.reset();
    pump_.reset();
    pacer_.reset();  // its fences belong to the window's context
    renderer_.reset();
    window_.reset();
}

// On false, `error` is set and whatever was built so far stays in place; the destructor checks for
// the parts that may be absent.
bool Host::Start(std::string& error) {
    world_ = std::make_unique<World>();
    world_->Rng().Seed(options_.seed);
    assets_ = std::make_unique<AssetStore>(options_.contentRoot);
    input_ = std::make_unique<InputSystem>();

    WindowConfig config;
    config.title = options_.title;
    config.size = options_.size;
    config.hidden = !options_.showWindow;
    config.vsync = options_.vsync;
    std::string displayError;
    window_ = Window::Create(config, displayError);
    if (window_) {
        std::string glError;
        renderer_ = GlRenderer::Create(glError);
        if (!renderer_) {
            displayError = glError;
            // A window without a renderer is of no use, so it is dropped. From here on a non-null
            // window_ means that drawing is possible.
            window_.reset();
        }
    }
    if (!renderer_) {
        // The display error is fatal only when the caller insists on a display. Otherwise the run
        // goes on with nothing drawn.
        if (options_.needDisplay) {
            error = displayError;
            return false;
        }
        Log::Info("running without drawing: {}", displayError);
        renderer_ = std::make_unique<NullRenderer>();
    }
    canDraw_ = window_ != nullptr;
    if (canDraw_) pacer_ = std::make_unique<FramePacer>();
    AssetStore* assets = assets_.get();
    renderer_->SetTextureLoader([assets](const std::string& key, Picture& out, std::string& err) {
        // A PNG is preferred to an SVG of the same key. The first file found decides: if it fails
        // to decode, the other is not tried.
        for (const char* ext : {".png", ".svg"}) {
            if (auto bytes = assets->ReadBytes(key + ext))
                return Picture::Decode(bytes->data(), bytes->size(), out, err);
        }
        err = "content/" + key + ".png: missing";
        return false;
    });

    if (options_.pumpEvents) {
        pump_ = std::make_unique<EventPump>(*input_);
        if (window_) pump_->SetWindow(window_->Id(), window_->Size());
    }

    // The standard systems register themselves with the world as they are made.
    Renderer* renderer = renderer_.get();
    audio_ = std::make_unique<AudioSystem>(
        *world_, options_.realtimeAudio ? AudioDrive::Device : AudioDrive::Clock, options_.contentRoot);
    animation_ = std::make_unique<AnimationSystem>(*world_);
    // Keys carry no extension: "walk" is read as "walk.json".
    animation_->Library().SetReader([assets](const std::string& key, std::string& text, std::string& err) {
        auto read = assets->ReadText(key + ".json", &err);
        if (read) text = std::move(*read);
        return read.has_value();
    });
    canvas_ = std::make_unique<CanvasSystem>(*world_);
    CanvasSystem* canvas = canvas_.get();
    // The canvas gets its events from the input system, so pumped and injected input reach it by
    // the same path.
    input_->SetEventListener([canvas](const InputEvent& e) { canvas->HandleInput(e); });
    RegisterSpriteAssets(
        *assets_, [renderer](const std::string& key) { return renderer->TextureForKey(key); }, *renderer_,
        TextureRows::TopFirst);
    text_ = std::make_unique<TextEngine>(*renderer_);
    std::string fontError;
    // The standard fonts are required, even in a run without drawing; a failure here ends Start.
    if (!text_->Init(FontTable::Standard(), TextLanguage::English, fontError)) {
        error = fontError;
        return false;
    }
    TextEngine* text = text_.get();
    Text::SetLayoutFunction([text](std::string_view t, const TextStyle& style, glm::vec2 box, float scale) {
        return text->Layout(t, style, box, scale);
    });
    physics2d_ = std::make_unique<Physics2D>(*world_);
    physics3d_ = std::make_unique<Physics3D>(*world_);
    particles_ = std::make_unique<ParticleWorld>(*world_);
    particles_->textures = [renderer](const std::string& key) { return renderer->TextureForKey(key); };
    renderer_->AddBillboardSource(particles_.get());
    // With no interface object under the pointer, the main camera's view picks 3D, then 2D colliders.
    World* world = world_.get();
    canvas_->AddWorldPicker([world](glm::vec2 screen) -> GameObject* {
        Camera* camera = Camera::Main(*world);
        Physics3D* physics = Physics3D::Of(*world);
        if (!camera || !physics) return nullptr;
        Ray ray = camera->ScreenPointToRay(screen);
        // The ray ends at the camera's far plane, so an object too distant to be seen cannot be
        // picked.
        RaycastHit hit = physics->Raycast(ray.origin, ray.direction, camera->farClip);
        return hit ? &hit.collider->Object() : nullptr;
    });
    canvas_->AddWorldPicker([world](glm::vec2 screen) -> GameObject* {
        Camera* camera = Camera::Main(*world);
        Physics2D* physics = Physics2D::Of(*world);
        if (!camera || !physics) return nullptr;
        // 2D stages stand on the plane z = 0.
        Ray ray = camera->ScreenPointToRay(screen);
        // A ray almost parallel to the plane would make the division below blow up, so it picks
        // nothing.
        if (std::abs(ray.direction.z) < 1e-6f) return nullptr;
        // Solves origin.z + t * direction.z = 0 for t: from z = 10 with direction.z = -0.5, t is
        // 20.
        glm::vec3 onPlane = ray.At(-ray.origin.z / ray.direction.z);
        std::vector<Collider2D*> found = physics->OverlapPoint(glm::vec2(onPlane));
        return found.empty() ? nullptr : &found.front()->Object();
    });

    // Services are registered once everything above has succeeded. The window's pointer is null in
    // a run without drawing.
    world_->SetService(this);
    world_->SetService(input_.get());
    world_->SetService(assets_.get());
    world_->SetService(renderer_.get());
    world_->SetService(audio_.get());
    world_->SetService(window_.get());
    world_->SetService(text_.get());
    return true;
}

// The world gets a plain pointer and the host keeps ownership until its destructor.
void Host::AddSystem(std::unique_ptr<WorldSystem> system) {
    world_->AddSystem(system.get());
    systems_.push_back(std::move(system));
}

// A shown window is measured in drawable pixels, which can outnumber its screen coordinates on
// dense displays. A hidden one uses the configured size, so its pictures do not depend on the
// display.
glm::ivec2 Host::FrameSize() const {
    if (window_ && options_.showWindow) return window_->DrawableSize();
    return options_.size;
}

// BeginFrame must come before the pump and the injected events, so that both count as this frame's
// input. All input is in place before the world runs.
void Host::Frame(float dt, bool draw) {
    const auto begin = std::chrono::steady_clock::now();
    input_->BeginFrame();
    if (pump_) {
        PumpResult r = pump_->Pump();
        // Only ever set, never cleared here, so RunRealtime finishes the current frame and then
        // stops.
        if (r.quit) quit_ = true;
        if (window_) {
            if (r.resized) {
                window_->NotifyResized(r.size);
                // The pump scales touches by the size it was last given, so it is kept in step
                // with the window.
                pump_->SetWindow(window_->Id(), r.size);
            }
            if (r.focusLost || r.focusGained) window_->NotifyFocus(r.focused);
        }
        // Compares the focus at the end of the pump with the last one broadcast. Focus lost and
        // regained within one frame therefore reaches the window but is not broadcast to the game.
        if (r.focused != focused_) {
            focused_ = r.focused;
            if (!focused_) input_->ReleaseAll();
            BroadcastFocus(*world_, focused_);
        }
    }
    // Injected events follow the real ones and are used up by this frame.
    for (const auto& e : injected_) input_->Handle(e);
    injected_.clear();
    assets_->Pump();
    drawnThisFrame_ = false;
    canvas_->SetScreenSize(FrameSize());
    // The previous frame's figures stay readable until this frame's drawing replaces them.
    std::chrono::steady_clock::duration drawStep{};  // drawing and showing, kept out of the logic time
    world_->RunFrame(dt, [this, draw, &drawStep] {
        // Runs even when nothing is drawn, so the renderer's list of canvas sources does not go
        // stale.
        SyncCanvases();
        if (!draw || !canDraw_) {
            lastDrawMs_ = 0;
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        renderer_->Render(*world_, FrameSize());
        // Waiting for the frame before belongs to the drawing: it is the rasteriser's time.
        if (pacer_) pacer_->EndFrame();
        lastDrawMs_ =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        drawnThisFrame_ = true;
        // A hidden window is rendered but not presented; Screenshot can still read the frame.
        if (options_.showWindow) {
            renderer_->Present(window_->DrawableSize());
            window_->SwapBuffers();
        }
        // Unlike lastDrawMs_, this includes presenting and the buffer swap. If rendering and
        // pacing take 5 ms and the swap 3 ms of a 12 ms frame, the draw time is 5 ms and the logic
        // time 12 - 8 = 4 ms.
        drawStep = std::chrono::steady_clock::now() - start;
    });
    lastLogicMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin - drawStep)
            .count();
}

void Host::RunRealtime() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // The clock starts just before the loop, so the first step is close to zero and does not
    // include start-up.
    uint64_t last = SDL_GetPerformanceCounter();
    while (!quit_) {
        uint64_t now = SDL_GetPerformanceCounter();
        // The division is done in double, and only the small result is narrowed to float.
        float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        Frame(dt, true);
        // With vertical sync the buffer swap sets the pace. Without it, a short sleep keeps the
        // loop from taking a whole processor core.
        if (!window_ || !window_->VSync()) SDL_Delay(1);
    }
}

void Host::SyncCanvases() {
    Renderer* r = renderer_.get();
    canvas_->SyncDrawSources([r](CanvasDrawSource* s) { r->AddCanvasSource(s); },
                             [r](CanvasDrawSource* s) { r->RemoveCanvasSource(s); });
}

// If the last frame was not drawn, the world is rendered now as it stands, without stepping it.
// Setting the flag lets further screenshots before the next frame reuse that picture.
bool Host::Screenshot(const std::string& path, std::string& error) {
    if (!canDraw_) {
        error = "no display to draw on";
        return false;
    }
    if (!drawnThisFrame_) {
        SyncCanvases();
        renderer_->Render(*world_, FrameSize());
        drawnThisFrame_ = true;
    }
    Picture image;
    if (!renderer_->ReadFrame(image)) {
        error = "nothing was drawn";
        return false;
    }
    return image.SavePng(path, error);
}

}  // namespace eng

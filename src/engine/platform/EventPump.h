#pragma once
// Drains SDL's event queue once a frame: keys, mouse, touch and pads become InputEvents for the input
// system; what concerns the window (close, focus, resize) is reported to the caller, who tells the
// window and the game. Pads are opened here as they are plugged in and closed as they go.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): the library's own tag
union SDL_Event;

namespace eng {

class InputSystem;
struct InputEvent;

struct PumpResult {
    bool quit = false;       // the window was closed or the system asked the program to end
    bool focusLost = false;  // (both can happen in one frame; the later one is `focused`)
    bool focusGained = false;
    bool focused = true;  // the focus at the end of the pump
    bool resized = false;
    glm::ivec2 size{0};  // the new window size when resized
};

class EventPump {
public:
    // Starts SDL's event and game controller subsystems and makes the custom pads known.
    explicit EventPump(InputSystem& input);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // The window whose events count (0: any) and its size in screen coordinates, for touch positions.
    void SetWindow(uint32_t windowId, glm::ivec2 size);

    // Call after InputSystem::BeginFrame, before the world runs.
    PumpResult Pump();

    int OpenPadCount() const { return static_cast<int>(pads_.size()); }

private:
    struct OpenPad {
        int id;
        _SDL_GameController* controller;
    };

    void Translate(const SDL_Event& e, PumpResult& result);
    void AddPad(int deviceIndex);
    void RemovePad(int instanceId);
    bool ForOurWindow(uint32_t windowId) const {
        return windowId_ == 0 || windowId == 0 || windowId == windowId_;
    }

    InputSystem& input_;
    uint32_t windowId_ = 0;
    glm::ivec2 size_{1280, 720};
    bool focused_ = true;
    bool started_ = false;
    std::vector<OpenPad> pads_;
};

}  // namespace eng

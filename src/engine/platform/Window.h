#pragma once
// The game's one window and its OpenGL 3.3 core context: display mode, resolution, vertical sync,
// cursor image and confinement, and whether closing was asked for. The event pump (which owns SDL's
// event queue) tells the window of resizes, focus and close requests through the Notify calls.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Cursor;

namespace eng {

// How the window covers the display. `Maximized` is only ever read back (the user maximised a
// windowed window); setting it is the same as Windowed.
enum class WindowMode : uint8_t { Windowed, Borderless, Fullscreen, Maximized };

struct WindowConfig {
    std::string title = "Jiffy Trials";
    glm::ivec2 size{1280, 720};
    WindowMode mode = WindowMode::Windowed;
    bool vsync = true;
    bool hidden = false;  // no visible window (scripted play, tests); drawing still works
    bool resizable = true;
};

class Window {
public:
    // Opens the window and makes its context current. On failure returns null and sets `error` to a
    // message that can be shown as it stands (no display, no OpenGL 3.3 core).
    static std::unique_ptr<Window> Create(const WindowConfig& config, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    uint32_t Id() const { return id_; }  // SDL's window id, which events carry
    SDL_Window* Native() const { return window_; }

    glm::ivec2 Size() const;          // window size in screen coordinates
    glm::ivec2 DrawableSize() const;  // size of the drawing surface in pixels
    WindowMode Mode() const;          // as the window really is now
    void SetMode(WindowMode mode);
    // Sets the windowed size, or the display mode nearest to it in exclusive full screen.
    void SetResolution(glm::ivec2 size);
    // True when the driver took it (some cannot turn vertical sync off, or on).
    bool SetVSync(bool on);
    bool VSync() const { return vsync_; }

    // Distinct full-screen sizes the window's display offers, largest first; empty when unknown.
    std::vector<glm::ivec2> DisplayModes() const;
    glm::ivec2 DesktopSize() const;  // zero when no display is known

    // A cursor from straight-alpha RGBA pixels, hot spot from the top left; false when refused.
    bool SetCursorImage(const uint8_t* rgba, int width, int height, glm::ivec2 hotSpot);
    void ResetCursor();
    void SetCursorVisible(bool visible);
    void SetCursorConfined(bool confined);
    bool CursorConfined() const { return confined_; }

    void SwapBuffers();
    std::string GlDescription() const;  // vendor, renderer and version strings

    // --- told by the event pump
    void NotifyResized(glm::ivec2 size);
    void NotifyFocus(bool focused);
    void NotifyCloseRequested() { closeRequested_ = true; }
    bool CloseRequested() const { return closeRequested_; }
    bool Focused() const { return focused_; }
    void SetResizeListener(std::function<void(glm::ivec2)> listener) { onResize_ = std::move(listener); }
    void SetFocusListener(std::function<void(bool)> listener) { onFocus_ = std::move(listener); }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    uint32_t id_ = 0;
    glm::ivec2 windowedSize_{1280, 720};
    bool vsync_ = false;
    bool confined_ = false;
    bool focused_ = true;
    bool closeRequested_ = false;
    bool ownsVideo_ = false;
    std::function<void(glm::ivec2)> onResize_;
    std::function<void(bool)> onFocus_;
};

}  // namespace eng

/*
 * Holds one SDL window with its GL context, and beside them the state that must outlive a change
 * of mode. Create builds the object step by step and returns early on failure, leaving the
 * destructor to undo whatever was reached. The mode is read from SDL's flags each time, while
 * windowedSize_ is kept here: SetResolution and NotifyResized update it, and SetMode applies it on
 * the way back to a window. The Notify calls store what they are told before they pass it to a
 * listener.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/scene/Log.h"

namespace eng {

namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;

// Windowed and Maximized both give 0, which SDL_SetWindowFullscreen takes as leaving full screen.
Uint32 FullscreenFlags(WindowMode mode) {
    switch (mode) {
        case WindowMode::Borderless:
            return SDL_WINDOW_FULLSCREEN_DESKTOP;
        case WindowMode::Fullscreen:
            return SDL_WINDOW_FULLSCREEN;
        default:
            return 0;
    }
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowConfig& config, std::string& error) {
    std::unique_ptr<Window> w(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("Cannot open a window: no usable display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Set only once the init above has succeeded, so the destructor's quit matches it and a failed
    // init is not released.
    w->ownsVideo_ = true;
    // The video system and the GL driver stay loaded for the rest of the process once they have been
    // up: a program that opens a window again (tests, a display change) does not pay to reload the
    // driver, and the driver's own allocations are not left behind by an unload.
    static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kept;
    // These attributes have to be set before SDL_CreateWindow, which picks the window's pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into targets of its own; the window's surface only receives the result.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= FullscreenFlags(config.mode);
    // Remembered even when the window opens in full screen, so that a later switch to Windowed has
    // a size to use.
    w->windowedSize_ = config.size;
    w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  config.size.x, config.size.y, flags);
    if (!w->window_) {
        error = std::string("Cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->id_ = SDL_GetWindowID(w->window_);
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("Cannot start OpenGL 3.3 (core profile): ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
    int version = epoxy_gl_version();
    // epoxy reports major * 10 + minor, so the bar is 33; a 3.1 context gives 31 and is refused as
    // "3.1". The query needs the context made current above.
    if (version < kGlMajor * 10 + kGlMinor || !epoxy_is_desktop_gl()) {
        error = "Cannot start OpenGL 3.3 (core profile): the driver offers only version " +
                std::to_string(version / 10) + "." + std::to_string(version % 10);
        return nullptr;
    }
    w->SetVSync(config.vsync);
    Log::Info("window {}x{}, {}", config.size.x, config.size.y, w->GlDescription());
    return w;
}

// Goes in reverse of Create: the context before its window, and the video system last because
// everything else depends on it. Each step checks its member, since a failed Create leaves some
// unset.
Window::~Window() {
    if (cursor_) SDL_FreeCursor(cursor_);
    if (confined_ && window_) SDL_SetWindowGrab(window_, SDL_FALSE);
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

WindowMode Window::Mode() const {
    Uint32 flags = SDL_GetWindowFlags(window_);
    // The borderless flag contains the plain full-screen bit, so the whole mask is compared, and
    // first. A mere non-zero test would take exclusive full screen for borderless.
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP)
        return WindowMode::Borderless;
    if (flags & SDL_WINDOW_FULLSCREEN) return WindowMode::Fullscreen;
    if (flags & SDL_WINDOW_MAXIMIZED) return WindowMode::Maximized;
    return WindowMode::Windowed;
}

void Window::SetMode(WindowMode mode) {
    if (mode == WindowMode::Maximized) mode = WindowMode::Windowed;
    if (mode == WindowMode::Windowed && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) {
        SDL_RestoreWindow(window_);
    }
    if (SDL_SetWindowFullscreen(window_, FullscreenFlags(mode)) != 0) {
        Log::Warning("window mode not changed: {}", SDL_GetError());
    }
    if (mode == WindowMode::Windowed) SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
}

void Window::SetResolution(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return;
    // Stored before the mode is looked at, so a size chosen in exclusive full screen is also the
    // one a later return to Windowed uses.
    windowedSize_ = size;
    if (Mode() == WindowMode::Fullscreen) {
        SDL_DisplayMode want{};
        want.w = size.x;
        want.h = size.y;
        SDL_DisplayMode got{};
        int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        // SDL finds no closest mode when all of them are smaller than the request; the display
        // mode then stays as it was.
        if (SDL_GetClosestDisplayMode(display, &want, &got)) SDL_SetWindowDisplayMode(window_, &got);
        return;
    }
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, size.x, size.y);
}

bool Window::SetVSync(bool on) {
    bool ok = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
    // The swap interval is what the driver reports, whatever we asked for.
    vsync_ = SDL_GL_GetSwapInterval() != 0;
    // If the driver forces sync on, asking for off leaves vsync_ true and returns false.
    return ok && vsync_ == on;
}

std::vector<glm::ivec2> Window::DisplayModes() const {
    std::vector<glm::ivec2> modes;
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        glm::ivec2 s{m.w, m.h};
        // SDL lists a size once per refresh rate and pixel format, so 1920x1080 at 60 and at 144
        // Hz becomes one entry. A negative count skips the loop and leaves the list empty.
        if (std::find(modes.begin(), modes.end(), s) == modes.end()) modes.push_back(s);
    }
    std::sort(modes.begin(), modes.end(),
              [](glm::ivec2 a, glm::ivec2 b) { return a.x != b.x ? a.x > b.x : a.y > b.y; });
    return modes;
}

glm::ivec2 Window::DesktopSize() const {
    SDL_DisplayMode m;
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDesktopDisplayMode(display, &m) != 0) return {0, 0};
    return {m.w, m.h};
}

bool Window::SetCursorImage(const uint8_t* rgba, int width, int height, glm::ivec2 hotSpot) {
    if (!rgba || width <= 0 || height <= 0) return false;
    // The surface borrows the caller's pixels instead of copying them, and is freed before this
    // returns. Rows must be tightly packed, at 4 bytes a pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // SDL refuses a hot spot outside the image, so it is clamped: (40, -3) on a 32x32 image
    // becomes (31, 0).
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(hotSpot.x, 0, width - 1),
                                               std::clamp(hotSpot.y, 0, height - 1));
    SDL_FreeSurface(surface);
    if (!cursor) return false;
    // The new cursor is put in use before the old one is freed. A failure above returns early and
    // leaves the old cursor in place.
    SDL_SetCursor(cursor);
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = cursor;
    return true;
}

void Window::ResetCursor() {
    // The default cursor is SDL's own, so it is never stored in cursor_, whose content this class
    // frees.
    SDL_SetCursor(SDL_GetDefaultCursor());
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = nullptr;
}

void Window::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::SetCursorConfined(bool confined) {
    SDL_SetWindowGrab(window_, confined ? SDL_TRUE : SDL_FALSE);
    confined_ = confined;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

std::string Window::GlDescription() const {
    auto str = [](GLenum e) {
        const GLubyte* s = glGetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return str(GL_VENDOR) + ", " + str(GL_RENDERER) + ", " + str(GL_VERSION);
}

void Window::NotifyResized(glm::ivec2 size) {
    // Sizes reported in full screen or while maximised are not remembered; they would replace the
    // size to return to with one that fills the display.
    if (Mode() == WindowMode::Windowed) windowedSize_ = size;
    if (onResize_) onResize_(size);
}

void Window::NotifyFocus(bool focused) {
    focused_ = focused;
    if (onFocus_) onFocus_(focused);
}

}  // namespace eng

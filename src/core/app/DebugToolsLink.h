#pragma once
// The one door between the game and its development tools, which only development builds contain.
// The tools register themselves from their own module, so the game never names them: the launch lets
// them add their objects to the first scene, and the main loop asks the overlay, while one is attached,
// to build its page and whether its menu holds time still. In a release build nothing registers, so
// nothing is added and every question has its plain answer.
#include <string>

namespace eng {
class GameObject;
}

namespace jiffy {

// What the game asks of the attached diagnostic overlay.
class DebugTools {
public:
    virtual ~DebugTools() = default;
    virtual void UpdatePage() = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsMenuOpen() const = 0;
    virtual void AddLogLine(const std::string& text) = 0;
};

class DebugToolsLink {
public:
    // Adds the tools below the first scene's root object, right after the scene is built.
    using Installer = void (*)(eng::GameObject& firstSceneRoot);

    static void SetInstaller(Installer installer) { installer_ = installer; }
    static bool HasInstaller() { return installer_ != nullptr; }
    static void Install(eng::GameObject& firstSceneRoot);

    // The overlay attaches itself while it lives (the last attached is the one asked).
    static void Attach(DebugTools* tools) { current_ = tools; }
    static void Detach(const DebugTools* tools) {
        if (current_ == tools) current_ = nullptr;
    }
    static bool Exists() { return current_ != nullptr; }
    static DebugTools* Current() { return current_; }

    // The questions of the main loop, answered plainly when no overlay is attached.
    static void UpdatePage() {
        if (current_) current_->UpdatePage();
    }
    static bool IsMenuOpen() { return current_ && current_->IsMenuOpen(); }
    static bool IsEnabled() { return current_ && current_->IsEnabled(); }
    static void AddLogLine(const std::string& text) {
        if (current_) current_->AddLogLine(text);
    }

private:
    static inline Installer installer_ = nullptr;
    static inline DebugTools* current_ = nullptr;
};

}  // namespace jiffy

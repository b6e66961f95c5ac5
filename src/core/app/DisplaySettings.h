#pragma once
// Applies the stored display settings (window mode, resolution, vertical sync) to the window and
// watches for a mode changed from outside the game. A stored value out of range takes the default; on
// the handheld, exclusive full screen is shown borderless while the stored value stays. A maximised
// window is no change of mode, and a mode the game has just asked for is waited for before the watch
// compares again, so that the save is not committed over and over.
#include <glm/glm.hpp>

#include <functional>
#include <memory>

#include "engine/platform/Window.h"

namespace jiffy {

class AudioSettingsData;

// What the settings need of a window; the game's window in play, a fake in tests.
class DisplayTarget {
public:
    virtual ~DisplayTarget() = default;
    virtual eng::WindowMode Mode() const = 0;
    virtual void SetMode(eng::WindowMode mode) = 0;
    virtual void SetResolution(glm::ivec2 size) = 0;
    virtual void SetVSync(bool on) = 0;
};

class DisplaySettings {
public:
    static constexpr int kDefaultResolution = 0;
    static constexpr int kDefaultMode = 0;
    static constexpr int kSettleChecks = 30;  // checks to wait for a requested mode before giving up

    // `resize`: false keeps the window at the size the program chose (scripted play's --size).
    DisplaySettings(std::unique_ptr<DisplayTarget> target, std::function<bool()> handheld, bool resize);
    ~DisplaySettings();
    DisplaySettings(const DisplaySettings&) = delete;
    DisplaySettings& operator=(const DisplaySettings&) = delete;

    static std::unique_ptr<DisplayTarget> ForWindow(eng::Window* window);
    // The settings of the running game (installed by whoever made them), or null.
    static DisplaySettings* Current();

    void Apply(int resolutionIndex, int storedMode);
    void SetVSync(bool on);
    // True once when the window's mode differs from the stored one; the new mode is then stored in
    // `settings` (the caller commits).
    bool TakeOutsideChange(AudioSettingsData& settings);

    // The mode shown for a stored value.
    eng::WindowMode ShownMode(int storedMode) const;

private:
    std::unique_ptr<DisplayTarget> target_;
    std::function<bool()> handheld_;  // asked late: the store client says it once it has started
    bool resize_;
    bool pending_ = false;
    eng::WindowMode requested_ = eng::WindowMode::Windowed;
    int waited_ = 0;
    DisplaySettings* previous_;
};

}  // namespace jiffy

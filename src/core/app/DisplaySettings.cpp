/*
 * Turns the stored window mode and resolution index into calls on a window, and tells the game's
 * own mode changes from those made outside it. Apply records the mode it asked for;
 * TakeOutsideChange, meant to be called repeatedly, waits for the window to reach it and
 * afterwards writes a differing mode back into the settings. The newest living instance is the one
 * Current returns.
 */
#include "core/app/DisplaySettings.h"

#include "core/app/GameManager.h"
#include "save/data/AudioSettingsData.h"

namespace jiffy {
namespace {

DisplaySettings* current = nullptr;

class WindowTarget : public DisplayTarget {
public:
    explicit WindowTarget(eng::Window* window) : window_(window) {}
    eng::WindowMode Mode() const override { return window_->Mode(); }
    void SetMode(eng::WindowMode mode) override { window_->SetMode(mode); }
    void SetResolution(glm::ivec2 size) override { window_->SetResolution(size); }
    void SetVSync(bool on) override { window_->SetVSync(on); }

private:
    eng::Window* window_;
};

bool ModeInRange(int mode) {
    return mode >= 0 && mode <= 2;
}

}  // namespace

DisplaySettings::DisplaySettings(std::unique_ptr<DisplayTarget> target, std::function<bool()> handheld,
                                 bool resize)
    : target_(std::move(target)), handheld_(std::move(handheld)), resize_(resize), previous_(current) {
    current = this;
}

DisplaySettings::~DisplaySettings() {
    // Instances form a chain through previous_, so nested ones must end newest first for the older
    // one to become current again.
    if (current == this) current = previous_;
}

std::unique_ptr<DisplayTarget> DisplaySettings::ForWindow(eng::Window* window) {
    if (!window) return nullptr;
    return std::make_unique<WindowTarget>(window);
}

DisplaySettings* DisplaySettings::Current() {
    return current;
}

// For example, 7 is out of range and gives windowed, while 2 gives borderless on a handheld and
// full screen elsewhere.
eng::WindowMode DisplaySettings::ShownMode(int storedMode) const {
    if (!ModeInRange(storedMode)) storedMode = kDefaultMode;
    switch (storedMode) {
        case 1:
            return eng::WindowMode::Borderless;
        case 2:
            return handheld_ && handheld_() ? eng::WindowMode::Borderless : eng::WindowMode::Fullscreen;
        default:
            return eng::WindowMode::Windowed;
    }
}

void DisplaySettings::Apply(int resolutionIndex, int storedMode) {
    if (!target_) return;
    if (resolutionIndex < 0 || resolutionIndex >= GameManager::kResolutionCount)
        resolutionIndex = kDefaultResolution;
    auto [w, h] = GameManager::Resolutions[static_cast<size_t>(resolutionIndex)];
    eng::WindowMode mode = ShownMode(storedMode);
    if (resize_) {
        target_->SetMode(mode);
        target_->SetResolution({static_cast<int>(w), static_cast<int>(h)});
    }
    // The shown mode is remembered, not the stored number, since that is what the window will
    // report.
    requested_ = mode;
    pending_ = true;
    waited_ = 0;
}

void DisplaySettings::SetVSync(bool on) {
    if (target_ && resize_) target_->SetVSync(on);
}

bool DisplaySettings::TakeOutsideChange(AudioSettingsData& settings) {
    if (!target_ || !resize_) return false;  // a window the program sizes is not watched
    eng::WindowMode actual = target_->Mode();
    if (pending_) {
        // With 30 checks allowed, mismatches 1 to 29 return here; the 30th, or an earlier match,
        // ends the wait and lets the comparison below run.
        if (actual != requested_ && ++waited_ < kSettleChecks) return false;
        pending_ = false;
    }
    if (actual == eng::WindowMode::Maximized) return false;
    // Compared through ShownMode, so that a stored 2 shown borderless on a handheld is not taken
    // for a change and overwritten.
    if (actual == ShownMode(settings.WindowMode())) return false;
    switch (actual) {
        case eng::WindowMode::Fullscreen:
            settings.SetWindowMode(2);
            break;
        case eng::WindowMode::Borderless:
            settings.SetWindowMode(1);
            break;
        default:
            settings.SetWindowMode(0);
            break;
    }
    return true;
}

}  // namespace jiffy

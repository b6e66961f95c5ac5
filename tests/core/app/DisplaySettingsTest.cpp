/*
 * Checks how stored display numbers become a window mode and size, and when a mode changed from
 * outside is written back to the stored settings. The tests apply settings to a fake window, then
 * alter its mode directly to play the part of the window system.
 */
#include <gtest/gtest.h>

#include "core/app/DisplaySettings.h"
#include "save/data/AudioSettingsData.h"

namespace jiffy {
namespace {

// Takes a requested mode at once, so a late window system has to be imitated by setting `mode`
// back by hand.
struct FakeWindow : DisplayTarget {
    eng::WindowMode mode = eng::WindowMode::Windowed;
    glm::ivec2 size{0};
    int modeCalls = 0;
    eng::WindowMode Mode() const override { return mode; }
    void SetMode(eng::WindowMode m) override {
        mode = m;
        ++modeCalls;
    }
    void SetResolution(glm::ivec2 s) override { size = s; }
    void SetVSync(bool) override {}
};

// The settings own the window; the raw pointer is kept for looking inside. It must be declared
// before `settings`, whose initializer uses it. The lambda reads `handheld` when called, so a test
// can change it after construction.
struct Display {
    FakeWindow* window;
    bool handheld = false;
    DisplaySettings settings;
    Display()
        : window(new FakeWindow),
          settings(
              std::unique_ptr<DisplayTarget>(window), [this] { return handheld; }, true) {}
};

TEST(DisplaySettings, StoredValuesOutOfRangeTakeTheDefaults) {
    Display d;
    // Index 9 is still in range; 10 and -1 below are not.
    d.settings.Apply(9, 1);
    EXPECT_EQ(d.window->size, glm::ivec2(1280, 800));
    EXPECT_EQ(d.window->mode, eng::WindowMode::Borderless);
    d.settings.Apply(10, 7);
    EXPECT_EQ(d.window->size, glm::ivec2(1280, 720));
    EXPECT_EQ(d.window->mode, eng::WindowMode::Windowed);
    d.settings.Apply(-1, -1);
    EXPECT_EQ(d.window->size, glm::ivec2(1280, 720));
}

TEST(DisplaySettings, AnOutsideChangeIsTakenOnceAndAMaximisedWindowIsNone) {
    Display d;
    AudioSettingsData s;
    d.settings.Apply(0, 0);
    EXPECT_FALSE(d.settings.TakeOutsideChange(s));
    d.window->mode = eng::WindowMode::Fullscreen;  // changed by the window system
    EXPECT_TRUE(d.settings.TakeOutsideChange(s));
    // Full screen is stored as 2; having been stored, it is no longer a change at the next check.
    EXPECT_EQ(s.WindowMode(), 2);
    EXPECT_FALSE(d.settings.TakeOutsideChange(s));
    d.window->mode = eng::WindowMode::Maximized;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(d.settings.TakeOutsideChange(s));
    EXPECT_EQ(s.WindowMode(), 2);
}

TEST(DisplaySettings, TheHandheldShowsExclusiveFullScreenBorderlessAndKeepsTheStoredMode) {
    Display d;
    d.handheld = true;
    AudioSettingsData s;
    s.SetWindowMode(2);
    d.settings.Apply(0, 2);
    EXPECT_EQ(d.window->mode, eng::WindowMode::Borderless);
    // Borderless differs from the stored 2, yet it is the substitute the settings chose themselves
    // and no outside change.
    EXPECT_FALSE(d.settings.TakeOutsideChange(s));
    EXPECT_EQ(s.WindowMode(), 2);
}

TEST(DisplaySettings, ARequestedModeIsWaitedForBeforeTheWatchCompares) {
    Display d;
    AudioSettingsData s;
    s.SetWindowMode(1);
    d.settings.Apply(0, 1);
    d.window->mode = eng::WindowMode::Windowed;  // the window system has not switched yet
    // One check short of the limit, so the old mode must still be taken as a switch under way.
    for (int i = 0; i < DisplaySettings::kSettleChecks - 1; ++i)
        EXPECT_FALSE(d.settings.TakeOutsideChange(s));
    EXPECT_EQ(s.WindowMode(), 1);
    d.window->mode = eng::WindowMode::Borderless;
    EXPECT_FALSE(d.settings.TakeOutsideChange(s));
}

}  // namespace
}  // namespace jiffy

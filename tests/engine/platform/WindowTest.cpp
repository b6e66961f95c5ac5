#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/platform/Window.h"

namespace {

eng::WindowConfig Hidden(glm::ivec2 size = {640, 360}) {
    eng::WindowConfig c;
    c.hidden = true;
    c.size = size;
    return c;
}

// One window for the whole program, left open at the end: closing it unloads the GL driver, which then
// loses a few bytes of its own that the leak checker cannot tell from ours.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (window) return;
        std::string error;
        window = eng::Window::Create(Hidden(), error).release();
        ASSERT_TRUE(window) << error;
    }
    void SetUp() override {
        if (!window) GTEST_SKIP() << "no window";
    }
    static inline eng::Window* window = nullptr;
};

TEST_F(WindowTest, OpensHiddenWithCoreContextAndChangesResolution) {
    eng::Window* w = window;
    EXPECT_NE(w->Id(), 0u);
    EXPECT_EQ(w->DrawableSize(), glm::ivec2(640, 360));
    EXPECT_EQ(w->Size(), glm::ivec2(640, 360));
    EXPECT_EQ(w->Mode(), eng::WindowMode::Windowed);
    EXPECT_NE(w->GlDescription().find("Core"), std::string::npos);
    w->SetResolution({800, 450});
    EXPECT_EQ(w->Size(), glm::ivec2(800, 450));
    w->SetResolution({0, -5});  // refused, nothing changes
    EXPECT_EQ(w->Size(), glm::ivec2(800, 450));
    w->SetVSync(false);
    EXPECT_FALSE(w->VSync());
}

TEST_F(WindowTest, CursorImageConfinementAndNotifications) {
    eng::Window* w = window;
    std::vector<uint8_t> arrow(16 * 16 * 4, 255);
    // The offscreen driver has no pointer and refuses cursors; a real display takes it. Either way the
    // hot spot outside the image must not upset it.
    w->SetCursorImage(arrow.data(), 16, 16, {40, -3});
    EXPECT_FALSE(w->SetCursorImage(nullptr, 16, 16, {0, 0}));
    w->ResetCursor();
    w->SetCursorConfined(true);
    EXPECT_TRUE(w->CursorConfined());

    glm::ivec2 resized{0};
    bool focus = true;
    w->SetResizeListener([&](glm::ivec2 s) { resized = s; });
    w->SetFocusListener([&](bool f) { focus = f; });
    w->NotifyResized({1024, 576});
    w->NotifyFocus(false);
    EXPECT_EQ(resized, glm::ivec2(1024, 576));
    EXPECT_FALSE(focus);
    EXPECT_FALSE(w->Focused());
    EXPECT_FALSE(w->CloseRequested());
    w->NotifyCloseRequested();
    EXPECT_TRUE(w->CloseRequested());
}

TEST(Window, NoUsableDisplayGivesAClearError) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::string error;
    auto w = eng::Window::Create(Hidden(), error);
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_FALSE(w);
    EXPECT_NE(error.find("Cannot open a window"), std::string::npos) << error;
}

}  // namespace

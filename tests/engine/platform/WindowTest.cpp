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

TEST(Window, OpensHiddenWithCoreContextAndChangesResolution) {
    std::string error;
    auto w = eng::Window::Create(Hidden(), error);
    ASSERT_TRUE(w) << error;
    EXPECT_NE(w->Id(), 0u);
    EXPECT_EQ(w->DrawableSize(), glm::ivec2(640, 360));
    EXPECT_EQ(w->Mode(), eng::WindowMode::Windowed);
    EXPECT_NE(w->GlDescription().find("Core"), std::string::npos);
    w->SetResolution({800, 450});
    EXPECT_EQ(w->Size(), glm::ivec2(800, 450));
    w->SetResolution({0, -5});  // refused, nothing changes
    EXPECT_EQ(w->Size(), glm::ivec2(800, 450));
    w->SetVSync(false);
    EXPECT_FALSE(w->VSync());
}

TEST(Window, CursorImageConfinementAndNotifications) {
    std::string error;
    auto w = eng::Window::Create(Hidden(), error);
    ASSERT_TRUE(w) << error;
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

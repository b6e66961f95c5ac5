#pragma once
// The whole game of GameRig drawing into a hidden window of a given size, for tests that take
// pictures of screens: frames drawn when asked, clicks on interface objects, closing messages and
// screenshots.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/flow/GameRig.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/messages/MessageQueuePanel.h"
#include "ui/messages/MessageWindow.h"

namespace jiffy::test {

class DrawingRig : public GameRig {
public:
    DrawingRig(const std::filesystem::path& data, glm::ivec2 size, const std::string& userName = "tester")
        : GameRig(data, Options(size), userName) {}

    static eng::HostOptions Options(glm::ivec2 size) {
        eng::HostOptions o = SizedOptions(size);
        o.needDisplay = true;
        return o;
    }
    bool Ok() const { return Started(); }

    using GameRig::Frame;
    // One frame, drawn when asked.
    void Frame(bool draw) {
        Host().Frame(kFrame, draw);
        SettleBackgroundWork(World());
    }

    // A left click on the middle of an interface object, as the mouse would give it.
    void Click(eng::GameObject* o) {
        ASSERT_NE(o, nullptr);
        auto* rect = o->GetComponent<eng::RectTransform>();
        ASSERT_NE(rect, nullptr);
        glm::vec2 centre(0);
        for (glm::vec2 c : rect->CanvasCorners()) centre += c * 0.25f;
        const glm::vec2 screen = Host().GetWorld().Service<eng::CanvasSystem>()->ScreenSize();
        const float scale = screen.x / 1920.0f;
        eng::InputEvent e;
        e.position = {screen.x * 0.5f + centre.x * scale, screen.y * 0.5f - centre.y * scale};
        e.button = 1;
        e.kind = eng::InputEventKind::MouseMove;
        Host().Inject(e);
        Frame();
        e.kind = eng::InputEventKind::MouseDown;
        Host().Inject(e);
        Frame();
        e.kind = eng::InputEventKind::MouseUp;
        Host().Inject(e);
        Frame();
    }
    // An object under the interface root, by its path.
    eng::GameObject* At(const std::string& path) {
        for (const auto& scene : Host().GetWorld().Scenes())
            for (const auto& root : scene->Roots())
                if (root->Name() == "UiRoot")
                    if (eng::GameObject* o = root->FindChild(path)) return o;
        return nullptr;
    }
    // Closes the messages a screen queued, one window at a time, by the mouse or by Return.
    void CloseMessages(bool byMouse = false) {
        for (int i = 0; i < 1200; ++i) {
            MessageQueuePanel* panel = Find<MessageQueuePanel>();
            if (!panel) {
                for (int k = 0; k < 3; ++k) Frame();  // the screen takes input again from its next step
                return;
            }
            MessageWindow* w = panel->CurrentWindow();
            if (w && !w->done && Host().GetWorld().GetTime().frameCount % 20 == 0) {
                if (byMouse)
                    Click(At("Popup/Panel/Buttons/Single/Face"));
                else
                    Tap("Return");
            } else {
                Frame();
            }
        }
        ADD_FAILURE() << "the messages never closed";
    }
    // Draws a frame and writes it.
    bool Shot(const std::string& path) {
        Frame(true);
        std::string error;
        const bool ok = Host().Screenshot(path, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
};

// Counts the pixels near the focus ring's yellow in a written picture, or -1 if it can't be read.
inline int FocusPixels(const std::string& path) {
    eng::Picture picture;
    std::string error;
    if (!eng::Picture::Load(path, picture, error)) return -1;
    int n = 0;
    for (size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
        const uint8_t* p = &picture.pixels[i];
        n += p[0] > 230 && p[1] > 190 && p[1] < 225 && p[2] < 90;
    }
    return n;
}

}  // namespace jiffy::test

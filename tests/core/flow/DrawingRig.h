#pragma once
// The whole game drawing into a hidden window of a given size, for tests that take pictures of
// screens: it boots from an empty data folder on a fixed calendar day, steps at 60 frames a second,
// and gives keys, clicks on interface objects and screenshots.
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

class DrawingRig {
public:
    DrawingRig(const std::filesystem::path& data, glm::ivec2 size, const std::string& userName = "tester")
        : host_(Options(size)) {
        SteamApiHost::ResetStatics();
        std::string error;
        ok_ = host_.Start(error);
        EXPECT_TRUE(ok_) << error;
        SteamStartInfo start;
        start.DataFolder = data.string();
        start.SystemUserName = userName;
        start.Locale = LocaleOfLanguage("english");
        SteamApiHost::SetStartInfo(start);
        LaunchOptions launch;
        launch.dataFolder = data.string();
        launch.clock = [] { return CalendarReading{{2026, 3, 1, 12, 0, 0}, 250}; };
        launch.resizeWindow = false;
        if (ok_) ok_ = LaunchGame(host_, launch, error);
        EXPECT_TRUE(ok_) << error;
    }
    ~DrawingRig() {
        host_.GetWorld().Clear();
        EndGame();
    }
    DrawingRig(const DrawingRig&) = delete;
    DrawingRig& operator=(const DrawingRig&) = delete;

    static eng::HostOptions Options(glm::ivec2 size) {
        eng::HostOptions o = RigOptions();
        o.needDisplay = true;
        o.size = size;
        return o;
    }
    eng::Host& Host() { return host_; }
    bool Ok() const { return ok_; }
    int Scene() { return Probe(host_.GetWorld()).scene; }

    void Frame(bool draw = false) {
        host_.Frame(1.0f / 60, draw);
        SettleBackgroundWork(host_.GetWorld());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool Until(const std::function<bool()>& done, float seconds = 60) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    void Tap(const std::string& key) {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::KeyDown;
        e.key = key;
        host_.Inject(e);
        Frame();
        e.kind = eng::InputEventKind::KeyUp;
        host_.Inject(e);
        Frame();
    }
    // A left click on the middle of an interface object, as the mouse would give it.
    void Click(eng::GameObject* o) {
        ASSERT_NE(o, nullptr);
        auto* rect = o->GetComponent<eng::RectTransform>();
        ASSERT_NE(rect, nullptr);
        glm::vec2 centre(0);
        for (glm::vec2 c : rect->CanvasCorners()) centre += c * 0.25f;
        const glm::vec2 screen = host_.GetWorld().Service<eng::CanvasSystem>()->ScreenSize();
        const float scale = screen.x / 1920.0f;
        eng::InputEvent e;
        e.position = {screen.x * 0.5f + centre.x * scale, screen.y * 0.5f - centre.y * scale};
        e.button = 1;
        e.kind = eng::InputEventKind::MouseMove;
        host_.Inject(e);
        Frame();
        e.kind = eng::InputEventKind::MouseDown;
        host_.Inject(e);
        Frame();
        e.kind = eng::InputEventKind::MouseUp;
        host_.Inject(e);
        Frame();
    }
    // An object under the interface root, by its path.
    eng::GameObject* At(const std::string& path) {
        for (const auto& scene : host_.GetWorld().Scenes())
            for (const auto& root : scene->Roots())
                if (root->Name() == "UiRoot")
                    if (eng::GameObject* o = root->FindChild(path)) return o;
        return nullptr;
    }
    template <typename T>
    T* Find() {
        return host_.GetWorld().FindFirst<T>(true);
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
            if (w && !w->done && host_.GetWorld().GetTime().frameCount % 20 == 0) {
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
        const bool ok = host_.Screenshot(path, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }

private:
    eng::Host host_;
    bool ok_ = false;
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

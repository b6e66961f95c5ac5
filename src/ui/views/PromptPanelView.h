#pragma once
// The prompt after a cleared single stage: the stage's emblem and name on a card with a caption and
// the confirm glyph. It is shown while the game is paused, so it reads the live input and animates
// on real time.
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class Text;
}

namespace jiffy {

class KeyedSpriteSwitcher;
class PanelMotion;
class PlayerInputState;
class SceneContentLoader;

class PromptPanelView {
public:
    static constexpr const char* kPath = "UiRoot/StagePrompt";
    static constexpr int kStartBit = 22, kLeftMouseBit = 24, kTouchBit = 31;

    explicit PromptPanelView(const SceneContentLoader& content);
    void PlayState(int index);  // 0 open, 1 close
    void SetValue(int n);       // the emblem shown
    bool IsConfirmed();
    bool IsConfirmed(const PlayerInputState& in);
    void SetCaption(const std::string& text);
    void SetName(const std::string& text);
    const std::string& Name() const;

    VisibilityHandle root;

private:
    eng::Handle<PanelMotion> motion_;
    eng::Handle<eng::Text> caption_, name_;
    eng::Handle<KeyedSpriteSwitcher> emblem_;
};

}  // namespace jiffy

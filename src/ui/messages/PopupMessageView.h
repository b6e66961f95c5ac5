#pragma once
// The popup panel that every message window uses in turn: a dimmed backdrop, a rounded panel with the
// message, and its choice buttons with a focus ring that follows the cursor. Mode 0 is a plain
// message with one button; mode 1 a question whose two answers the cursor moves between (it starts
// on the second); modes 2, 3 and 4 announce a reward with its icon, first or second title word. Keys and pad
// confirm the answer under the cursor; a click confirms the clicked one.
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class AnimationQueue;
class SceneContentLoader;

class PopupMessageView {
public:
    static constexpr int kButtonCount = 3;  // first answer, second answer, single button
    static constexpr int kBackdropId = 5;
    static constexpr const char* kPath = "UiRoot/Popup";
    static constexpr const char* kPanelPath = "UiRoot/Popup/Panel";
    static constexpr const char* kBackdropPath = "UiRoot/Popup/Backdrop";
    static constexpr const char* kBodyPath = "UiRoot/Popup/Panel/Body";
    // Plain messages and questions stand in the paper frame; a reward (modes 2 to 4) in the festive
    // unlock frame, which has a body text of its own.
    static constexpr const char* kPlainFramePath = "UiRoot/Popup/Panel/Frame";
    static constexpr const char* kUnlockFramePath = "UiRoot/Popup/Panel/UnlockFrame";
    static constexpr const char* kUnlockBodyPath = "UiRoot/Popup/Panel/UnlockFrame/Body";
    // What a reward window shows of its reward: the icon (mode 2) or the title word (modes 3 and 4).
    static constexpr const char* kRewardPath = "UiRoot/Popup/Panel/Reward";
    static constexpr const char* kButtonPaths[kButtonCount] = {"UiRoot/Popup/Panel/Buttons/First",
                                                               "UiRoot/Popup/Panel/Buttons/Second",
                                                               "UiRoot/Popup/Panel/Buttons/Single"};
    static constexpr const char* kSingleKey = "popup.ok";
    static constexpr const char* kFirstChoiceKey = "popup.yes";
    static constexpr const char* kSecondChoiceKey = "popup.no";
    static constexpr float kOpenSeconds = 0.18f;
    // The unlock frame's own animator states (panel state B): its reveal as the popup opens, and
    // its fade as it closes.
    static constexpr const char* kUnlockStates[2] = {"UnlockOpen", "UnlockClose"};
    static constexpr const char* kNormalSprite = "art/ui/button_light_normal";
    static constexpr const char* kFocusedSprite = "art/ui/button_light_focused";

    explicit PopupMessageView(const SceneContentLoader& content);

    void Open(int mode, int value);
    // The reward part of modes 2 to 4 (value 0 stands for the first icon); hidden in the others.
    void ShowReward(int mode, int value);
    void SetBody(int mode, const std::string& text);
    // One frame of the confirm test: true once the player has answered.
    bool TryConfirm();
    void Navigate();
    void ShowChoiceParts(int choice);
    void PlayPanelState(int index);  // 0 open, 1 close
    // Per frame, from the interface root: the panel's eased open and close.
    void Step(float dt = 1.0f / 60.0f);

    int Mode() const { return mode_; }
    int Choice() const { return choice_; }
    VisibilityHandle& Handle() { return root_; }
    AnimatedButtonGroup& Buttons() { return buttons_; }
    const std::string& BodyText() const;
    const std::string& ButtonLabel(int i) const;
    bool ButtonShown(int i) const;
    bool RewardShown() const;
    bool UnlockFrameShown() const;
    AnimationQueue* UnlockFrameQueue() const { return panelQueueB_.Get(); }
    static bool IsUnlockMode(int mode) { return mode >= 2 && mode <= 4; }
    const std::string& RewardWord() const;
    const std::string& RewardIcon() const;

private:
    int mode_ = 0;
    int choice_ = 2;
    VisibilityHandle root_;
    eng::Handle<eng::GameObject> panel_;
    eng::Handle<eng::CanvasGroup> group_;
    eng::Handle<eng::Text> body_, unlockBody_;
    eng::Handle<eng::GameObject> plainFrame_, unlockFrame_;
    eng::Handle<AnimationQueue> panelQueueB_;
    eng::Handle<eng::GameObject> buttonObjects_[kButtonCount];
    eng::Handle<eng::GameObject> focus_[kButtonCount];
    eng::Handle<eng::Text> labels_[kButtonCount];
    AnimatedButtonGroup buttons_;
    eng::Handle<eng::GameObject> reward_, rewardIcon_, rewardWord_;
    eng::Handle<eng::Text> rewardWordText_;
    float openTime_ = 0;
    float pulse_ = 0;
    int panelState_ = 1;
};

}  // namespace jiffy

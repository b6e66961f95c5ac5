#pragma once
// The bottom bar of the menu screens: a hint line that scrolls from right to left and a back button
// with the cancel glyph of the device in use. Every screen ticks it each frame while it is open. The
// hint scrolls inside its own box (`Hint`, masked), which leaves the back button's end of the bar free.
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace jiffy {

class SceneContentLoader;

class TickerView {
public:
    static constexpr const char* kPath = "UiRoot/Ticker";
    static constexpr const char* kParts[3] = {"UiRoot/Ticker/Bar", "UiRoot/Ticker/Hint",
                                              "UiRoot/Ticker/Strip"};
    static constexpr const char* kBackPath = "UiRoot/Ticker/Back";
    static constexpr const char* kHintPath = "UiRoot/Ticker/Hint";
    static constexpr const char* kHintTextPath = "UiRoot/Ticker/Hint/Text";
    static constexpr float kSpeed = 120;  // canvas units a second, where the interface data gives none

    explicit TickerView(const SceneContentLoader& content);
    // Keeps the bar shown this frame and scrolls the hint by dt.
    void Tick(float dt);
    void SetPartsActive(bool active);
    void ResetBackButton();
    void EnableBackButton();
    void DisableBackButton();
    bool IsBackClicked() const;
    // Puts the hint of `key` on the bar; `force` (or a new key) starts its scroll again from the right.
    void SetMessage(const std::string& key, bool force);
    // How far the hint travels before it comes round again: its own width and its box's, so that it
    // leaves on the left before it enters again on the right.
    float GetScrollWidth() const;
    // The width of the box the hint scrolls in.
    float BoxWidth() const;
    // The hint's centre, from its box's centre, `scroll` units after it started at the box's right edge.
    static float HintCentre(float scroll, float textWidth, float boxWidth);
    const std::string& MessageKey() const { return messageKey_; }
    VisibilityHandle& Handle() { return handle_; }
    MenuButtonTarget* BackTarget() const { return back_.Get(); }

private:
    VisibilityHandle handle_;
    eng::Handle<eng::GameObject> parts_[3];
    eng::Handle<MenuButtonTarget> back_;
    eng::Handle<eng::RectTransform> box_;
    eng::Handle<eng::RectTransform> hint_;
    AnimatedButtonGroup buttons_;
    eng::Handle<eng::Text> hintText_;
    std::string messageKey_;
    float scroll_ = 0;
};

}  // namespace jiffy

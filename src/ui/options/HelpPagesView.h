#pragma once
// The help of the options screen: six illustrated pages, each a title, a picture and a body, turned
// left and right with wrap-around by keys, shoulder buttons, swipes or the two arrows.
#include <array>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class PlayerInputState;
enum class PointerGesture : int32_t;

class HelpPagesView {
public:
    static constexpr int kPageCount = 6;
    static constexpr float kPressSeconds = 0.18f;
    static constexpr const char* kTitleKey = "help.title";
    static constexpr const char* kCounterKey = "help.counter";
    static constexpr const char* kPageKeys[kPageCount * 2] = {
        "help.page1.title", "help.page1.body", "help.page2.title", "help.page2.body",
        "help.page3.title", "help.page3.body", "help.page4.title", "help.page4.body",
        "help.page5.title", "help.page5.body", "help.page6.title", "help.page6.body"};
    static constexpr const char* kPictureFormat = "art/help/page_{}";

    explicit HelpPagesView(eng::GameObject* holder);

    void Open();
    void ResetButtons() { arrowButtons_.ResetAll(); }
    void EnableInput() { arrowButtons_.SetEnabledAll(true); }
    void DisableInput() { arrowButtons_.SetEnabledAll(false); }
    // `release`: the release gesture of the pointer this frame. Always false.
    bool Update(const PlayerInputState& in, bool backClicked, PointerGesture release);
    void Show();
    void ApplyVisibility(float dt);
    VisibilityHandle& Handle() { return handle_; }
    AnimatedButtonGroup& ArrowButtons() { return arrowButtons_; }
    eng::Text* PageTitle() const { return pageTitle_.Get(); }
    eng::Text* Counter() const { return counter_.Get(); }

    bool decided = false;
    bool cancelled = false;
    int page = 0;

private:
    void ShowPage();
    void PlayArrow(int side, int state);

    VisibilityHandle handle_, leftHandle_, rightHandle_;
    eng::Handle<eng::Text> title_, pageTitle_, pageBody_, counter_;
    eng::Handle<eng::Image> picture_;
    std::array<eng::Handle<AnimatedUiElement>, 2> arrows_;
    std::array<float, 2> pressed_{0, 0};
    AnimatedButtonGroup arrowButtons_;
};

}  // namespace jiffy

#pragma once
// The intro's splash picture: mode 0 and 1 each show one of two fixed pictures (the game's logo and
// the studio's), any other mode none, at the given alpha, in the frame in which it is asked.
#include "engine/scene/Handle.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class CanvasGroup;
class GameObject;
}  // namespace eng

namespace jiffy {

class SceneContentLoader;

class PromptIndicatorView {
public:
    static constexpr const char* kPath = "UiRoot/Splash";
    static constexpr const char* kPictures[2] = {"UiRoot/Splash/GameLogo", "UiRoot/Splash/StudioLogo"};

    explicit PromptIndicatorView(const SceneContentLoader& content);
    void SetMode(int mode, float alpha);
    int Mode() const { return mode_; }
    VisibilityHandle& Handle() { return handle_; }

private:
    VisibilityHandle handle_;
    eng::Handle<eng::GameObject> pictures_[2];
    eng::Handle<eng::CanvasGroup> group_;
    int mode_ = -1;
};

}  // namespace jiffy

#pragma once
// A banner of two animated parts with fixed state tables. It is bound and applied like every view,
// but no screen of the game shows or plays it.
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/MenuViewParts.h"

namespace jiffy {

class BannerPairView : public MenuViewParts {
public:
    static constexpr const char* kPath = "UiRoot/Banner";
    static constexpr const char* kStatesA[3] = {"Enter", "Hold", "Leave"};
    static constexpr const char* kStatesB[3] = {"RibbonEnter", "RibbonHold", "RibbonLeave"};
    explicit BannerPairView(const SceneContentLoader& content);
    void PlayA(int index, bool force);
    void PlayB(int index, bool force);

private:
    eng::Handle<AnimatedUiElement> partA_, partB_;
};

}  // namespace jiffy

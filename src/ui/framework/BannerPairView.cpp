/*
 * Binds two child objects as animated parts and plays states on them by table index. A missing
 * part or an index outside 0 to 2 makes a play call do nothing.
 */
#include "ui/framework/BannerPairView.h"

#include <string>

#include "engine/scene/GameObject.h"

namespace jiffy {
namespace {

// Adds the element at run time and binds it at once, since Play needs the animator or look found
// there.
AnimatedUiElement* PartOn(eng::GameObject* o) {
    if (!o) return nullptr;
    auto& e = o->AddComponent<AnimatedUiElement>();
    e.BindOwnParts();
    return &e;
}

}  // namespace

BannerPairView::BannerPairView(const SceneContentLoader& content) {
    handle = VisibilityHandle(Require(content, "BannerPairView", kPath));
    partA_ = PartOn(Require(content, "BannerPairView", std::string(kPath) + "/PartA"));
    partB_ = PartOn(Require(content, "BannerPairView", std::string(kPath) + "/PartB"));
}

void BannerPairView::PlayA(int index, bool force) {
    if (AnimatedUiElement* p = partA_.Get(); p && index >= 0 && index < 3) p->Play(kStatesA[index], force);
}

void BannerPairView::PlayB(int index, bool force) {
    if (AnimatedUiElement* p = partB_.Get(); p && index >= 0 && index < 3) p->Play(kStatesB[index], force);
}

}  // namespace jiffy

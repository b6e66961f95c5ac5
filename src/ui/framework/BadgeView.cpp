/*
 * Binds the badge at construction and uses one object both as the visibility handle's target and
 * as the gauge.
 */
#include "ui/framework/BadgeView.h"

#include "engine/scene/GameObject.h"

namespace jiffy {

BadgeView::BadgeView(const SceneContentLoader& content) {
    if (eng::GameObject* c = Require(content, "BadgeView", kContainerPath)) c->SetActive(true);
    eng::GameObject* badge = Require(content, "BadgeView", kPath);
    handle = VisibilityHandle(badge);
    gauge_ = badge;
}

}  // namespace jiffy

/*
 * Moves a card between the carousel's poses by blending position, scale, tilt and shade. Play
 * picks the start and end pose for a role and resets the clock; Update then advances the blend
 * until the clock reaches `seconds`. Both go through Apply, which records the shown pose so that
 * an interrupted outgoing move can pick up from it.
 */
#include "ui/screens/CarouselCard.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

void CarouselCard::Fields(eng::FieldList<CarouselCard>& f) {
    f("seconds", &CarouselCard::seconds)("name", &CarouselCard::name)("face", &CarouselCard::face)(
        "emblem", &CarouselCard::emblem)("band", &CarouselCard::band)("ribbon", &CarouselCard::ribbon)(
        "focus", &CarouselCard::focus);
}

void CarouselCard::Awake() {
    group_ = Object().GetComponent<eng::CanvasGroup>();
    if (!group_) group_ = &Object().AddComponent<eng::CanvasGroup>();
}

// The two incoming roles share the default with Centre, since their moves end there.
CarouselCard::Pose CarouselCard::End(Role role) {
    switch (role) {
        case Role::ToLeft:
            return {-kSideX, kSideScale, kSideTilt, kSideShade};
        case Role::ToRight:
            return {kSideX, kSideScale, -kSideTilt, kSideShade};
        default:
            return {0, 1, 0, 1};
    }
}

void CarouselCard::Play(Role role, bool force) {
    // role_ starts as Centre, so played_ is what lets a first Play(Centre) through.
    if (!force && played_ && role == role_) return;
    role_ = role;
    played_ = true;
    to_ = End(role);
    switch (role) {
        case Role::FromLeft:
            from_ = End(Role::ToLeft);
            break;
        case Role::FromRight:
            from_ = End(Role::ToRight);
            break;
        case Role::Centre:
            from_ = to_;
            break;
        default:
            // Moving() compares elapsed_ with seconds, so this has to run before elapsed_ is reset
            // below.
            from_ = Moving() ? now_ : End(Role::Centre);
            break;
    }
    // A full clock makes Moving() false, so Centre snaps into place without motion.
    elapsed_ = role == Role::Centre ? seconds : 0;
    if (eng::GameObject* f = focus.Get()) f->SetActive(role == Role::Centre);
    Apply(role == Role::Centre ? to_ : from_);
}

void CarouselCard::SetVisible(bool visible) {
    // Alpha hides the card without deactivating it; before Awake there is no group and the call
    // does nothing.
    if (eng::CanvasGroup* g = group_.Get()) g->alpha = visible ? 1.0f : 0.0f;
}

void CarouselCard::Update() {
    if (!Moving()) return;
    elapsed_ = std::min(seconds, elapsed_ + GetWorld().GetTime().deltaTime);
    const float t = seconds > 0 ? elapsed_ / seconds : 1.0f;
    // Halfway, t = 0.5 gives e = 0.875, so a ToLeft move from the centre already stands at x =
    // -560.
    const float e = 1 - std::pow(1 - t, 3.0f);  // ease out: quick start, soft landing
    Apply({from_.x + (to_.x - from_.x) * e, from_.scale + (to_.scale - from_.scale) * e,
           from_.tilt + (to_.tilt - from_.tilt) * e, from_.shade + (to_.shade - from_.shade) * e});
}

void CarouselCard::Apply(const Pose& p) {
    now_ = p;
    if (auto* rect = Object().GetComponent<eng::RectTransform>()) rect->anchoredPosition.x = p.x;
    GetTransform().SetLocalScale({p.scale, p.scale, 1});
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(p.tilt), glm::vec3(0, 0, 1)));
    const glm::vec4 shade{p.shade, p.shade, p.shade, 1};
    for (eng::Image* img : {face.Get(), emblem.Get()})
        if (img) img->color = shade;
}

JIFFY_COMPONENT(CarouselCard)

}  // namespace jiffy

/*
 * Colours a graphic by the state of a menu button target, which Apply reads afresh on each call.
 */
#include "stages/sort/StatusTint.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

JIFFY_COMPONENT(StatusTintA)
JIFFY_COMPONENT(StatusTintB)

glm::vec4 StatusTint::TintFor(const MenuButtonTarget* t) {
    // Disabled wins over shown, so yellow means enabled but not shown.
    if (!t || !t->inputEnabled) return kGrey;
    return t->shown ? kWhite : kYellow;
}

void StatusTint::Apply() {
    if (eng::Graphic* g = graphic.Get()) g->color = TintFor(target.Get());
}

void StatusTintA::Start() {
    graphic = Object().GetComponent<eng::Graphic>();
}

// Unlike StatusTintA, this one also takes its target from its own object.
void StatusTintB::Start() {
    graphic = Object().GetComponent<eng::Graphic>();
    target = Object().GetComponent<MenuButtonTarget>();
}

}  // namespace jiffy

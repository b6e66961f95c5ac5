/*
 * Awake asks for Standing, and from then on Update does the work: it first passes pending state
 * changes to Enter, then handles whichever state is current.
 */
#include "stages/course/TimedColliderProp.h"

#include "core/app/GameManager.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/course/CourseNames.h"

namespace jiffy {

JIFFY_COMPONENT(TimedColliderProp)

void TimedColliderProp::Fields(eng::FieldList<TimedColliderProp>& f) {
    f("countdown", &TimedColliderProp::Countdown);
}

void TimedColliderProp::Awake() {
    AnimatedActor::Awake();
    Collider = Object().GetComponent<eng::Collider>();
    States.Request(TimedPropState::Standing);
}

void TimedColliderProp::Enter(TimedPropState s) {
    if (s == TimedPropState::Standing) {
        CrossFade(course::kStandAnim, 0);
        return;
    }
    CrossFade(course::kCollapseAnim, 0.35f);
    // The collider goes off as the collapse begins, not when it ends, so the prop stops being
    // solid while it is still visible.
    if (eng::Collider* c = Collider.Get()) c->SetEnabled(false);
}

void TimedColliderProp::Update() {
    if (GameManager::IsPaused()) return;
    while (States.TryAdvance()) Enter(States.Current());
    if (States.Current() == TimedPropState::Standing) {
        Countdown -= GetWorld().GetTime().deltaTime;
        // This request comes after the loop above, so the collapse starts on the next unpaused
        // Update.
        if (Countdown <= 0) States.Request(TimedPropState::Collapsing);
    } else if (IsAnimationFinished()) {
        GetWorld().Destroy(Object());
    }
}

}  // namespace jiffy

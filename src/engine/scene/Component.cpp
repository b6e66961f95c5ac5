/*
 * Keeps a component's enabled flag in step with its OnEnable and OnDisable calls, and runs its
 * routines through the world's scheduler with the component as their owner. The world is reached
 * through object_, which must be set by then.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TreeOrder.h"
#include "engine/scene/World.h"

namespace eng {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}
World& Component::GetWorld() const {
    return object_->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    TouchTree();
    // Until then only the flag changes, with no callback from here.
    if (!awoken_ || !object_->ActiveInHierarchy()) return;
    // enabledCalled_ is set before the callback, so a SetEnabled(false) inside OnEnable still gets
    // its OnDisable.
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
        if (!started_) GetWorld().QueueStart(*this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // enabled_ is not asked: a disabled component on an active object can still start routines.
    if (destroying_ || !object_->ActiveInHierarchy()) return {};
    return RoutineHandle(GetWorld().Routines().Start(this, std::move(routine)));
}

void Component::StopRoutine(RoutineHandle& handle) {
    GetWorld().Routines().Stop(handle.Lock());
    handle.Clear();
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAllOf(this);
}

}  // namespace eng

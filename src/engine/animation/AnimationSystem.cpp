/*
 * Keeps the enabled animators of one world in a list and steps them one after another when Animate
 * runs. The list may change while it is being walked, so a removal during stepping leaves a null
 * slot that is swept out at the end.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace eng {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    world_.AddSystem(this);
    world_.SetService<AnimationSystem>(this);
}

AnimationSystem::~AnimationSystem() {
    // An animator that outlives the system must not call Remove on it later, so its back pointer
    // is cleared here.
    for (Animator* a : animators_) {
        if (a) a->system_ = nullptr;
    }
    world_.RemoveService(this);
    world_.RemoveSystem(this);
}

void AnimationSystem::Add(Animator& a) {
    if (std::find(animators_.begin(), animators_.end(), &a) == animators_.end()) animators_.push_back(&a);
}

void AnimationSystem::Remove(Animator& a) {
    auto it = std::find(animators_.begin(), animators_.end(), &a);
    if (it == animators_.end()) return;
    // Erasing in mid-loop would move later animators down a slot, and the index loop would skip
    // one.
    if (stepping_) {
        *it = nullptr;
    } else {
        animators_.erase(it);
    }
}

void AnimationSystem::Animate(float dt, float unscaledDt) {
    stepping_ = true;
    // Index loop: event listeners and behaviours may enable further animators, which join next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt);
    }
    stepping_ = false;
    std::erase(animators_, nullptr);
}

}  // namespace eng

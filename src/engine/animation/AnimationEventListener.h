#pragma once
// Implemented by a component that wants the clip events of the animator on its own object. Every such
// component of the object hears every event and picks the names it handles.
#include "engine/animation/AnimationClip.h"

namespace eng {

class Animator;

class AnimationEventListener {
public:
    virtual ~AnimationEventListener() = default;
    virtual void OnAnimationEvent(Animator& animator, const AnimationEvent& event) = 0;
};

}  // namespace eng

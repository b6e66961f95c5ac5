#pragma once
// Three listeners for animation clip events that put a small effect on their object: a footfall's
// dust (A), a spark (B) and a glow (C). The footfall event ("Step") calls them; the clip's other
// events (its footsteps' sounds) pass them by.
#include "engine/animation/AnimationEventListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class AnimEventEffectA : public eng::Component, public eng::AnimationEventListener {
public:
    static void Fields(eng::FieldList<AnimEventEffectA>&) {}
    void OnAnimationEvent(eng::Animator& animator, const eng::AnimationEvent& event) override;
};

class AnimEventEffectB : public eng::Component, public eng::AnimationEventListener {
public:
    static void Fields(eng::FieldList<AnimEventEffectB>&) {}
    void OnAnimationEvent(eng::Animator& animator, const eng::AnimationEvent& event) override;
};

class AnimEventEffectC : public eng::Component, public eng::AnimationEventListener {
public:
    static void Fields(eng::FieldList<AnimEventEffectC>&) {}
    void OnAnimationEvent(eng::Animator& animator, const eng::AnimationEvent& event) override;
};

}  // namespace jiffy

#pragma once
// Plays the sound that an animation clip's event names: clip events called "PlaySound" carry the
// sound's name as their text, so that footsteps and the like sound exactly on their frame.
#include <string_view>

#include "engine/animation/AnimationEventListener.h"
#include "engine/scene/Component.h"

namespace jiffy {

class AnimationEventSoundRelay : public eng::Component, public eng::AnimationEventListener {
public:
    static constexpr std::string_view kEventName = "PlaySound";

    void PlaySound(std::string_view name);
    void OnAnimationEvent(eng::Animator& animator, const eng::AnimationEvent& event) override;
};

}  // namespace jiffy

/*
 * Passes the text of matching animator events to the audio manager as a sound name; other events
 * are ignored, and without an audio manager nothing plays.
 */
#include "stages/actors/AnimationEventSoundRelay.h"

#include "core/audio/AudioManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace jiffy {

JIFFY_COMPONENT(AnimationEventSoundRelay)

void AnimationEventSoundRelay::PlaySound(std::string_view name) {
    if (AudioManager::Exists()) AudioManager::Instance()->PlaySfx(name);
}

void AnimationEventSoundRelay::OnAnimationEvent(eng::Animator&, const eng::AnimationEvent& event) {
    if (event.name == kEventName) PlaySound(event.stringParameter);
}

}  // namespace jiffy

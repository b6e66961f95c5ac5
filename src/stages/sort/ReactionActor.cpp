/*
 * Plays the figure's reactions through a state machine. Awake requests the greeting and other code
 * calls Request; either way the cue, animation and effect start in Enter at the next unpaused
 * Update.
 */
#include "stages/sort/ReactionActor.h"

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/actors/StageEffects.h"

namespace jiffy {

JIFFY_COMPONENT(ReactionActorA)
JIFFY_COMPONENT(ReactionActorB)

void ReactionActor::Awake() {
    AnimatedActor::Awake();
    states_.Request(ReactionState::Start);
}

void ReactionActor::Update() {
    if (GameManager::IsPaused()) return;
    while (states_.TryAdvance()) Enter(states_.Current());
}

void ReactionActor::Enter(ReactionState s) {
    switch (s) {
        case ReactionState::Start:
            GameManager::PlaySfx(kStartCue);
            CrossFade(kStartAnimation, kFadeSeconds);
            RemoveEffect();
            SpawnEffect(kStartEffect, 2.2f);
            break;
        case ReactionState::Solved:
            RemoveEffect();
            GameManager::PlaySfx(kSolvedCue);
            CrossFade(kSolvedAnimation, kFadeSeconds);
            SpawnEffect(kSolvedEffect, 2.2f);
            break;
        case ReactionState::Stuck:
            // A figure without a stuck reaction still moves to the Stuck state, but keeps its
            // current animation and effect.
            if (!HasStuck()) break;
            RemoveEffect();
            GameManager::PlaySfx(kStuckCue);
            CrossFade(kStuckAnimation, kFadeSeconds);
            SpawnEffect(kStuckEffect, 2.6f);
            break;
    }
}

void ReactionActor::RemoveEffect() {
    GameObjectUtil::SafeDestroy(Effect);
}

void ReactionActor::SpawnEffect(const char* name, float up) {
    const glm::vec3 at = GetTransform().Position() + glm::vec3(0, up, 0);
    // The handle is kept so that RemoveEffect can destroy this effect before the next reaction
    // spawns its own.
    Effect = StageEffects::SpawnAt(name, at);
    // The effect is put on the figure's layer, children included, so the two are treated alike
    // wherever layers matter.
    if (eng::GameObject* e = Effect.Get()) e->SetLayerRecursively(Object().Layer());
}

}  // namespace jiffy

/*
 * Steers a piece by rewriting its rigidbody's velocity each frame, finding the spawner afresh
 * through GameManager and the stage builder, so a piece with no spawner to chase is held still.
 */
#include "stages/burst/HomingScatterPiece.h"

#include "core/app/GameManager.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "stages/burst/ButtonBurstSpawner.h"
#include "stages/burst/PrefabListStageBuilder.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(HomingScatterPiece)

void HomingScatterPiece::Fields(eng::FieldList<HomingScatterPiece>& f) {
    f("offset", &HomingScatterPiece::Unused)("speed", &HomingScatterPiece::Speed);
}

void HomingScatterPiece::Start() {
    AnimatedActor::Awake();
    Body = Object().GetComponent<eng::Rigidbody>();
    Play(walkers::kWalkAnim);
}

void HomingScatterPiece::Update() {
    Home();
}

void HomingScatterPiece::Home() {
    const PrefabListStageBuilder* b =
        GameManager::Exists() ? GameManager::Instance()->PrefabListBuilder.Get() : nullptr;
    const ButtonBurstSpawner* spawner = b ? b->Spawner.Get() : nullptr;
    eng::Rigidbody* body = Body.Get();
    if (!body) return;
    glm::vec3 direction{0};
    if (spawner) {
        const glm::vec3 d = spawner->GetTransform().Position() - GetTransform().Position();
        // Within 0.00001 units the direction stays zero: this avoids dividing by a zero length and
        // stops the piece on the spawner.
        if (glm::length(d) > 0.00001f) direction = d / glm::length(d);
    }
    // The vertical speed is overwritten too, so the piece also follows height differences.
    body->SetVelocity(direction * Speed);
}

}  // namespace jiffy

/*
 * Slides its object over the ground plane while direction inputs are held, and spawns a spiral of
 * pieces around it on a button press. Update bursts before it moves, so the pieces are centred on
 * the position from before this frame's step.
 */
#include "stages/burst/ButtonBurstSpawner.h"

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/input/PlayerInputState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/burst/PrefabListStageBuilder.h"
#include "stages/walkers/DebrisBurstSpawner.h"

namespace jiffy {

JIFFY_COMPONENT(ButtonBurstSpawner)

void ButtonBurstSpawner::Update() {
    const PlayerInputState* in = GameManager::GetInputFrame();
    if (in) {
        for (int bit : {4, 5, 6, 7, 24, 25}) {
            if (in->IsPressed(bit)) {
                Burst(kBurstCount);
                // Several buttons pressed in the same frame still give one burst.
                break;
            }
        }
    }
    Move(GetWorld().GetTime().deltaTime);
}

void ButtonBurstSpawner::Move(float dt) {
    const PlayerInputState* in = GameManager::GetInputFrame();
    if (!in) return;
    // With opposite directions held, bits 1 and 9 win over 0 and 8, and on the other axis 3 and 11
    // win over 2 and 10. The axes add up, so a diagonal covers about 1.41 times kSpeed.
    const float v = in->IsHeld(1) || in->IsHeld(9) ? -1.0f : in->IsHeld(0) || in->IsHeld(8) ? 1.0f : 0.0f;
    const float h = in->IsHeld(3) || in->IsHeld(11) ? 1.0f : in->IsHeld(2) || in->IsHeld(10) ? -1.0f : 0.0f;
    if (v == 0 && h == 0) return;
    eng::Transform& t = GetTransform();
    t.SetPosition(t.Position() + glm::vec3(h * kSpeed * dt, 0, v * kSpeed * dt));
}

// The piece prefab comes from the builder in the game manager's slot; without it nothing is
// spawned. Pieces become siblings of this object, so they do not move along with it.
void ButtonBurstSpawner::Burst(int count) {
    const PrefabListStageBuilder* b =
        GameManager::Exists() ? GameManager::Instance()->PrefabListBuilder.Get() : nullptr;
    const eng::Prefab* piece = b ? b->PiecePrefab() : nullptr;
    eng::GameObject* parent = Object().Parent();
    if (!piece) return;
    const glm::vec3 centre = GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        eng::GameObject* p = GameObjectUtil::Spawn(piece, parent);
        if (!p) continue;
        const glm::vec2 o = DebrisBurstSpawner::SpiralOffset(i, kSpiral);
        p->GetTransform().SetPosition(centre + glm::vec3(o.x, 0, o.y));
    }
}

}  // namespace jiffy

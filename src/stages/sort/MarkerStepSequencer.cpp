/*
 * Walks a marker across the gaps between two columns as a small state machine. Begin works out the
 * first gap, the last gap and the direction, then requests SpawnStep. Update spawns a piece, waits
 * for its animation, destroys it and either moves on one gap or requests Done, which destroys the
 * sequencer's object.
 */
#include "stages/sort/MarkerStepSequencer.h"

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/sort/BarGauge.h"
#include "stages/sort/MarkerPiece.h"
#include "stages/sort/SlotIcon.h"
#include "stages/sort/SlotIconRow.h"
#include "stages/sort/SortStageBuilderA.h"

namespace jiffy {

JIFFY_COMPONENT(MarkerStepSequencer)

SortStageBuilderA* MarkerStepSequencer::GetBuilder() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm ? gm->SortBuilderA.Get() : nullptr;
}

void MarkerStepSequencer::Begin(int value, int unitColour, int fromIndex, int toIndex) {
    amount = value;
    colour = unitColour;
    from = fromIndex;
    to = toIndex;
    // Gap i lies between columns i and i + 1, so a backward trip starts one below its column. From
    // 1 to 4 the gaps are 1, 2, 3; from 4 to 1 they are 3, 2, 1.
    currentStep = from >= to ? from - 1 : from;
    lastStep = from >= to ? to : to - 1;
    forward = from < to;
    states_.Request(MarkerStepState::SpawnStep);
}

MarkerPiece* MarkerStepSequencer::SpawnStep(int step, int unitColour, bool isForward) {
    SortStageBuilderA* b = GetBuilder();
    SlotIconRow* row = b ? b->IconRow.Get() : nullptr;
    SlotIcon* icon = row ? row->Get(step) : nullptr;
    eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    // Without an icon there is no anchor to spawn under; the null result makes Update skip this
    // gap.
    if (!icon || !assets) return nullptr;
    std::string error;
    std::shared_ptr<const eng::Prefab> prefab = assets->TryLoad<eng::Prefab>(piecePrefab, error);
    if (!prefab) {
        eng::Log::Error("MarkerStepSequencer: piece prefab {} did not load: {}", piecePrefab, error);
        return nullptr;
    }
    eng::GameObject* spawned = GameObjectUtil::Spawn(prefab.get(), icon->Anchor());
    MarkerPiece* p = spawned ? spawned->GetComponent<MarkerPiece>() : nullptr;
    if (!p) return nullptr;
    p->Play(isForward ? MarkerPiece::kForward : MarkerPiece::kBackward);
    if (eng::Graphic* g = p->graphic.Get()) g->color = BarGauge::PaletteColour(unitColour);
    return p;
}

void MarkerStepSequencer::Update() {
    if (GameManager::IsPaused()) return;
    while (states_.TryAdvance()) {
        switch (states_.Current()) {
            case MarkerStepState::SpawnStep:
                piece = SpawnStep(currentStep, colour, forward);
                // Requested inside the loop, so the same Update goes on to WaitStep after
                // spawning.
                states_.Request(MarkerStepState::WaitStep);
                break;
            case MarkerStepState::Done:
                GetWorld().Destroy(Object());
                return;
            default:
                break;
        }
    }
    if (states_.Current() != MarkerStepState::WaitStep) return;
    // A piece that never spawned (no icon for that gap) counts as finished, so the marker moves on.
    MarkerPiece* p = piece.Get();
    if (p && !p->IsAnimationFinished()) return;
    if (p) GetWorld().Destroy(p->Object());
    // Cleared so that a following gap which spawns nothing is not judged by the old piece.
    piece = nullptr;
    if (currentStep == lastStep) {
        states_.Request(MarkerStepState::Done);
    } else {
        currentStep += forward ? 1 : -1;
        // Picked up by the next Update, so the next piece appears after this one has been given up
        // for destruction.
        states_.Request(MarkerStepState::SpawnStep);
    }
}

}  // namespace jiffy

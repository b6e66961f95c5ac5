/*
 * Runs the burst stage from loading to leaving as one coroutine. OnBuilderStart loads the piece
 * prefab, then RunBurst spawns the stage, finds the spawner in it and loops once a frame until
 * GameManager's cleared or failed flag is up. After that it shows a banner and either offers the
 * retry panel or advances the run. The Spawner handle filled here is what the homing pieces steer
 * by, reached through the slot that SetSlot fills in GameManager.
 */
#include "stages/burst/PrefabListStageBuilder.h"

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/app/PauseController.h"
#include "core/audio/AudioManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/burst/ButtonBurstSpawner.h"
#include "stages/walkers/WalkerNames.h"
#include "ui/views/ChildPanelSpawner.h"
#include "ui/views/PopupScreenB.h"
#include "ui/views/PopupScreenC.h"

namespace jiffy {

JIFFY_COMPONENT(PrefabListStageBuilder)

void PrefabListStageBuilder::Fields(eng::FieldList<PrefabListStageBuilder>& f) {
    BaseFields(f);
    f("piecePrefab", &PrefabListStageBuilder::piecePrefab)("countLabel", &PrefabListStageBuilder::CountLabel);
}

StageBuilderSettings PrefabListStageBuilder::Settings() const {
    StageBuilderSettings s;
    s.stageKind = 0;
    s.skyboxIndex = 1;
    s.fog = StageFog::StageFog;
    s.resetStageState = false;
    s.cameraMode = kStageCameraOverhead;
    s.spawnByStageIndex = true;
    s.controlAndPause = false;  // the control flag and the pause request are left alone
    return s;
}

void PrefabListStageBuilder::SetSlot(GameManager& gm, bool filled) {
    gm.PrefabListBuilder = filled ? this : nullptr;
}

void PrefabListStageBuilder::OnBuilderStart() {
    eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    std::string error;
    // The shared pointer is kept in a member because PiecePrefab() hands out a bare pointer, which
    // must stay valid while the builder lives.
    piece_ = assets && !piecePrefab.empty() ? assets->TryLoad<eng::Prefab>(piecePrefab, error) : nullptr;
    if (!piece_) eng::Log::Error("PrefabListStageBuilder: piece prefab \"{}\": {}", piecePrefab, error);
}

void PrefabListStageBuilder::OnDestroy() {
    StageBuilder::OnDestroy();
}

void PrefabListStageBuilder::RefreshCount() {
    eng::Text* label = CountLabel.Get();
    const eng::GameObject* root = StageInstance.Get();
    // Before the stage is spawned, or with no label set, there is nothing to count. The count
    // covers direct children of the stage root, not deeper descendants.
    if (!label || !root) return;
    label->literal = true;
    label->SetText(fmt::format(kCountFormat, root->Children().size()));
}

eng::Routine PrefabListStageBuilder::RunBurst() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (AudioManager::Exists()) AudioManager::Instance()->StopMusic();
    co_await eng::NextFrame{};

    if (stagePrefabs.empty()) {
        eng::Log::Error("PrefabListStageBuilder: no stage prefab to spawn");
        co_return;
    }
    // An index outside the list falls back to the first prefab: with two prefabs, StageIndex 1
    // picks the second, while 2 or -1 picks the first. The empty list was ruled out above, so
    // index 0 exists.
    const size_t index =
        gm && gm->StageIndex >= 0 && static_cast<size_t>(gm->StageIndex) < stagePrefabs.size()
            ? static_cast<size_t>(gm->StageIndex)
            : 0;
    eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    std::string error;
    std::shared_ptr<const eng::Prefab> prefab =
        assets ? assets->TryLoad<eng::Prefab>(stagePrefabs[index], error) : nullptr;
    if (!prefab) {
        eng::Log::Error("PrefabListStageBuilder: stage prefab \"{}\" did not load: {}", stagePrefabs[index],
                        error);
        co_return;
    }
    eng::GameObject* parent = GameManager::GetEffectRoot();
    StageInstance = GameObjectUtil::Spawn(prefab.get(), parent ? parent : &Object());
    StageObjects = GameObjectUtil::CollectChildren(StageInstance.Get());
    FrameStageCamera();
    // The search runs over StageObjects, so it has to follow CollectChildren. A missing spawner is
    // logged but does not end the stage.
    eng::GameObject* spawner = GameObjectUtil::FindByName(StageObjects, std::string(walkers::kRayLayerBName));
    Spawner = spawner ? spawner->GetComponent<ButtonBurstSpawner>() : nullptr;
    if (!Spawner)
        eng::Log::Error("PrefabListStageBuilder: the stage has no spawner (an object named \"{}\")",
                        walkers::kRayLayerBName);
    GameServices::FadeIn(kFadeSeconds);
    PauseController* pause = GameServices::GetPauseController();
    if (pause) pause->SetPauseAllowed(true);

    for (;;) {
        if (Ended) co_return;
        // While time stands still the count, the HUD and the outcome are left alone, so a flag
        // raised meanwhile takes effect once time runs again.
        if (GetWorld().GetTime().timeScale == 0.0f) {
            co_await eng::NextFrame{};
            continue;
        }
        RefreshCount();
        const bool decided = gm && (gm->StageCleared || gm->StageFailed);
        // A stage decided during the fade-in goes on looping until the fade has settled. Leaving
        // by this break also proves gm is not null, which the code below relies on.
        if (GameServices::IsFadeSettled() && decided) break;
        RefreshHud();
        co_await eng::NextFrame{};
    }

    if (pause) pause->SetPauseAllowed(false);
    Ended = true;
    RefreshHud();
    // Read once, so the banner and the later branch agree. If both flags are up, cleared wins.
    const bool cleared = gm->StageCleared;
    if (cleared) {
        // One banner is created, so one of the two waits below falls straight through. Each wait
        // also ends when its handle goes null.
        ClearBanner = PopupScreenC::Create();
    } else {
        FailBanner = PopupScreenB::Create();
    }
    while (ClearBanner && !ClearBanner->done) co_await eng::NextFrame{};
    while (FailBanner && !FailBanner->done) co_await eng::NextFrame{};
    if (!cleared) {
        RetryPanel = ChildPanelSpawner::Create();
        while (RetryPanel && !RetryPanel->done) co_await eng::NextFrame{};
        const ChildPanelSpawner* panel = RetryPanel.Get();
        // If the panel is gone before it can be asked, choice 1 is passed on.
        GameServices::LeaveStage(panel ? panel->choice : 1);
        co_return;
    }
    if (AudioManager::Exists()) AudioManager::Instance()->FadeOutMusic(kFadeSeconds);
    // Waits as long as the music fade lasts before moving on.
    co_await eng::Seconds{kFadeSeconds};
    GameServices::AdvanceRunOrFinish();
}

}  // namespace jiffy

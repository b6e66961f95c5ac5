/*
 * Runs a stage from its start to its exit. Start prepares the look and the state, then hands over
 * to the RunStage coroutine, which spawns the stage and waits frame by frame for StageCleared or
 * StageFailed on the game manager. Those two flags are the only way an actor's result reaches the
 * routine, which then goes through the banners to the retry choice or the next stage. The virtual
 * steps are called at fixed points on this path, and OnDestroy undoes what Start set globally.
 */
#include "stages/builders/StageBuilder.h"

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/app/PauseController.h"
#include "core/audio/AudioManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/builders/StageCameraRig.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/views/ChildPanelSpawner.h"
#include "ui/views/PopupScreenB.h"
#include "ui/views/PopupScreenC.h"
#include "ui/views/PopupScreenD.h"
#include "ui/views/ProgressHudView.h"

namespace jiffy {
namespace {

GameManager* Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}

// A popup that was never created or no longer exists counts as finished, so the wait on the banner
// that was not chosen ends at once.
template <typename T>
bool Running(const eng::Handle<T>& popup) {
    const T* p = popup.Get();
    return p && !p->done;
}

}  // namespace

void StageBuilder::Awake() {
    // The stage's scene is swapped in a frame before its start plays the music: reading the track
    // beside that frame spares the start the wait.
    GameManager::PrefetchStageMusic(Settings().stageKind);
}

void StageBuilder::Start() {
    const StageBuilderSettings s = Settings();
    GameManager* gm = Manager();
    if (gm) {
        SetSlot(*gm, true);
        // RunStage reads these flags as the stage's result: one left set from the stage before
        // would end play as soon as the fade-in settles.
        gm->StageCleared = false;
        gm->StageFailed = false;
    }
    if (s.showBackdrop) {
        GameManager::SetBackdropActive(true);
    } else {
        GameManager::ApplySkybox(s.skyboxIndex);
        if (s.fog == StageFog::Enable) GameManager::EnableFog();
        if (s.fog == StageFog::StageFog) GameManager::ApplyStageFog();
    }
    if (gm && s.resetStageState) gm->ResetStageState();
    StageObjects.clear();
    GameServices::SetupStageCamera(GetWorld(), s.cameraMode);
    OnBuilderStart();
    StartRoutine(CreateRoutine());
}

// During play RunStage refreshes the HUD itself; once Ended is set its loop is over, and this
// takes on the refresh while the popups run.
void StageBuilder::Update() {
    if (Ended) RefreshHud();
}

void StageBuilder::RefreshHud() {
    UiViewRoot* ui = GameServices::GetUiRoot();
    if (ProgressHudView* hud = ui && ui->Bound() ? ui->StageHud() : nullptr) hud->Refresh();
}

void StageBuilder::OnDestroy() {
    const StageBuilderSettings s = Settings();
    // The stage instance normally hangs under the effect root, so this removes it together with
    // the effects.
    GameObjectUtil::DestroyChildren(GameManager::GetEffectRoot());
    GameObjectUtil::DestroyChildren(GameManager::GetOverlayRoot());
    if (s.showBackdrop) {
        GameManager::SetBackdropActive(false);
    } else {
        GameManager::ApplySkybox(0);
        GameManager::EnableFog();
    }
    if (GameManager* gm = Manager()) {
        SetSlot(*gm, false);
        if (s.controlAndPause) gm->ControlEnabled = false;
    }
    if (PauseController* p = s.controlAndPause ? GameServices::GetPauseController() : nullptr)
        p->RequestPause(false);
}

eng::GameObject* StageBuilder::FindStageChild(const std::string& name, const char* what) const {
    if (eng::GameObject* o = GameObjectUtil::FindByName(StageObjects, name)) return o;
    eng::Log::Error("{}: the stage has no {} (an object named \"{}\")", TypeName(), what, name);
    return nullptr;
}

void StageBuilder::SpawnStage() {
    const StageBuilderSettings s = Settings();
    GameManager* gm = Manager();
    size_t index = 0;
    // With three prefabs, StageIndex 2 picks the third, while 3 or -1 falls back to the first.
    if (s.spawnByStageIndex && gm && gm->StageIndex >= 0 &&
        static_cast<size_t>(gm->StageIndex) < stagePrefabs.size())
        index = static_cast<size_t>(gm->StageIndex);
    if (stagePrefabs.empty()) {
        eng::Log::Error("{}: no stage prefab to spawn", TypeName());
        return;
    }
    eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    std::string error;
    std::shared_ptr<const eng::Prefab> prefab =
        assets ? assets->TryLoad<eng::Prefab>(stagePrefabs[index], error) : nullptr;
    if (!prefab) {
        eng::Log::Error("{}: stage prefab \"{}\" did not load: {}", TypeName(), stagePrefabs[index], error);
        return;
    }
    // Without an effect root the stage hangs under the builder's own object.
    eng::GameObject* parent = GameManager::GetEffectRoot();
    StageInstance = GameObjectUtil::Spawn(prefab.get(), parent ? parent : &Object());
    // FindStageChild searches this list, so it finds nothing before this point. The pointers are
    // plain ones and do not notice when an object is destroyed.
    StageObjects = GameObjectUtil::CollectChildren(StageInstance.Get());
    FrameStageCamera();
}

// The order matters: the rig has to come last, or the baseline would overwrite the stage's own
// framing.
void StageBuilder::FrameStageCamera() {
    // The stage's camera comes with its prefab: the kind's baseline goes on it once it stands, and
    // the stage's own rig frames the setting from there.
    GameServices::SetupStageCamera(GetWorld(), Settings().cameraMode);
    StageCameraRig::ApplyAll(StageInstance.Get());
}

eng::Routine StageBuilder::RunStage() {
    const StageBuilderSettings s = Settings();
    GameManager* gm = Manager();
    // Music: a retry, or the next stage of the same kind, keeps it running.
    if (!GameManager::IsStageMusicPlaying(s.stageKind)) {
        if (AudioManager::Exists()) AudioManager::Instance()->StopMusic();
        GameManager::PlayStageMusic(s.stageKind);
    }
    co_await eng::NextFrame{};

    SpawnStage();
    // Called even when SpawnStage returned early. StageInstance and StageObjects are then empty,
    // and an override has to cope with that.
    OnStageSpawned();
    if (s.playNextFrame) co_await eng::NextFrame{};

    PauseController* pause = GameServices::GetPauseController();
    if (s.controlAndPause && gm) {
        gm->ControlEnabled = true;
        gm->StageTime = 0;
    }
    GameServices::FadeIn(kFadeSeconds);
    if (s.controlAndPause && pause) {
        pause->SetPauseAllowed(true);
        pause->MenuAllowed = true;
    }
    OnPlayBegun();

    // Play: ends once the fade-in is over and an actor has decided the stage.
    for (;;) {
        if (Ended) co_return;
        // While time stands still neither PlayFrame nor the test for the end runs; a result set
        // meanwhile is picked up once time moves again.
        if (GetWorld().GetTime().timeScale == 0.0f) {
            co_await eng::NextFrame{};
            continue;
        }
        const bool decided = gm && (gm->StageCleared || gm->StageFailed);
        PlayFrame(GameServices::IsFadeSettled(), decided);
        // A result that falls during the fade-in is not lost: the flags stay set, and play goes on
        // until the fade has settled.
        if (!GameServices::IsFadeSettled() || !decided) {
            RefreshHud();
            co_await eng::NextFrame{};
            continue;
        }
        break;
    }

    if (pause) pause->SetPauseAllowed(false);
    // Set before OnStageOver, so that step and the HUD already see the stage as ended.
    Ended = true;
    RefreshHud();
    OnStageOver();
    // The loop is left by its break only with a result, and a result needs a manager, so gm is not
    // null from here on. If both flags are set, cleared wins.
    const bool cleared = gm->StageCleared;
    if (cleared) {
        ClearBanner = PopupScreenC::Create();
    } else {
        FailBanner = PopupScreenB::Create();
    }
    while (Running(ClearBanner)) co_await eng::NextFrame{};
    while (Running(FailBanner)) co_await eng::NextFrame{};

    // In other run modes no prompt is created, the handle stays empty and the block below is
    // skipped.
    if (cleared && gm->RunMode == 0) ClearPrompt = PopupScreenD::Create();
    if (ClearPrompt) {
        // The stage's actors freeze behind the prompt; only the builder's destruction lets go.
        if (pause) {
            pause->RequestPause(true);
            pause->MenuAllowed = false;
        }
        while (Running(ClearPrompt)) co_await eng::NextFrame{};
        // The wait also ends when the prompt has gone by itself, so the handle is read again
        // before destroying it.
        if (PopupScreenD* p = ClearPrompt.Get()) GetWorld().Destroy(p->Object());
        ClearPrompt = nullptr;
    }

    if (!cleared) {
        RetryPanel = ChildPanelSpawner::Create();
        while (Running(RetryPanel)) co_await eng::NextFrame{};
        const ChildPanelSpawner* panel = RetryPanel.Get();
        // If the panel is gone before its choice can be read, 1 is passed.
        GameServices::LeaveStage(panel ? panel->choice : 1);
        co_return;
    }
    // Picture, music and wait share the same 0.5 seconds, so the stage is left only after the time
    // given to both fades.
    GameServices::FadeOut(kFadeSeconds);
    if (AudioManager::Exists()) AudioManager::Instance()->FadeOutMusic(kFadeSeconds);
    co_await eng::Seconds{kFadeSeconds};
    OnStageCleared();
    GameServices::AdvanceRunOrFinish();
}

}  // namespace jiffy

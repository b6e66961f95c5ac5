/*
 * Runs the boot screen as one routine that lasts until done_ is set. On each unpaused frame
 * UpdateState enters the requested states and does their one-time work, then CheckState polls the
 * current state for whatever it waits on and requests the next one. Both work on states_, so a
 * state requested by CheckState is entered on the following unpaused frame. LoadError is visited
 * only when the load reports an error; the other ways lead straight to Finish.
 */
#include "core/flow/BootSceneController.h"

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/app/GameSaveRules.h"
#include "core/audio/AudioManager.h"
#include "core/flow/BootSceneStarter.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageWindow.h"

namespace jiffy {

eng::Routine BootSceneController::BootSceneRoutine() {
    states_.Request(BootState::Settings);
    while (!done_) {
        StepRenderWarmup(GetWorld(), kWarmupFrameBudgetMs);
        // A time scale of 0 holds the states still, while the warm-up above goes on.
        if (GetWorld().GetTime().timeScale != 0) {
            UpdateState();
            CheckState();
        }
        co_await eng::NextFrame{};
    }
}

void BootSceneController::ApplyAudioSettings() {
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!gm || !db || !AudioManager::Exists()) return;
    AudioManager* audio = AudioManager::Instance(gm->GetWorld());
    gm->GetSettingsData().Apply(db->uiConfig.volumeCurve, [audio](int channel, float level) {
        if (channel == 0)
            audio->SetVolumeA(level);  // music
        else
            audio->SetVolumeC(level);  // effects
    });
}

MessageWindow* BootSceneController::Window() const {
    eng::GameObject* w = window_.Get();
    return w ? w->GetComponent<MessageWindow>() : nullptr;
}

void BootSceneController::UpdateState() {
    // Loops because a case may request the next state itself: Settings requests Loading, and both
    // are entered in the same frame.
    while (states_.TryAdvance()) {
        GameManager* gm = GameManager::Get();
        switch (states_.Current()) {
            case BootState::Settings:
                ApplyAudioSettings();
                if (gm && GameManager::GetGameDatabase())
                    gm->GetSaveData().ResetCardPartsToDefaults(
                        GameSaveRules(*GameManager::GetGameDatabase()));
                states_.Request(BootState::Loading);
                break;
            case BootState::Loading:
                // Without a save file the loop goes on to Finish at once, so CheckState never
                // polls a load that was not started.
                if (GameManager::SaveFileExists())
                    GameManager::LoadSave();
                else
                    states_.Request(BootState::Finish);
                break;
            case BootState::LoadError:
                if (MessageWindow* w = CreateMessageWindow()) {
                    window_ = &w->Object();
                    w->ShowText(GameManager::Localize(kLoadErrorKey));
                }
                break;
            case BootState::Finish:
                // Saving is switched on only here, after the load has ended and any error message
                // is closed.
                GameManager::SetSavingEnabled(true);
                ApplyAudioSettings();
                GameManager::ApplyDisplaySettings();
                if (UiViewRoot* ui = GameManager::GetUiRoot()) ui->OnSaveLoaded();
                RequestScene(SceneId::Title);
                done_ = true;
                break;
            default:
                break;
        }
    }
}

void BootSceneController::CheckState() {
    switch (states_.Current()) {
        case BootState::Loading:
            // The error flag is read only once the load is no longer busy.
            if (GameManager::IsSaveBusy()) return;
            states_.Request(GameManager::HasLoadError() ? BootState::LoadError : BootState::Finish);
            break;
        case BootState::LoadError: {
            MessageWindow* w = Window();
            // A missing window counts as an answered one, so the boot goes on even when no message
            // could be created.
            if (w && !w->done) return;
            eng::GameObject* o = window_.Get();
            if (o) o->GetWorld().Destroy(*o);
            window_ = {};
            states_.Request(BootState::Finish);
            break;
        }
        default:
            break;
    }
}

JIFFY_COMPONENT(BootSceneController)

}  // namespace jiffy

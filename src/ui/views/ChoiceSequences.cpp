// The failed-stage choice: the spawner and its two sequences.
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/audio/SoundNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/views/ChildPanelSpawner.h"
#include "ui/views/MenuListViewB.h"
#include "ui/views/MenuListViewD.h"
#include "ui/views/ScreenSequenceA.h"
#include "ui/views/ScreenSequenceB.h"

namespace jiffy {
namespace {

// With no game manager this counts as a single stage, so Instance() is only called once Exists()
// has said yes.
bool RunMode() {
    return GameManager::Exists() && GameManager::Instance()->RunMode != 0;
}

// A UI root that exists but is not yet bound is reported as null, so callers need one test before
// they reach for its lists.
UiViewRoot* BoundUi() {
    UiViewRoot* ui = GameServices::GetUiRoot();
    return ui && ui->Bound() ? ui : nullptr;
}

}  // namespace

MenuListView* ScreenSequenceA::List() const {
    UiViewRoot* ui = BoundUi();
    return ui ? ui->RunList() : nullptr;
}

MenuListView* ScreenSequenceB::List() const {
    UiViewRoot* ui = BoundUi();
    return ui ? ui->FailedList() : nullptr;
}

void ScreenSequenceA::Update() {
    // A time scale of zero holds the whole sequence, the show request at the end included.
    if (GetWorld().GetTime().timeScale == 0) return;
    MenuListView* list = List();
    // Entry work sits in this loop so that it runs once per state entered; the Choosing state
    // requested on opening can be taken up in the same pass.
    while (states_.TryAdvance()) {
        switch (states_.Current()) {
            case State::Open:
                GameManager::PlaySfx(sound::kUiPopupOpen);
                if (list) list->Open();
                states_.Request(State::Choosing);
                break;
            case State::Fading:
                GameManager::PlaySfx(sound::kUiPopupClose);
                GameServices::FadeOut(kFadeSeconds);
                break;
            default:
                break;
        }
    }
    if (states_.Current() == State::Choosing && list && list->Update()) states_.Request(State::Fading);
    // done waits for the fade to end, so the spawner does not pass the choice on while the screen
    // is still fading.
    if (states_.Current() == State::Fading && !GameServices::IsFading()) {
        done = true;
        states_.Request(State::Finished);
    }
    // Requested on every unpaused frame whatever the state, so the list stays up while the fade
    // runs over it.
    if (list) list->RequestShow();
}

ChildPanelSpawner* ChildPanelSpawner::Create() {
    eng::GameObject* parent = GameServices::GetOverlayRoot();
    // The overlay root's world comes first; without that root the object is made parentless in the
    // game manager's world, and with neither there is no spawner.
    eng::World* world = parent                  ? &parent->GetWorld()
                        : GameManager::Exists() ? &GameManager::Instance()->GetWorld()
                                                : nullptr;
    if (!world) return nullptr;
    return &world->CreateObject(kObjectName, parent).AddComponent<ChildPanelSpawner>();
}

void ChildPanelSpawner::Start() {
    const bool run = RunMode();
    auto& child = GetWorld().CreateObject(run ? kRunChildName : kSingleChildName, &Object());
    // One sequence is made and the other handle stays empty. Update reads the run mode again to
    // pick between them, so the mode must not change in between.
    if (run)
        run_ = &child.AddComponent<ScreenSequenceA>();
    else
        single_ = &child.AddComponent<ScreenSequenceB>();
}

void ChildPanelSpawner::Update() {
    if (done) return;
    const bool run = RunMode();
    // Both handles fit one pointer because ScreenSequenceB derives from ScreenSequenceA.
    ScreenSequenceA* sequence = run ? run_.Get() : single_.Get();
    if (!sequence || !sequence->done) return;
    UiViewRoot* ui = BoundUi();
    // Returning with done still false means the cursor is read on a later frame, once the UI is
    // bound.
    if (!ui) return;
    choice = run ? ui->RunList()->Cursor() : ui->FailedList()->Cursor();
    // Set after choice, so whoever sees done also sees the final index; the test at the top then
    // keeps later cursor moves out of it.
    done = true;
}

JIFFY_COMPONENT(ScreenSequenceA)
JIFFY_COMPONENT(ScreenSequenceB)
JIFFY_COMPONENT(ChildPanelSpawner)

}  // namespace jiffy

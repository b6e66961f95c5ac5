// The three end-of-stage popups share their factory and their sounds; each keeps its own timeline.
#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/audio/SoundNames.h"
#include "core/data/StageDefinitionTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "ui/framework/SharedFontLabel.h"
#include "ui/framework/SharedFontLabelB.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/views/OverlayPopupView.h"
#include "ui/views/PopupScreenB.h"
#include "ui/views/PopupScreenC.h"
#include "ui/views/PopupScreenD.h"
#include "ui/views/PromptPanelView.h"

namespace jiffy {
namespace {

// Creates an object under the overlay root and adds the popup component to it. Without an overlay
// root the object goes into the game manager's world with no parent; with neither, the result is
// null, which callers have to expect.
template <typename T>
T* MakeUnderOverlay(const char* name) {
    eng::GameObject* parent = GameServices::GetOverlayRoot();
    eng::World* world = parent                  ? &parent->GetWorld()
                        : GameManager::Exists() ? &GameManager::Instance()->GetWorld()
                                                : nullptr;
    if (!world) return nullptr;
    auto& o = world->CreateObject(name, parent);
    return &o.AddComponent<T>();
}

bool TimeStopped(const eng::World& world) {
    return world.GetTime().timeScale == 0;
}

}  // namespace

// --- fail popup
PopupScreenB* PopupScreenB::Create() {
    return MakeUnderOverlay<PopupScreenB>(kObjectName);
}

void PopupScreenB::Start() {
    GameManager::PlaySfx(sound::kFailJingle);
    StartRoutine(Run());
}

// Shows one of two notices, depending on the run mode. The request is repeated each frame and does
// not look at done, so the notice stays up after the two seconds for as long as the popup is
// updated.
void PopupScreenB::Update() {
    UiViewRoot* ui = GameServices::GetUiRoot();
    if (!ui || !ui->Bound()) return;
    const bool run = GameManager::Exists() && GameManager::Instance()->RunMode != 0;
    if (run)
        ui->RunFailNotice()->RequestShow();
    else
        ui->FailNotice()->RequestShow();
}

eng::Routine PopupScreenB::Run() {
    co_await eng::Seconds{kSeconds};
    done = true;
}

// --- clear popup
PopupScreenC* PopupScreenC::Create() {
    return MakeUnderOverlay<PopupScreenC>(kObjectName);
}

void PopupScreenC::Start() {
    opened = false;
    // The jingle and the panel's own sound start together.
    GameManager::PlaySfx(sound::kClearJingle);
    GameManager::PlaySfx(sound::kUiPopupOpen);
    StartRoutine(Run());
}

void PopupScreenC::Update() {
    UiViewRoot* ui = GameServices::GetUiRoot();
    if (!ui || !ui->Bound()) return;
    OverlayPopupView* v = ui->ClearPopup();
    v->root.RequestShow();
    // The dimmed root is requested from the first update, the panel and its extras only once Run
    // has set opened. That flag stays set during the closing motion, which would otherwise play on
    // a hidden panel.
    if (opened) {
        v->panel.RequestShow();
        v->ShowExtras();
    }
}

// The timeline runs beside Update: this routine sets the flags and starts the motions, while
// Update keeps the objects visible. From the start, opening falls at 0.36 s, closing at 1.86 s and
// done at 2.36 s.
eng::Routine PopupScreenC::Run() {
    co_await eng::Seconds{kOpenDelay};
    opened = true;
    UiViewRoot* ui = GameServices::GetUiRoot();
    if (ui && ui->Bound()) ui->ClearPopup()->PlayState(0);
    co_await eng::Seconds{kHold};
    if (ui && ui->Bound()) ui->ClearPopup()->PlayState(1);
    co_await eng::Seconds{kClose};
    done = true;
}

// --- stage prompt
PopupScreenD* PopupScreenD::Create() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!db || !gm) return nullptr;
    // Definitions are numbered from 1 and StageIndex from 0, so index 4 looks up stage 5.
    const StageDefinition* def = db->stageDefinitions.Get(gm->CurrentKind, gm->StageIndex + 1);
    if (!def) return nullptr;
    PopupScreenD* p = MakeUnderOverlay<PopupScreenD>(kObjectName);
    // Start takes the name and number from this field, so it has to be set before Start runs.
    if (p) p->stage = def;
    return p;
}

PromptPanelView* PopupScreenD::GetPanel() {
    UiViewRoot* ui = GameServices::GetUiRoot();
    // Null until the interface is bound; the callers check for it on each use.
    return ui && ui->Bound() ? ui->StagePrompt() : nullptr;
}

void PopupScreenD::KeepVisible() {
    if (PromptPanelView* p = GetPanel()) p->root.RequestShow();
}

void PopupScreenD::Start() {
    GameManager::PlaySfx(sound::kUiPopupOpen);
    if (PromptPanelView* p = GetPanel()) {
        p->SetCaption(GameManager::Localize(kCaptionKey));
        if (stage) {
            p->SetName(GameManager::Localize(stage->nameKey));
            p->SetValue(stage->displayNumber);
        } else {
            eng::Log::Error("PopupScreenD: the prompt has no stage to show");
        }
    }
    StartRoutine(Run());
}

void PopupScreenD::Update() {
    // Once confirmed, Run sleeps through the closing time and cannot request the panel, so Update
    // does it. Before that Run makes the request itself, which lets it hide the prompt while time
    // is stopped.
    if (confirmed) KeepVisible();
}

// Polls once a frame until the prompt is confirmed, then plays the closing motion, waits and sets
// done.
eng::Routine PopupScreenD::Run() {
    if (PromptPanelView* p = GetPanel()) p->PlayState(0);
    while (!done) {
        PromptPanelView* p = GetPanel();
        // No request and no input check happen in such a frame, so the prompt is hidden and a
        // press is not taken.
        if (TimeStopped(GetWorld()) || !p) {
            co_await eng::NextFrame{};
            continue;
        }
        if (!p->IsConfirmed()) {
            KeepVisible();
            co_await eng::NextFrame{};
            continue;
        }
        GameManager::PlaySfx(sound::kUiPopupClose);
        // Has to be set before the wait below, since it is what makes Update keep the panel
        // visible.
        confirmed = true;
        KeepVisible();
        p->PlayState(1);
        co_await eng::Seconds{kCloseSeconds};
        done = true;
        // Requests the panel once more for the frame in which done becomes visible to the creator.
        KeepVisible();
        co_await eng::NextFrame{};
        break;
    }
}

JIFFY_COMPONENT(PopupScreenB)
JIFFY_COMPONENT(PopupScreenC)
JIFFY_COMPONENT(PopupScreenD)

}  // namespace jiffy

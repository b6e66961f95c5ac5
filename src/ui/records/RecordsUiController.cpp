/*
 * Binds the records content once and keeps its parts reachable. View, Header, Backdrop and
 * LateUpdate all call Init first, so whichever of them comes first does the building.
 */
#include "ui/records/RecordsUiController.h"

#include "core/app/AppRoot.h"
#include "core/app/GameSaveRules.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/framework/PulseDotsIndicator.h"
#include "ui/framework/ViewParts.h"
#include "ui/records/RecordsView.h"

namespace jiffy {

// Constructor and destructor are defined here because the unique_ptr members need complete types,
// which the header only declares.
RecordsUiController::RecordsUiController() = default;
RecordsUiController::~RecordsUiController() = default;

void RecordsUiController::Init() {
    if (bound_) return;
    bound_ = true;
    eng::GameObject* holder = &Object();
    backdrop_ = VisibilityHandle(viewparts::Find(holder, "RecordsUiController", "Backdrop"));
    // The view reads its boards from store_, which is declared before view_ and is therefore
    // destroyed after it.
    view_ = std::make_unique<RecordsView>(holder, store_);
    header_ = std::make_unique<RecordsHeaderView>();
    header_->handle = VisibilityHandle(viewparts::Find(holder, "RecordsHeaderView", "Header"));
    header_->label = viewparts::FindText(holder, "RecordsHeaderView", "Header/Banner/Label");
    eng::GameObject* dots = viewparts::Find(holder, "RecordsHeaderView", "Header/Loading");
    header_->loading = VisibilityHandle(dots);
    header_->dots = dots ? dots->GetComponent<PulseDotsIndicator>() : nullptr;
}

RecordsView& RecordsUiController::View() {
    Init();
    return *view_;
}

RecordsHeaderView& RecordsUiController::Header() {
    Init();
    return *header_;
}

VisibilityHandle& RecordsUiController::Backdrop() {
    Init();
    return backdrop_;
}

// Gives null until the AppRoot exists and tries again on the next call; once built, the rules are
// kept and reused.
const GameSaveRules* RecordsUiController::Rules() {
    if (!rules_ && AppRoot::Exists())
        rules_ = std::make_unique<GameSaveRules>(AppRoot::Instance()->Database());
    return rules_.get();
}

void RecordsUiController::LateUpdate() {
    if (GetWorld().GetTime().timeScale == 0) return;
    // Has to precede the calls below, since view_ and header_ are null until Init has run.
    Init();
    backdrop_.Apply();
    view_->Handle().Apply();
    header_->handle.Apply();
    header_->loading.Apply();
}

JIFFY_COMPONENT(RecordsUiController)

}  // namespace jiffy

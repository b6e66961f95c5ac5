#include "stages/sort/SortPuzzleA.h"

#include <algorithm>
#include <cstdlib>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/sort/ReactionActor.h"
#include "stages/sort/SlotEntryA.h"
#include "stages/sort/SlotListA.h"
#include "stages/sort/SlotRowA.h"
#include "stages/sort/SortContainerA.h"
#include "stages/sort/SortInput.h"
#include "stages/sort/SortStageBuilderA.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

JIFFY_COMPONENT(SortPuzzleA)

SortStageBuilderA* SortPuzzleA::GetBuilder() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm ? gm->SortBuilderA.Get() : nullptr;
}

int SortPuzzleA::Count() const {
    const SortStageBuilderA* b = GetBuilder();
    return b ? b->ContainerCount : 0;
}

SortContainerA* SortPuzzleA::Container(int i) const {
    const SortStageBuilderA* b = GetBuilder();
    const SlotListA* list = b ? b->SlotList.Get() : nullptr;
    return list ? list->Get(i) : nullptr;
}

SlotEntryA* SortPuzzleA::Entry(int i) const {
    const SortStageBuilderA* b = GetBuilder();
    const SlotRowA* row = b ? b->SlotRow.Get() : nullptr;
    return row ? row->Get(i) : nullptr;
}

int SortPuzzleA::GetAmount(int i) const {
    const SortContainerA* c = Container(i);
    return c ? c->GetAmount() : 0;
}

int SortPuzzleA::GetTopColour(int i) const {
    const SortContainerA* c = Container(i);
    return c ? c->GetTopColour() : 0;
}

int SortPuzzleA::GetTopRun(int i) const {
    const SortContainerA* c = Container(i);
    return c ? c->GetTopRun() : 0;
}

int SortPuzzleA::GetFreeSpace(int i) const {
    const SortContainerA* c = Container(i);
    return c ? c->GetFreeSpace() : 0;
}

bool SortPuzzleA::CanPutTo(int i, int units) const {
    return i != source && GetFreeSpace(i) >= units;
}

bool SortPuzzleA::IsSelectable(int i) const {
    const SlotEntryA* e = Entry(i);
    const MenuButtonTarget* t = e ? e->target.Get() : nullptr;
    return t && t->inputEnabled && t->shown;
}

int SortPuzzleA::NextSelectable(int step) const {
    return SortInput::Next(cursor, Count(), step, [this](int i) { return IsSelectable(i); });
}

bool SortPuzzleA::IsSolved() const {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        const SortContainerA* c = Container(i);
        if (c && !c->IsMonochrome()) return false;
    }
    for (int i = 0; i < n; ++i) {
        const int colour = GetTopColour(i);
        if (colour == 0) continue;
        for (int j = 0; j < n; ++j)
            if (j != i && GetTopColour(j) == colour) return false;
    }
    return true;
}

float SortPuzzleA::TravelSeconds(int from, int to, int units) {
    return static_cast<float>(std::abs(to - from) - units / kUnit) * kTravelPerGap + kTravelPerGap;
}

void SortPuzzleA::EnableFilledEntries() {
    for (int i = 0; i < Count(); ++i)
        if (SlotEntryA* e = Entry(i)) e->SetEnabled(GetAmount(i) > 0);
}

void SortPuzzleA::MarkValidTargets() {
    const int units = GetTopRun(source);
    for (int i = 0; i < Count(); ++i)
        if (SlotEntryA* e = Entry(i); e && i != source) e->SetEnabled(GetFreeSpace(i) >= units);
}

void SortPuzzleA::RefreshCursorMarker() {
    const SortStageBuilderA* b = GetBuilder();
    const SlotRowA* row = b ? b->SlotRow.Get() : nullptr;
    for (int i = 0; row && i < row->Count(); ++i)
        if (SlotEntryA* e = row->Get(i)) e->SetVisible(i == cursor && IsSelectable(i));
}

void SortPuzzleA::HideMarkers() {
    const SortStageBuilderA* b = GetBuilder();
    const SlotRowA* row = b ? b->SlotRow.Get() : nullptr;
    for (int i = 0; row && i < row->Count(); ++i)
        if (SlotEntryA* e = row->Get(i)) e->SetVisible(false);
}

void SortPuzzleA::RefreshContainerEffects() {
    for (int i = 0; i < Count(); ++i) {
        SortContainerA* c = Container(i);
        if (!c) continue;
        const bool filled = c->GetAmount() > 0;
        if (filled && !c->HasEffect()) {
            c->PlayEffect();
        } else if (!filled && c->HasEffect()) {
            c->ClearEffect();
        }
    }
}

void SortPuzzleA::PlayUnitEffect(int i) {
    if (SortContainerA* c = Container(i)) c->PlayUnitEffect();
}

void SortPuzzleA::Reset() {
    GameManager::PlaySfx(kCancelCue);
    if (SlotEntryA* e = Entry(source)) e->mode = SlotEntryMode::Idle;
    EnableFilledEntries();
    states_.Request(SortPuzzleStateA::Reset);
}

void SortPuzzleA::HandleCursorInput() {
    if (!SortInput::HasControl()) return;
    for (int i = 0; i < Count(); ++i) {
        const SlotEntryA* e = Entry(i);
        if (e && e->WasClicked()) {
            GameManager::PlayCursorSound();
            cursor = e->target->id;
            break;
        }
    }
    if (SortInput::Left()) {
        GameManager::PlayCursorSound();
        cursor = NextSelectable(-1);
    } else if (SortInput::Right()) {
        GameManager::PlayCursorSound();
        cursor = NextSelectable(+1);
    }
}

bool SortPuzzleA::ConfirmPressed() const {
    const SlotEntryA* e = Entry(cursor);
    return e && e->IsEnabled() && (e->WasClicked() || SortInput::Confirm());
}

void SortPuzzleA::StepSourceChoice() {
    HandleCursorInput();
    if (ConfirmPressed()) {
        GameManager::PlaySfx(kChooseCue);
        source = cursor;
        if (SlotEntryA* e = Entry(source)) e->mode = SlotEntryMode::Source;
        MarkValidTargets();
        states_.Request(SortPuzzleStateA::ChooseTarget);
    }
    if (!IsSelectable(cursor)) cursor = NextSelectable(+1);
    RefreshCursorMarker();
}

bool SortPuzzleA::ConfirmTarget() {
    if (!ConfirmPressed()) return false;
    if (cursor == source) {
        Reset();
        return true;
    }
    if (!HasContent(source) || GetTopRun(source) > GetFreeSpace(cursor)) return false;
    GameManager::PlaySfx(kConfirmCue);
    target = cursor;
    states_.Request(SortPuzzleStateA::Start);
    return true;
}

void SortPuzzleA::StepTargetChoice() {
    HandleCursorInput();
    if (!ConfirmTarget() && SortInput::Cancel()) Reset();
    if (!IsSelectable(cursor)) cursor = NextSelectable(+1);
    RefreshCursorMarker();
}

void SortPuzzleA::Start() {
    cursor = 0;
    carry = 0;
    states_.Request(SortPuzzleStateA::Reset);
}

void SortPuzzleA::Update() {
    if (GameManager::IsPaused()) return;
    ProcessStates();
    UpdateState();
}

void SortPuzzleA::ProcessStates() {
    while (states_.TryAdvance()) {
        switch (states_.Current()) {
            case SortPuzzleStateA::Reset:
                RefreshCursorMarker();
                RefreshContainerEffects();
                states_.Request(SortPuzzleStateA::ChooseSource);
                break;
            case SortPuzzleStateA::ChooseSource:
                EnableFilledEntries();
                break;
            case SortPuzzleStateA::ChooseTarget:
                MarkValidTargets();
                break;
            case SortPuzzleStateA::Start:
                GameManager::PlaySfx(kTransferCue);
                run = stepCounter = GetTopRun(source);
                transferColour = GetTopColour(source);
                states_.Request(SortPuzzleStateA::Take);
                break;
            case SortPuzzleStateA::Take:
                remaining = run;
                carry = 0;
                break;
            case SortPuzzleStateA::Travel:
                timer = TravelSeconds(source, target, run);
                break;
            case SortPuzzleStateA::Put:
                remaining = stepCounter = run;
                carry = 0;
                break;
            case SortPuzzleStateA::Solved:
                if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr)
                    gm->ControlEnabled = false;
                if (SortStageBuilderA* b = GetBuilder(); b && b->Reactions)
                    b->Reactions->Request(ReactionState::Solved);
                timer = kEndSeconds;
                break;
            default:
                break;
        }
    }
}

void SortPuzzleA::UpdateState() {
    const float dt = GetWorld().GetTime().deltaTime;
    switch (states_.Current()) {
        case SortPuzzleStateA::ChooseSource:
            StepSourceChoice();
            break;
        case SortPuzzleStateA::ChooseTarget:
            StepTargetChoice();
            break;
        case SortPuzzleStateA::Take:
            TakeTick(dt);
            break;
        case SortPuzzleStateA::Travel:
            timer -= dt;
            if (timer < 0) {
                remaining -= kUnit;
                if (remaining > 0) {
                    states_.Request(SortPuzzleStateA::Travel);
                } else {
                    states_.Request(SortPuzzleStateA::Put);
                }
            }
            break;
        case SortPuzzleStateA::Put:
            PutTick(dt);
            break;
        case SortPuzzleStateA::Solved:
            timer -= dt;
            if (timer < 0) {
                if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr)
                    gm->StageCleared = true;
                states_.Request(SortPuzzleStateA::Finished);
            }
            break;
        default:
            break;
    }
}

int SortPuzzleA::UnitsThisFrame(float dt) {
    float speed = kSpeed;
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (db && db->sortSettingsA.speedDivisor > 0) speed = kSpeed / db->sortSettingsA.speedDivisor;
    const float x = dt * speed + carry;
    const int n = static_cast<int>(x);
    carry = x - static_cast<float>(n);
    return n;
}

void SortPuzzleA::TakeTick(float dt) {
    const int n = UnitsThisFrame(dt);
    if (remaining <= 0) {
        states_.Request(SortPuzzleStateA::Travel);
        return;
    }
    const int moved = std::min(n, remaining);
    remaining -= moved;
    if (stepCounter - remaining >= kUnit) {
        stepCounter -= kUnit;
        if (SortStageBuilderA* b = GetBuilder())
            b->SpawnMarkerSequencer(kUnit, transferColour, source, target);
        PlayUnitEffect(source);
    }
    if (SortContainerA* c = Container(source)) c->RemoveFromTop(moved);
    RefreshContainerEffects();
}

void SortPuzzleA::PutTick(float dt) {
    const int n = UnitsThisFrame(dt);
    if (remaining <= 0) {
        if (IsSolved()) {
            states_.Request(SortPuzzleStateA::Solved);
        } else {
            if (!HasContent(source)) GameManager::PlaySfx(kEmptyCue);
            Reset();
        }
        return;
    }
    const int moved = std::min(n, remaining);
    remaining -= moved;
    if (stepCounter - remaining >= kUnit) {
        stepCounter -= kUnit;
        PlayUnitEffect(target);
    }
    if (SortContainerA* c = Container(target)) c->AddOnTop(moved, transferColour);
    RefreshContainerEffects();
}

}  // namespace jiffy

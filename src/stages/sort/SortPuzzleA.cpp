/*
 * Runs the puzzle as a state machine stepped once a frame: ProcessStates does the work of entering
 * a state, then UpdateState does the current state's work for the frame. A turn goes from
 * ChooseSource and ChooseTarget through Start, Take, Travel and Put, then either to Solved and
 * Finished or back by PutBack. Start fixes the run and its colour, and the later states use those
 * values, because the source's top changes while it is being emptied. The remaining and carry
 * counters are shared by Take and Put and set anew on entering each.
 */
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

int SortPuzzleA::GetFreeSpace(int i) const {
    const SortContainerA* c = ContainerAt(i);
    // A missing column has no room, so it is never a target for a run above 0.
    return c ? c->GetFreeSpace() : 0;
}

bool SortPuzzleA::CanPutTo(int i, int units) const {
    return i != source && GetFreeSpace(i) >= units;
}

// Every gap adds half a second and every whole unit takes half a second off. One unit over three
// gaps waits (3 - 1) * 0.5 + 0.5 = 1.5 seconds; three units over one gap give -0.5, which ends the
// wait on its first frame.
float SortPuzzleA::TravelSeconds(int from, int to, int units) {
    const int wholeUnits = units / kUnit;  // amounts are in hundredths; only whole units count
    return static_cast<float>(std::abs(to - from) - wholeUnits) * kTravelPerGap + kTravelPerGap;
}

// The whole top run has to fit; colours play no part. The source's own entry is left as it is.
void SortPuzzleA::MarkValidTargets() {
    const int units = GetTopRun(source);
    for (int i = 0; i < Count(); ++i)
        if (SlotEntryA* e = EntryAt(i); e && i != source) e->SetEnabled(GetFreeSpace(i) >= units);
}

void SortPuzzleA::RefreshCursorMarker() {
    const SortStageBuilderA* b = GetBuilder();
    const SlotRowA* row = b ? b->SlotRow.Get() : nullptr;
    for (int i = 0; row && i < row->Count(); ++i)
        if (SlotEntryA* e = row->Get(i)) e->SetVisible(i == cursor && IsSelectable(i));
}

void SortPuzzleA::PlayUnitEffect(int i) {
    if (SortContainerA* c = ContainerAt(i)) c->PlayUnitEffect();
}

void SortPuzzleA::StepSourceChoice() {
    TakeCursorAsSource();
    KeepCursorSelectable();
    RefreshCursorMarker();
}

void SortPuzzleA::StepTargetChoice() {
    HandleCursorInput();
    const TargetChoice choice = ConfirmTarget();
    if (choice == TargetChoice::Chosen) {
        // Cancel is read only when the confirm press led to nothing, so one frame cannot both
        // choose a target and put the source back.
        states_.Request(SortPuzzleStateA::Start);
    } else if (choice == TargetChoice::None && SortInput::Cancel()) {
        PutBack();
    }
    KeepCursorSelectable();
    RefreshCursorMarker();
}

void SortPuzzleA::Start() {
    cursor = 0;
    carry = 0;
    states_.Request(SortPuzzleStateA::Reset);
}

void SortPuzzleA::Update() {
    // A pause stops state changes as well as timers, so a transfer goes on where it was.
    if (GameManager::IsPaused()) return;
    ProcessStates();
    UpdateState();
}

void SortPuzzleA::ProcessStates() {
    // Asks again after each entry, so a state requested while entering another, such as Take from
    // Start, can be entered in the same call.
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
                // Measured before anything is taken: once Take has run, the source's top is
                // another colour or nothing.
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
                // Put counts the same run down a second time, so the step counter has to go back
                // to the full run as well.
                remaining = stepCounter = run;
                carry = 0;
                break;
            case SortPuzzleStateA::Solved:
                EndTurn(ReactionState::Solved);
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
                // The stage is reported as cleared only after the wait, which leaves time for the
                // reaction begun on entering Solved.
                if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr)
                    gm->StageCleared = true;
                states_.Request(SortPuzzleStateA::Finished);
            }
            break;
        default:
            break;
    }
}

// Turns the frame time into a whole number of hundredths and keeps the fraction for the next
// frame, so the pace does not depend on the frame rate. At speed 100 and 0.016 seconds, 1.6 gives
// 1 and carries 0.6; the next frame has 2.2, gives 2 and carries 0.2. A larger divisor in the
// settings slows the transfer; 0 or less leaves the speed unchanged.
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
    // The last step is cut to what is left, so exactly the run is taken even when a slow frame
    // allows more.
    const int moved = std::min(n, remaining);
    remaining -= moved;
    // Holds each time another full unit has left. With a run of 200, a marker starts when
    // remaining falls to 100 and another when it reaches 0.
    if (stepCounter - remaining >= kUnit) {
        stepCounter -= kUnit;
        if (SortStageBuilderA* b = GetBuilder())
            b->SpawnMarkerSequencer(kUnit, transferColour, source, target);
        PlayUnitEffect(source);
    }
    if (SortContainerA* c = ContainerAt(source)) c->RemoveFromTop(moved);
    RefreshContainerEffects();
}

void SortPuzzleA::PutTick(float dt) {
    const int n = UnitsThisFrame(dt);
    // Reached the frame after the last step, so the solved test sees the target with its whole
    // run.
    if (remaining <= 0) {
        if (IsSolved()) {
            states_.Request(SortPuzzleStateA::Solved);
        } else {
            if (!HasContent(source)) GameManager::PlaySfx(kEmptyCue);
            PutBack();
        }
        return;
    }
    const int moved = std::min(n, remaining);
    remaining -= moved;
    if (stepCounter - remaining >= kUnit) {
        stepCounter -= kUnit;
        PlayUnitEffect(target);
    }
    if (SortContainerA* c = ContainerAt(target)) c->AddOnTop(moved, transferColour);
    RefreshContainerEffects();
}

}  // namespace jiffy

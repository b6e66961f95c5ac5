/*
 * Drives the pouring turn as a state machine: each frame ProcessStates enters requested states and
 * UpdateState animates or advances the current one. A turn goes from ChooseSource and ChooseTarget
 * through Tilt, Pour and Untilt, then to Solved, Stuck or back by PutBack. The jars' segments are
 * the puzzle's data, and Pour is the state that moves paint between them. The timed movements
 * share animationTime and remainingTime, from which Ease makes a progress of 0 to 1 for the Place
 * methods and the tilt.
 */
#include "stages/sort/SortPuzzleB.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/sort/ReactionActor.h"
#include "stages/sort/SlotEntryB.h"
#include "stages/sort/SlotListB.h"
#include "stages/sort/SlotRowB.h"
#include "stages/sort/SortContainerB.h"
#include "stages/sort/SortInput.h"
#include "stages/sort/SortStageBuilderB.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

JIFFY_COMPONENT(SortPuzzleB)

namespace {

float Lerp(float a, float b, float s) {
    return a + (b - a) * s;
}

float Unit(float s) {
    return std::clamp(s, 0.0f, 1.0f);
}

}  // namespace

SortStageBuilderB* SortPuzzleB::GetBuilder() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm ? gm->SortBuilderB.Get() : nullptr;
}

float SortPuzzleB::SlotX(int i) const {
    return SortContainerB::GetSlotX(i, Count());
}

// --- queries

int SortPuzzleB::GetFreeSpace(int i) const {
    return SortContainerB::kCapacity - GetAmount(i);
}

// Asks for three things: another jar than the source, room for all the units, and either an empty
// target or the same colour on top. An empty source can pour nowhere.
bool SortPuzzleB::CanPourTo(int i, int units) const {
    if (i == source || units > GetFreeSpace(i) || !HasContent(source)) return false;
    return !HasContent(i) || GetTopColour(i) == GetTopColour(source);
}

bool SortPuzzleB::IsFlipped(int i) const {
    const SortContainerB* c = ContainerAt(i);
    return c && c->IsFlipped();
}

// A move counts only if a jar's whole top run fits on the same colour elsewhere: a red run of 500
// is not helped by a red jar with 250 free. One empty jar is enough not to be stuck. Full jars of
// one colour each also come out as stuck, so test IsSolved first.
bool SortPuzzleB::IsStuck() const {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        if (!HasContent(i)) return false;
        const int colour = GetTopColour(i), units = GetTopRun(i);
        for (int j = 0; j < n; ++j)
            if (j != i && GetTopColour(j) == colour && GetFreeSpace(j) >= units) return false;
    }
    return true;
}

// The less paint in the jar, the further it has to tip: a full jar starts to pour at 45 degrees,
// one with 500 at 78, and one drained below 250 ends at 90.
float SortPuzzleB::GetTiltBase(int amount) {
    if (amount < 250) return 90;
    if (amount < 500) return 82;
    if (amount < 750) return 78;
    if (amount < 1000) return 68;
    return 45;
}

// --- row and jar actions

void SortPuzzleB::MarkValidTargets() {
    // The run is measured once, as it is the same for every candidate; the source's entry is
    // skipped and keeps its state.
    const int units = GetTopRun(source);
    for (int i = 0; i < Count(); ++i)
        if (SlotEntryB* e = EntryAt(i); e && i != source) e->SetEnabled(CanPourTo(i, units));
}

void SortPuzzleB::DisableAllTargets() {
    for (int i = 0; i < Count(); ++i)
        if (SlotEntryB* e = EntryAt(i)) e->SetEnabled(false);
}

void SortPuzzleB::RefreshCursorMarker() {
    const SortStageBuilderB* b = GetBuilder();
    const SlotRowB* row = b ? b->SlotRow.Get() : nullptr;
    for (int i = 0; row && i < row->Count(); ++i) {
        SlotEntryB* e = row->Get(i);
        if (!e) continue;
        const bool shown = i == cursor && IsSelectable(i);
        e->SetVisible(shown);
        const SortContainerB* c = ContainerAt(i);
        eng::GameObject* marker = e->marker.Get();
        auto* rect = marker ? marker->GetComponent<eng::RectTransform>() : nullptr;
        const auto* jar = c ? c->Object().GetComponent<eng::RectTransform>() : nullptr;
        // The marker takes on the jar's height, which changes during the lift, so this has to run
        // each frame while choosing.
        if (shown && rect && jar) rect->anchoredPosition = {0, jar->anchoredPosition.y};
    }
}

void SortPuzzleB::PlayPourEffect(int i, int level) {
    if (SortContainerB* c = ContainerAt(i)) c->PlayLevelEffect(level);
    GameManager::PlaySfx(kFillCue);
}

// Progress 0 is fully lifted and 1 is at rest, the reverse of PlaceRaised.
void SortPuzzleB::PlaceLowered(int i, float s) {
    s = Unit(s);
    if (SortContainerB* c = ContainerAt(i)) c->SetBasePosition(SlotX(i), kLift - kLift * s);
}

void SortPuzzleB::PlaceRaised(int i, float s) {
    s = Unit(s);
    if (SortContainerB* c = ContainerAt(i)) c->SetBasePosition(SlotX(i), kLift * s);
}

void SortPuzzleB::PlaceTowardTarget(int i, int t, float s) {
    s = Unit(s);
    // Opposite in sign to the offset the jar adds for its flip, so the two cancel on arrival.
    // Flipped, the base ends at the target's slot less 50, and the jar's own 50 brings its root
    // exactly onto the slot.
    const float e = IsFlipped(i) ? -SortContainerB::kOffset : SortContainerB::kOffset;
    if (SortContainerB* c = ContainerAt(i)) c->SetBasePosition(Lerp(SlotX(i), SlotX(t) + e, s), kLift);
}

void SortPuzzleB::PlaceBackFromTarget(int i, int t, float s) {
    s = Unit(s);
    const float e = IsFlipped(i) ? -SortContainerB::kOffset : SortContainerB::kOffset;
    if (SortContainerB* c = ContainerAt(i))
        c->SetBasePosition(Lerp(SlotX(t) + e, SlotX(i), s), kLift - kLift * s);
}

// --- input

void SortPuzzleB::StepSourceChoice() {
    // Restarting the timer starts the lift that ChooseTarget plays; no target can be confirmed
    // until it has run out.
    if (TakeCursorAsSource()) animationTime = remainingTime = kChooseSeconds;
    KeepCursorSelectable();
}

// True when the confirm press chose a target or cancelled the choice; the caller then hides the
// markers and disables the entries.
bool SortPuzzleB::StepTargetChoice() {
    HandleCursorInput();
    const TargetChoice choice = ConfirmTarget();
    if (choice == TargetChoice::Chosen) {
        states_.Request(SortPuzzleState::Tilt);
    } else if (choice == TargetChoice::Cancelled) {
        // A full timer lets the jar sink back over time in ChooseSource instead of dropping at
        // once.
        animationTime = remainingTime = kChooseSeconds;
    } else if (SortInput::Cancel()) {
        PutBack();
    }
    KeepCursorSelectable();
    return choice != TargetChoice::None;
}

// --- the turn

void SortPuzzleB::Start() {
    cursor = 0;
    carry = 0;
    states_.Request(SortPuzzleState::Reset);
}

void SortPuzzleB::Update() {
    if (GameManager::IsPaused()) return;
    ProcessStates();
    UpdateState();
}

void SortPuzzleB::ProcessStates() {
    // Goes round again after each entry, so that Reset can pass on to ChooseSource without waiting
    // a frame.
    while (states_.TryAdvance()) {
        switch (states_.Current()) {
            case SortPuzzleState::Reset:
                RefreshCursorMarker();
                RefreshContainerEffects();
                states_.Request(SortPuzzleState::ChooseSource);
                break;
            case SortPuzzleState::ChooseSource:
                EnableFilledEntries();
                break;
            case SortPuzzleState::ChooseTarget:
                MarkValidTargets();
                break;
            case SortPuzzleState::Tilt:
                HideMarkers();
                run = remaining = GetTopRun(source);
                carry = 0;
                pourColour = GetTopColour(source);
                animationTime = remainingTime = kTiltSeconds;
                // Both amounts are kept from before the pour. They set the tilt angles at its
                // start and end, while the jar's real amount changes in between.
                startAmount = GetAmount(source);
                endAmount = startAmount - run;
                if (SortContainerB* c = ContainerAt(source)) {
                    // A jar pouring to the right is mirrored. This has to be set before the first
                    // PlaceTowardTarget, which picks its offset by the flip.
                    c->SetFlip(source < target);
                    c->SetRaised(true);
                }
                break;
            case SortPuzzleState::Pour:
                GameManager::PlaySfx(kPourCue);
                run = remaining = GetTopRun(source);
                carry = 0;
                pourColour = GetTopColour(source);
                // The level is where the paint will stand once all of it has arrived, worked out
                // before the first unit moves. With 250 to a band, 250 in the target and a run of
                // 500 give level 3.
                PlayPourEffect(target, (GetAmount(target) + remaining) / kBand);
                break;
            case SortPuzzleState::Untilt:
                animationTime = remainingTime = kTiltSeconds;
                break;
            case SortPuzzleState::Solved: {
                std::vector<int> tops;
                tops.reserve(static_cast<size_t>(Count()));
                // One colour for each jar in row order, handed to the game manager before the turn
                // is ended.
                for (int i = 0; i < Count(); ++i) tops.push_back(GetTopColour(i));
                if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr)
                    gm->SortTopColours = std::move(tops);
                EndTurn(ReactionState::Solved);
                remainingTime = kEndSeconds;
                break;
            }
            case SortPuzzleState::Stuck:
                EndTurn(ReactionState::Stuck);
                remainingTime = kEndSeconds;
                break;
            case SortPuzzleState::Finished:
                break;
        }
    }
}

// The first quarter of a sine wave: quick at the start, slow at the end. Half of the time gives
// about 0.71, and a remaining time of 0 gives 1. animationTime must not be 0, since it is the
// divisor.
float SortPuzzleB::Ease() const {
    return std::sin(1.5707964f * (animationTime - remainingTime) / animationTime);
}

void SortPuzzleB::StepChoiceTimer() {
    remainingTime = std::max(0.0f, remainingTime - GetWorld().GetTime().deltaTime);
}

void SortPuzzleB::UpdateState() {
    const float dt = GetWorld().GetTime().deltaTime;
    switch (states_.Current()) {
        case SortPuzzleState::ChooseSource:
            StepChoiceTimer();
            // Until a first animation time is set there is nothing to move, and Ease would divide
            // by zero.
            if (animationTime != 0) PlaceLowered(source, Ease());
            // Input is read only once the jar has come to rest.
            if (remainingTime <= 0) StepSourceChoice();
            RefreshCursorMarker();
            break;
        case SortPuzzleState::ChooseTarget:
            StepChoiceTimer();
            if (animationTime != 0) PlaceRaised(source, Ease());
            if (remainingTime <= 0 && StepTargetChoice()) {
                HideMarkers();
                DisableAllTargets();
            } else {
                RefreshCursorMarker();
            }
            break;
        case SortPuzzleState::Tilt: {
            remainingTime -= dt;
            if (remainingTime < 0) {
                // Set to 0 before Ease is called, so the last frame places the jar exactly at the
                // target with its full tilt instead of running past it.
                remainingTime = 0;
                states_.Request(SortPuzzleState::Pour);
            }
            const float s = Ease();
            PlaceTowardTarget(source, target, s);
            if (SortContainerB* c = ContainerAt(source)) {
                c->SetTilt(GetTiltBase(startAmount) * s);
                c->SetWobble(true);
            }
            break;
        }
        case SortPuzzleState::Pour:
            PourTick(dt);
            break;
        case SortPuzzleState::Untilt:
            AfterPour(dt);
            break;
        case SortPuzzleState::Solved:
        case SortPuzzleState::Stuck:
            remainingTime -= dt;
            if (remainingTime < 0) {
                if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr) {
                    // Both endings share the wait; the state decides whether the stage is reported
                    // as cleared or failed.
                    if (states_.Current() == SortPuzzleState::Solved) {
                        gm->StageCleared = true;
                    } else {
                        gm->StageFailed = true;
                    }
                }
                states_.Request(SortPuzzleState::Finished);
            }
            break;
        default:
            break;
    }
}

void SortPuzzleB::PourTick(float dt) {
    float speed = kPourSpeed;
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (db && db->sortSettingsB.speedDivisor > 0) speed = kPourSpeed / db->sortSettingsB.speedDivisor;
    const float x = dt * speed + carry;
    const int n = static_cast<int>(x);
    // The fraction of a unit is kept for the next frame: 2.7 pours 2 and carries 0.7, so no paint
    // is lost to rounding.
    carry = x - static_cast<float>(n);
    SortContainerB* from = ContainerAt(source);
    SortContainerB* to = ContainerAt(target);
    // Tested before pouring, so the frame after the last unit stops the stream, the target's
    // wobble and the sound.
    if (remaining <= 0) {
        if (from) from->SetStreamActive(false);
        if (to) to->SetWobble(false);
        GameManager::StopSfx(kPourCue);
        GameManager::PlaySfx(kPourEndCue);
        states_.Request(SortPuzzleState::Untilt);
        return;
    }
    const int moved = std::min(n, remaining);
    remaining -= moved;
    // Both jars get the same count in the same tick, so the total amount of paint stays constant.
    if (from) from->RemoveFromTop(moved);
    if (to) to->AddOnTop(moved, pourColour);
    RefreshContainerEffects();
    // The share poured so far. run is above 0 here, because remaining began equal to it and was
    // still above 0 in the test.
    const float f = static_cast<float>(run - remaining) / static_cast<float>(run);
    if (from) {
        // Moves from the angle of the starting amount to that of the final one. From 750 down to
        // 250 the tilt goes from 68 to 82 degrees, and is 75 halfway.
        from->SetTilt(GetTiltBase(startAmount) + (GetTiltBase(endAmount) - GetTiltBase(startAmount)) * f);
        from->SetStreamActive(true);
        from->SetStreamColour(pourColour);
        // The stream shortens as the target fills: 500 free gives 350, and a full jar gives 100.
        const int streamLength = GetFreeSpace(target) / 2 + 100;
        from->SetStreamLength(static_cast<float>(streamLength));
        from->SetWobble(true);
    }
    if (to) to->SetWobble(true);
}

void SortPuzzleB::AfterPour(float dt) {
    remainingTime -= dt;
    SortContainerB* from = ContainerAt(source);
    if (remainingTime < 0) {
        remainingTime = 0;
        if (from) {
            from->SetWobble(false);
            // Turning the jar back also changes the offset the placing below uses, but at a
            // progress of 1 the target's part has dropped out and the jar lands in its own slot.
            from->SetFlip(false);
            from->SetRaised(false);
        }
        GameManager::PlaySfx(kSettleCue);
        // Solved comes first, because a finished row without an empty jar has no moves left either
        // and would pass for stuck.
        if (IsSolved()) {
            states_.Request(SortPuzzleState::Solved);
        } else if (IsStuck()) {
            states_.Request(SortPuzzleState::Stuck);
        } else {
            PutBack();
        }
    }
    const float s = Ease();
    PlaceBackFromTarget(source, target, s);
    // Starts at the angle the pour ended with, so there is no jump between the states, and comes
    // upright at a progress of 1.
    if (from) from->SetTilt(GetTiltBase(endAmount) * (1 - s));
}

}  // namespace jiffy

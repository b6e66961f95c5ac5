#pragma once
// The sorting-by-units puzzle (stage kind 6): the player picks a column, then another with room; the
// source's top run of one colour is taken out unit by unit, shown travelling gap by gap, and put on the
// target, whatever its colours. Solved when every column holds one colour and no colour stands in two
// columns; there is no losing. The columns' unit slots hold the data.
#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "stages/sort/SortPuzzleState.h"

namespace jiffy {

class SortContainerA;
class SortStageBuilderA;
class SlotEntryA;

class SortPuzzleA : public eng::Component {
public:
    static constexpr float kSpeed = 100;  // units a second
    static constexpr int kUnit = 100;
    static constexpr float kTravelPerGap = 0.5f;
    static constexpr float kEndSeconds = 1.5f;
    static constexpr const char* kChooseCue = "sort.lift";
    static constexpr const char* kConfirmCue = "sort.tilt";
    static constexpr const char* kCancelCue = "sort.put_back";
    static constexpr const char* kTransferCue = "sort.transfer";
    static constexpr const char* kEmptyCue = "sort.fill";

    int cursor = 0, source = 0, target = 0;
    int run = 0, stepCounter = 0, remaining = 0, transferColour = 0;
    float carry = 0, timer = 0;

    void Start() override;
    void Update() override;

    int GetAmount(int i) const;
    int GetTopColour(int i) const;
    int GetTopRun(int i) const;
    int GetFreeSpace(int i) const;
    bool HasContent(int i) const { return GetAmount(i) > 0; }
    bool CanPutTo(int i, int units) const;
    bool IsSelectable(int i) const;
    int NextSelectable(int step) const;
    bool IsSolved() const;
    static SortStageBuilderA* GetBuilder();
    SortPuzzleStateA State() const { return states_.Current(); }
    // The travel wait between the take and the put; negative when the units are many and near.
    static float TravelSeconds(int source, int target, int run);

    void ProcessStates();
    void UpdateState();

private:
    int Count() const;
    SortContainerA* Container(int i) const;
    SlotEntryA* Entry(int i) const;

    void EnableFilledEntries();
    void MarkValidTargets();
    void RefreshCursorMarker();
    void HideMarkers();
    void RefreshContainerEffects();
    void PlayUnitEffect(int i);
    void Reset();

    void HandleCursorInput();
    bool ConfirmPressed() const;
    void StepSourceChoice();
    bool ConfirmTarget();
    void StepTargetChoice();
    int UnitsThisFrame(float dt);
    void TakeTick(float dt);
    void PutTick(float dt);

    StateMachine<SortPuzzleStateA> states_;
};

}  // namespace jiffy

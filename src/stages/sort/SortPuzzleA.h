#pragma once
// The sorting-by-units puzzle (stage kind 6): the player picks a column, then another with room; the
// source's top run of one colour is taken out unit by unit, shown travelling gap by gap, and put on the
// target, whatever its colours. Solved when every column holds one colour and no colour stands in two
// columns; there is no losing. The columns' unit slots hold the data.
#include "stages/sort/SortPuzzleBase.h"

namespace jiffy {

class SortContainerA;
class SortStageBuilderA;
class SlotEntryA;

class SortPuzzleA
    : public SortPuzzleBase<SortPuzzleA, SortStageBuilderA, SortContainerA, SlotEntryA, SortPuzzleStateA> {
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

    int run = 0, stepCounter = 0, remaining = 0, transferColour = 0;
    float carry = 0, timer = 0;

    void Start() override;
    void Update() override;

    int GetFreeSpace(int i) const;
    void MarkValidTargets();
    bool CanPutTo(int i, int units) const;
    static SortStageBuilderA* GetBuilder();
    // The travel wait between the take and the put; negative when the units are many and near.
    static float TravelSeconds(int source, int target, int run);

    void ProcessStates();
    void UpdateState();

private:
    void RefreshCursorMarker();
    void PlayUnitEffect(int i);

    void StepSourceChoice();
    void StepTargetChoice();
    int UnitsThisFrame(float dt);
    void TakeTick(float dt);
    void PutTick(float dt);
};

}  // namespace jiffy

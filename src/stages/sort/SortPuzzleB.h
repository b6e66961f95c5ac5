#pragma once
// The sorting-by-amounts puzzle (stage kind 5): the player picks a jar, then another; the source's
// whole top run of one colour pours onto an empty jar or onto the same colour, if all of it fits, with
// the source lifted over the target, tilted and streaming. Solved when every jar holds one colour and
// no colour stands in two jars; lost as soon as no pour is left. The jars themselves hold the data.
#include "stages/sort/SortPuzzleBase.h"

namespace jiffy {

class SortContainerB;
class SortStageBuilderB;
class SlotEntryB;

class SortPuzzleB
    : public SortPuzzleBase<SortPuzzleB, SortStageBuilderB, SortContainerB, SlotEntryB, SortPuzzleState> {
public:
    static constexpr float kChooseSeconds = 0.1f;  // the lift and lowering of a chosen jar
    static constexpr float kTiltSeconds = 0.5f;
    static constexpr float kEndSeconds = 1.5f;  // solved or stuck, before the stage is decided
    static constexpr float kLift = 100;
    static constexpr float kPourSpeed = 250;  // units a second
    static constexpr int kBand = 250;
    static constexpr const char* kChooseCue = "sort.lift";
    static constexpr const char* kConfirmCue = "sort.tilt";
    static constexpr const char* kCancelCue = "sort.put_back";
    static constexpr const char* kPourCue = "sort.pour";
    static constexpr const char* kPourEndCue = "sort.pour_end";
    static constexpr const char* kFillCue = "sort.fill";
    static constexpr const char* kSettleCue = "sort.settle";

    int startAmount = 0, endAmount = 0, run = 0, remaining = 0, pourColour = 0;
    float carry = 0, animationTime = 0, remainingTime = 0;

    void Start() override;
    void Update() override;

    // Queries over the jars of the stage's builder.
    int GetFreeSpace(int i) const;
    void MarkValidTargets();
    bool CanPourTo(int i, int units) const;
    bool IsFlipped(int i) const;
    bool IsStuck() const;
    static float GetTiltBase(int amount);
    static SortStageBuilderB* GetBuilder();

    void ProcessStates();
    void UpdateState();

private:
    float SlotX(int i) const;

    void DisableAllTargets();
    void RefreshCursorMarker();
    void PlayPourEffect(int i, int level);
    void PlaceLowered(int i, float s);
    void PlaceRaised(int i, float s);
    void PlaceTowardTarget(int i, int t, float s);
    void PlaceBackFromTarget(int i, int t, float s);

    void StepSourceChoice();
    bool StepTargetChoice();
    float Ease() const;
    void StepChoiceTimer();
    void PourTick(float dt);
    void AfterPour(float dt);
};

}  // namespace jiffy

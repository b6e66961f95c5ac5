#pragma once
// The results screen: the bookkeeping of a finished stage or run in one step as the screen opens
// (record, rewards, today's counters, goals, unlock conditions and main-menu features, then one
// save), and then its playing out: a pause, the medals one by one, the messages it found, and the
// button that leads back to stage select (or, after a run, to the records or run select).
#include <cstdint>
#include <string>

#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "save/data/LocalDateTime.h"

namespace jiffy {

class MessageQueuePanel;

enum class StageResultState : int32_t {
    Start = 0,
    Pause = 1,
    Medal1Lead = 2,
    Medal1 = 3,
    Medal2Lead = 4,
    Medal2 = 5,
    Medal3Lead = 6,
    Medal3 = 7,
    Messages = 8,
    Choice = 9,
    Decided = 10,
};

enum class RunResultState : int32_t { Start = 0, Pause = 1, Messages = 2, Choice = 3, Decided = 4 };

class StageClearScreenController : public GameServices {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kTitleKey = "results.title";
    static constexpr const char* kRunTitleKey = "results.run_title";
    static constexpr const char* kTimeLabelKey = "results.time";
    static constexpr const char* kAmountLabelKey = "results.amount";
    static constexpr const char* kPointsRunLabelKey = "results.points_value";
    static constexpr const char* kAmountUnitKey = "results.amount_unit";
    static constexpr const char* kThresholdUnitKey = "results.threshold_unit";
    static constexpr const char* kTimeSuffixKey = "results.time_suffix";
    static constexpr const char* kPointsCaptionKey = "results.points";
    static constexpr const char* kBonusCaptionKey = "results.bonus";
    static constexpr const char* kMonthlyBestKey = "results.monthly_best";
    static constexpr const char* kBestKey = "results.best";
    static constexpr const char* kNewRecordKey = "results.new_record";

    bool leaving = false;
    float timer = 0;
    int32_t pointsReward = 0;
    int32_t bonusReward = 0;
    int32_t rating = 0;
    LocalDateTime recordedAt;
    bool newBest = false;
    bool newMonthlyBest = false;

    static void Fields(eng::FieldList<StageClearScreenController>&) {}

    void Start() override;
    void Update() override;

    void ShowResults();
    void FillStageRows();
    void FillRunRows();
    void StepStateMachines();
    void UpdateStateMachines(float deltaTime);
    void TickViews();

    bool RunMode() const { return runMode_; }
    StageResultState StageState() const { return stageMachine_.Current(); }
    RunResultState RunState() const { return runMachine_.Current(); }
    MessageQueuePanel* Messages() const;

    // m:ss.cc, each part truncated: the stage HUD's clock and this screen's.
    static std::string FormatStageTime(float seconds);
    // The checks other screens call too. Without a stage just cleared, only the unlock conditions on
    // saved progress are tested: a stage that was left never earns its in-stage conditions.
    static void CheckItemUnlocks(MessageQueuePanel* panel);
    static void CheckUnlockConditions(MessageQueuePanel* panel, int rating);
    static void CheckFeatureUnlocks(MessageQueuePanel* panel);

private:
    eng::Routine StageClearScreenRoutine();
    void CheckClearedStageConditions(MessageQueuePanel* panel);
    void EnterStageState(StageResultState s);
    void EnterRunState(RunResultState s);
    void CountDown(float dt, StageResultState next);
    bool DecidedFlag() const;

    StateMachine<StageResultState> stageMachine_;
    StateMachine<RunResultState> runMachine_;
    eng::Handle<eng::GameObject> messages_;
    bool runMode_ = false;
    uint32_t pointsBefore_ = 0;
};

}  // namespace jiffy

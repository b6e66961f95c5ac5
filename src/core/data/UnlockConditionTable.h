#pragma once
// The collectable goals: each condition tests either the saved progress or what happened in one stage
// of one kind, and names the reward it grants. The evaluator takes everything it reads as inputs.
#include <cstdint>
#include <string>

#include "core/data/DrawPlanTable.h"
#include "core/data/SavedProgress.h"
#include "core/data/StageCounters.h"
#include "core/data/StageKind.h"
#include "core/generic/EntryTableAsset.h"

namespace jiffy {

enum class UnlockConditionKind : int32_t {
    StageClears = 1,
    WorldCleared = 2,
    WorldTopRated = 3,
    RunFinished = 4,
    RunBest = 5,
    MedalTotal = 6,
    CardChanged = 7,
    ProgressReached = 8,
    PointsEarned = 9,
    PointsSpent = 10,
    PartnersKept = 11,
    TallyMisses = 12,
    TallyHits = 13,
    PartnerContactA = 14,
    PartnerContactB = 15,
    PartnerContactC = 16,
    PartnerContactD = 17,
    BoardPower = 21,
    SortTopColour = 31,  // 31 to 40: colour 0 to 9 on top of container `threshold`
    SortTopColourLast = 40,
    BlockMarkBAvoided = 41,
    BlockMarkAAvoided = 42,
    BlockGoalRun = 43,  // 43, 44, 45: blocks 1, 3, 2
    BlockGoalRunLast = 45,
    CourseNoFatalHit = 51,
    CourseStreak = 52,  // 52 to 55: the four pickup outcome lists
    CourseStreakLast = 55,
    CourseAmount = 56,
};

enum class UnlockRewardKind : int32_t { Points = 1, Icon = 2, FirstTitleWord = 3, SecondTitleWord = 4 };

struct UnlockCondition {
    int32_t id = 0;  // also its bit in the save's collection bits, 0 to 511
    std::string nameKey;
    std::string descriptionKey;
    int32_t kind = 0;    // UnlockConditionKind
    int32_t target = 0;  // the stage kind (world) or run id the kind refers to
    int32_t stage = 0;   // in-stage kinds: the 1-based stage in which it can be met
    int32_t threshold = 0;
    int32_t rewardKind = 0;  // UnlockRewardKind; any other value grants nothing
    int32_t rewardValue = 0;

    static void Fields(RecordFields<UnlockCondition>& f) {
        using U = UnlockCondition;
        f("id", &U::id)("nameKey", &U::nameKey)("descriptionKey", &U::descriptionKey)("kind", &U::kind)(
            "target", &U::target, Presence::Optional)("stage", &U::stage, Presence::Optional)(
            "threshold", &U::threshold, Presence::Optional)("rewardKind", &U::rewardKind)("rewardValue",
                                                                                          &U::rewardValue);
    }
};

// Everything a condition may read: the save, the run plans, the stage just played and its rating.
struct UnlockInputs {
    const SavedProgress& save;
    const DrawPlanTable& plans;
    StageKind kind = StageKind::None;  // of the stage just played
    int32_t stageIndex = 0;            // 0-based
    int32_t walkerVariant = 0;         // 0 when the walker stage had a contact-driven actor
    int32_t rating = 0;                // medals of the stage just played, 0 to 3
    const StageCounters& stage;
};

// The stage kind in which an in-stage condition kind can be met; None for the kinds on saved progress
// and for unknown kinds.
StageKind StageKindOfCondition(int32_t kind);
// Whether `kind` is one the game knows.
bool IsKnownConditionKind(int32_t kind);

// Whether the condition is met by the inputs; an unknown kind never is.
bool IsConditionMet(const UnlockCondition& condition, const UnlockInputs& in);

class UnlockConditionTable : public EntryTableAsset<UnlockCondition> {
public:
    UnlockConditionTable() : EntryTableAsset("UnlockConditionTable") {}
    // False when no condition has the id.
    bool IsUnlocked(int32_t id, const UnlockInputs& in) const;
};

}  // namespace jiffy

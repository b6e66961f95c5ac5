/*
 * Decides whether an unlock condition is met by the inputs, keeping no state of its own.
 * IsConditionMet first asks StageKindOfCondition where the kind belongs: None leads to the test on
 * saved progress, anything else to the in-stage test, which runs only if the stage just played is
 * the one named. Both tests end in false for a kind they have no case for. The ranges rely on the
 * numeric order of the condition kinds, so renumbering them changes which test applies.
 */
#include "core/data/UnlockConditionTable.h"

namespace jiffy {
namespace {

using K = UnlockConditionKind;

bool InRange(int32_t kind, K first, K last) {
    return kind >= static_cast<int32_t>(first) && kind <= static_cast<int32_t>(last);
}

// A run of consecutive matching entries reaches the threshold; a threshold of 0 or less needs one.
template <typename List, typename Match>
bool HasRun(const List& list, int32_t threshold, Match match) {
    int64_t run = 0;
    for (const auto& entry : list) {
        if (match(entry)) {
            if (++run >= threshold) return true;
        } else {
            // A mismatch starts the count again: with threshold 3, two matches, a miss and two
            // more matches return false.
            run = 0;
        }
    }
    return false;
}

bool RunBestMet(const UnlockCondition& c, const UnlockInputs& in) {
    RunStanding run = in.save.GetRunRecord(c.target);
    // A record without clears has a default best of 0, which would otherwise pass as a perfect
    // time.
    if (run.clears <= 0) return false;
    const DrawPlan* plan = in.plans.Get(c.target);
    if (!plan) return false;
    if (plan->ScoredByPoints()) return run.best >= c.threshold;
    // The best is in centiseconds, so a threshold of 90 accepts 9000 but not 9001. Widening comes
    // before the multiplication, which could overflow 32 bits.
    return static_cast<int64_t>(run.best) <= static_cast<int64_t>(c.threshold) * 100;  // threshold in seconds
}

bool SavedConditionMet(const UnlockCondition& c, const UnlockInputs& in) {
    // The target is a world only for the first three cases; the run cases read the same field as a
    // run id.
    const StageKind world = StageKindOf(c.target);
    const int64_t threshold = c.threshold;  // the unsigned totals are compared widened
    switch (static_cast<K>(c.kind)) {
        case K::StageClears:
            return in.save.StageClearCount(world) >= c.threshold;
        case K::WorldCleared:
            return in.save.IsWorldCleared(world);
        case K::WorldTopRated:
            return in.save.IsWorldTopRated(world);
        case K::RunFinished:
            return in.save.GetRunRecord(c.target).clears > 0;
        case K::RunBest:
            return RunBestMet(c, in);
        case K::MedalTotal:
            return in.save.SumMedalRatings() >= c.threshold;
        case K::CardChanged:
            return in.save.CardChanges() > 0;
        case K::ProgressReached:
            return static_cast<int64_t>(in.save.ProgressLevel()) >= threshold;
        case K::PointsEarned:
            // Each total is widened before adding, because the sum of two 32-bit unsigned values
            // could wrap.
            return static_cast<int64_t>(in.save.Points()) + static_cast<int64_t>(in.save.PointsSpent()) >=
                   threshold;
        case K::PointsSpent:
            return static_cast<int64_t>(in.save.PointsSpent()) >= threshold;
        // Unknown kinds also end up here, since StageKindOfCondition returns None for them.
        default:
            return false;
    }
}

bool InStageConditionMet(const UnlockCondition& c, const UnlockInputs& in) {
    const StageCounters& s = in.stage;
    const int32_t kind = c.kind;
    if (kind == static_cast<int32_t>(K::PartnersKept)) {
        // An exact match, not a minimum: 5 walkers with 2 lost meet a threshold of 3 and no other.
        return in.walkerVariant == 0 && int64_t{s.partnerWalkers} - s.partnerWalkersLost == c.threshold;
    }
    if (kind == static_cast<int32_t>(K::TallyMisses)) {
        // Zero means no misses at all and needs its own test, as the "at least" comparison below
        // would accept any number of misses. With 10 targets and 7 hits, that one is met by
        // thresholds up to 3.
        if (c.threshold == 0) return s.tallyTargets == s.tallyHits;
        return int64_t{s.tallyTargets} - s.tallyHits >= c.threshold;
    }
    if (kind == static_cast<int32_t>(K::TallyHits)) return s.tallyHits == c.threshold;
    if (InRange(kind, K::PartnerContactA, K::PartnerContactD)) {
        return s.partnerContacts[kind - static_cast<int32_t>(K::PartnerContactA)] == c.threshold;
    }
    if (kind == static_cast<int32_t>(K::BoardPower)) return s.boardFinalPower == c.threshold;
    if (InRange(kind, K::SortTopColour, K::SortTopColourLast)) {
        const int32_t colour = kind - static_cast<int32_t>(K::SortTopColour);
        const auto& tops = s.sortTopColours;
        // The threshold is a 1-based container number here: kind 34 with threshold 2 wants colour
        // 3 at index 1. The bounds are checked before the index is used.
        return in.rating == 3 && c.threshold >= 1 && c.threshold - 1 < static_cast<int64_t>(tops.size()) &&
               tops[c.threshold - 1] == colour;
    }
    if (kind == static_cast<int32_t>(K::BlockMarkBAvoided)) return !s.blockMarkB;
    if (kind == static_cast<int32_t>(K::BlockMarkAAvoided)) return !s.blockMarkA;
    if (InRange(kind, K::BlockGoalRun, K::BlockGoalRunLast)) {
        static constexpr int32_t kBlockOfKind[] = {1, 3, 2};
        // The kinds don't follow the block ids: kind 44 is index 1 and so means block 3.
        const int32_t block = kBlockOfKind[kind - static_cast<int32_t>(K::BlockGoalRun)];
        return HasRun(s.blockGoalOrder, c.threshold, [block](int32_t id) { return id == block; });
    }
    if (kind == static_cast<int32_t>(K::CourseNoFatalHit)) return !s.courseFatalHit;
    if (InRange(kind, K::CourseStreak, K::CourseStreakLast)) {
        // The range check keeps the index within 0 to 3, the size of the array.
        const auto& list = s.courseResults[kind - static_cast<int32_t>(K::CourseStreak)];
        return HasRun(list, c.threshold, [](bool outcome) { return outcome; });
    }
    if (kind == static_cast<int32_t>(K::CourseAmount)) return s.stageAmount == c.threshold;
    return false;
}

}  // namespace

StageKind StageKindOfCondition(int32_t kind) {
    if (kind >= static_cast<int32_t>(K::PartnersKept) && kind <= static_cast<int32_t>(K::PartnerContactD)) {
        return StageKind::Walkers;
    }
    if (kind == static_cast<int32_t>(K::BoardPower)) return StageKind::Board;
    if (InRange(kind, K::SortTopColour, K::SortTopColourLast)) return StageKind::Amounts;
    if (InRange(kind, K::BlockMarkBAvoided, K::BlockGoalRunLast)) return StageKind::Blocks;
    if (InRange(kind, K::CourseNoFatalHit, K::CourseAmount)) return StageKind::Course;
    return StageKind::None;
}

bool IsKnownConditionKind(int32_t kind) {
    // Saved-progress kinds need the explicit range, because StageKindOfCondition gives None for
    // them as well as for unknown kinds.
    return InRange(kind, K::StageClears, K::PointsSpent) || StageKindOfCondition(kind) != StageKind::None;
}

bool IsConditionMet(const UnlockCondition& c, const UnlockInputs& in) {
    const StageKind stageKind = StageKindOfCondition(c.kind);
    if (stageKind == StageKind::None) return SavedConditionMet(c, in);
    // The stage test: only the results of the one stage the condition names count.
    if (in.kind != stageKind || static_cast<int64_t>(c.stage) != static_cast<int64_t>(in.stageIndex) + 1) {
        return false;
    }
    return InStageConditionMet(c, in);
}

bool UnlockConditionTable::IsUnlocked(int32_t id, const UnlockInputs& in) const {
    const UnlockCondition* c = Get(id);
    return c && IsConditionMet(*c, in);
}

}  // namespace jiffy

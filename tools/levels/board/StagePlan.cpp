/*
 * Builds the list of stage slots, tests boards against a slot and works out rewards from a stage
 * number. BoardStagePlan first makes one slot per lesson, adding its cell kinds to those already
 * known, then fills the rest up to kBoardStageCount with all those kinds and growing sizes.
 * SlotMisfits compares a board and its analysis with the limits set there.
 */
#include "StagePlan.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace jiffy::board {
namespace {

using K = CellKind;

// One row of the lesson table. key becomes the slot's teaches, newKinds may be empty, and widest
// is the size the largest column must at least reach.
struct Lesson {
    const char* key;
    std::vector<CellKind> newKinds;
    int minColumns, maxColumns, minCells, maxCells, widest;
};

// The lessons in order. Each brings one new thing; stage 10 is the first whose order matters.
const std::vector<Lesson>& Lessons() {
    static const std::vector<Lesson> lessons = {
        {"add", {K::Add}, 2, 3, 1, 1, 1},
        {"opponent-a", {K::OpponentA}, 2, 3, 1, 1, 1},
        {"choice", {}, 2, 3, 1, 2, 2},
        {"multiply", {K::Multiply}, 2, 3, 1, 2, 1},
        {"subtract", {K::Subtract}, 2, 3, 1, 2, 1},
        {"divide", {K::Divide}, 2, 3, 1, 2, 1},
        {"opponent-b", {K::OpponentB}, 3, 3, 1, 2, 1},
        {"opponent-c", {K::OpponentC}, 3, 3, 1, 2, 1},
        {"opponent-d", {K::OpponentD}, 3, 3, 1, 2, 1},
        {"order", {}, 2, 3, 2, 2, 2},
        {"opponent-e", {K::OpponentE}, 2, 3, 1, 3, 2},
        {"opponent-f", {K::OpponentF}, 2, 3, 1, 3, 2},
    };
    return lessons;
}

}  // namespace

std::vector<StageSlot> BoardStagePlan() {
    std::vector<StageSlot> plan;
    std::vector<CellKind> known;
    for (const Lesson& lesson : Lessons()) {
        StageSlot slot;
        slot.number = static_cast<int>(plan.size()) + 1;
        slot.teaches = lesson.key;
        slot.newKinds = lesson.newKinds;
        // known only grows, so a slot may use everything taught so far: the third lesson adds no
        // kind but still allows Add and OpponentA.
        known.insert(known.end(), lesson.newKinds.begin(), lesson.newKinds.end());
        slot.spec.kinds = known;
        slot.spec.minColumns = lesson.minColumns;
        slot.spec.maxColumns = lesson.maxColumns;
        slot.spec.minCells = lesson.minCells;
        slot.spec.maxCells = lesson.maxCells;
        slot.spec.minStart = 1;
        slot.spec.maxStart = slot.number < kOrderMattersFrom ? 4 : 9;
        slot.spec.powerCap = 99;
        slot.widestColumnAtLeast = lesson.widest;
        // A lesson gets exactly one of the two order flags, depending on which side of
        // kOrderMattersFrom it falls.
        slot.orderMustNotMatter = slot.number < kOrderMattersFrom;
        slot.orderMustMatter = slot.number >= kOrderMattersFrom;
        plan.push_back(slot);
    }
    // Numbering goes on where the twelve lessons end, at 13, which is also where t is 0; another
    // lesson would mean changing the 13 in that formula too.
    for (int number = static_cast<int>(plan.size()) + 1; number <= kBoardStageCount; ++number) {
        // Boards grow from three columns of up to three cells to six of up to five.
        const double t = static_cast<double>(number - 13) / (kBoardStageCount - 13);
        StageSlot slot;
        slot.number = number;
        slot.spec.kinds = known;
        // At t = 0.5 the limits are 3 to 5 columns, 2 to 4 cells and a highest start of 19; lround
        // takes halves away from zero.
        slot.spec.minColumns = 2 + static_cast<int>(std::lround(2 * t));
        slot.spec.maxColumns = 3 + static_cast<int>(std::lround(3 * t));
        slot.spec.minCells = 1 + static_cast<int>(std::lround(1.4 * t));
        slot.spec.maxCells = 3 + static_cast<int>(std::lround(2 * t));
        slot.spec.minStart = 2;
        slot.spec.maxStart = 9 + static_cast<int>(std::lround(20 * t));
        slot.spec.powerCap = number < 40 ? 199 : 999;
        slot.widestColumnAtLeast = 2;
        slot.orderMustMatter = true;
        slot.weakestFirstMustLose = number >= kWeakestFirstLosesFrom;
        plan.push_back(slot);
    }
    return plan;
}

// Collects every reason a board fails its slot instead of stopping at the first; an empty list
// means it fits. Kinds are tested per cell, so two cells of an untaught kind give two entries.
std::vector<std::string> SlotMisfits(const StageSlot& slot, const BoardLayout& layout,
                                     const BoardAnalysis& analysis) {
    std::vector<std::string> misfits;
    if (!analysis.solvable) misfits.push_back("cannot be cleared");
    for (const auto& column : layout.columns)
        for (const Cell& cell : column)
            if (cell.kind != CellKind::Player &&
                std::find(slot.spec.kinds.begin(), slot.spec.kinds.end(), cell.kind) == slot.spec.kinds.end())
                misfits.push_back(fmt::format("holds {}, not yet taught", CellKindName(cell.kind)));
    for (CellKind kind : slot.newKinds)
        if (!layout.Uses(kind)) misfits.push_back(fmt::format("does not show {}", CellKindName(kind)));
    size_t widest = 0;
    for (size_t i = 1; i < layout.columns.size(); ++i) widest = std::max(widest, layout.columns[i].size());
    if (static_cast<int>(widest) < slot.widestColumnAtLeast) misfits.push_back("no column is wide enough");
    if (layout.CellCount() > kMostCells) misfits.push_back("too many cells");
    if (slot.orderMustNotMatter && analysis.OrderMatters()) misfits.push_back("the order of moves matters");
    if (slot.orderMustMatter && !analysis.OrderMatters())
        misfits.push_back("the order of moves does not matter");
    if (slot.weakestFirstMustLose && !analysis.weakestFirstLoses)
        misfits.push_back("taking the weakest opponent first clears it");
    return misfits;
}

// Integer division makes the steps: points are 10 for stages 1 to 10 and 15 from stage 11, and the
// bonus goes from 1 to 2 at stage 41.
StageRewards RewardsFor(int number) {
    const auto bonus = [](int n) { return 1 + (n - 1) / 40; };
    StageRewards rewards;
    rewards.pointsReward = 10 + 5 * ((number - 1) / 10);
    rewards.bonusReward = bonus(number);
    int before = 0;
    for (int n = 1; n < number; ++n) before += bonus(n);
    // Four fifths of the bonuses of all earlier stages, rounded down: stage 42 has 40 * 1 + 2 = 42
    // before it and requires 33.
    rewards.requiredProgress = before * 4 / 5;
    return rewards;
}

}  // namespace jiffy::board

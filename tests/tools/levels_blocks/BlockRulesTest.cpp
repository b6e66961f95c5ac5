// The rules of the block room on small rooms drawn by hand: slides, the three walls, other blocks, the
// push rules, the gate and its zone, the hazard, delivery and the end of the stage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BlockRules.h"
#include "BlockSolver.h"

namespace jiffy::blocklevels {
namespace {

Room Make(const std::vector<std::string>& rows, const std::vector<BlockSpec>& blocks,
          PushRule rule = PushRule::Both, std::optional<Hazard> hazard = std::nullopt) {
    nlohmann::json j;
    Room r;
    r.rule = rule;
    r.rows = static_cast<int>(rows.size());
    r.cols = static_cast<int>(rows[0].size());
    for (const auto& line : rows)
        for (char c : line) r.cells.push_back(*CellFromChar(c));
    r.blocks = blocks;
    r.hazard = hazard;
    EXPECT_EQ(CheckRoom(r), "");
    return r;
}

BlockSpec B(int col, int row, Facing f, Identity id = Identity::Plain) {
    return {{col, row}, f, id};
}

TEST(BlockRules, SlidesUntilSomethingStopsIt) {
    // A block slides to the cell before whatever stands in its way: each wall kind, another block.
    const Room room = Make({"#########", "#.......#", "#..o....#", "#.......#", "#.==....#", "#########"},
                           {B(6, 2, Facing::Left), B(6, 4, Facing::Left), B(6, 1, Facing::Left),
                            B(2, 1, Facing::Up), B(5, 3, Facing::Down)});
    const RoomState s = BlockRules::Start(room);
    struct Case {
        int block;
        Push push;
        Outcome outcome;
        Coord at;
    } cases[] = {
        {0, Push::Forward, Outcome::Moved, {4, 2}},   // stops at the post
        {1, Push::Forward, Outcome::Moved, {4, 4}},   // stops at the bench
        {1, Push::Backward, Outcome::Moved, {7, 4}},  // stops at the rim
        {2, Push::Forward, Outcome::Moved, {3, 1}},   // stops at another block
        {3, Push::Forward, Outcome::NoMove, {2, 1}},  // already against the rim: nothing changes
        {4, Push::Forward, Outcome::Moved, {5, 4}},   // one cell, to the rim
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        const PushResult r = BlockRules::Apply(room, s, c.block, c.push);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(BlockRules::Where(room, r.next, c.block), c.at);
    }
}

}  // namespace
}  // namespace jiffy::blocklevels

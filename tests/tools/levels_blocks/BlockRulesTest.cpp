// The rules of the block room on small rooms drawn by hand: slides, the three walls, other blocks, the
// push rules, the gate and its zone, the hazard, delivery and the end of the stage.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "BlockRules.h"
#include "BlockSolver.h"
#include "MakeRoom.h"

namespace jiffy::blocklevels {
namespace {

using test::MakeRoom;

BlockSpec B(int col, int row, Facing f, Identity id = Identity::Plain) {
    return {{col, row}, f, id};
}

TEST(BlockRules, SlidesUntilSomethingStopsIt) {
    // A block slides to the cell before whatever stands in its way: each wall kind, another block.
    const Room room = MakeRoom({"#########", "#.......#", "#..o....#", "#.......#", "#.==....#", "#########"},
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

TEST(BlockRules, PushRulesAllowOneWayOrBoth) {
    const std::vector<std::string> rows = {"#####", "#...#", "#...#", "#####"};
    for (PushRule rule : {PushRule::Both, PushRule::ForwardOnly, PushRule::BackwardOnly}) {
        SCOPED_TRACE(RuleName(rule));
        const Room room = MakeRoom(rows, {B(2, 1, Facing::Right)}, rule);
        const RoomState s = BlockRules::Start(room);
        const PushResult forward = BlockRules::Apply(room, s, 0, Push::Forward);
        const PushResult backward = BlockRules::Apply(room, s, 0, Push::Backward);
        EXPECT_EQ(forward.outcome, rule == PushRule::BackwardOnly ? Outcome::NoMove : Outcome::Moved);
        EXPECT_EQ(backward.outcome, rule == PushRule::ForwardOnly ? Outcome::NoMove : Outcome::Moved);
        if (forward.outcome == Outcome::Moved) {
            EXPECT_EQ(BlockRules::Where(room, forward.next, 0), (Coord{3, 1}));
        }
        if (backward.outcome == Outcome::Moved) {
            EXPECT_EQ(BlockRules::Where(room, backward.next, 0), (Coord{1, 1}));
        }
    }
}

TEST(BlockRules, AGapInTheRimDeliversAndTheLastDeliveryClears) {
    const Room room =
        MakeRoom({"##_##", "#...#", "#..._", "#####"},
                 {B(2, 2, Facing::Up, Identity::Dotted), B(1, 2, Facing::Right, Identity::Striped)});
    RoomState s = BlockRules::Start(room);
    // The second block meets the first before the gap; once the first has gone, it leaves too.
    PushResult r = BlockRules::Apply(room, s, 1, Push::Forward);
    EXPECT_EQ(r.outcome, Outcome::NoMove);
    r = BlockRules::Apply(room, s, 0, Push::Forward);
    ASSERT_EQ(r.outcome, Outcome::Delivered);
    EXPECT_EQ(r.side, Facing::Up);
    EXPECT_EQ(r.cells, 3);  // two cells and the step out
    EXPECT_FALSE(BlockRules::Solved(room, r.next));
    r = BlockRules::Apply(room, r.next, 1, Push::Forward);
    ASSERT_EQ(r.outcome, Outcome::Delivered);
    EXPECT_TRUE(BlockRules::Solved(room, r.next));
    std::vector<Identity> order;
    EXPECT_TRUE(BlockSolver::Replay(room, {{0, Push::Forward}, {1, Push::Forward}}, &order, nullptr));
    EXPECT_EQ(order, (std::vector<Identity>{Identity::Dotted, Identity::Striped}));
}

TEST(BlockRules, TheHazardsWholeWalkLoses) {
    // The guard walks [2, 2] to [2, 3]; a slide into either cell fails the stage, a slide that stops short
    // of the walk does not.
    const Room room = MakeRoom({"######", "#....#", "#....#", "#....#", "#....#", "######"},
                               {B(2, 1, Facing::Down), B(4, 3, Facing::Left), B(3, 4, Facing::Left)},
                               PushRule::Both, Hazard{{2, 2}, {2, 3}});
    const RoomState s = BlockRules::Start(room);
    EXPECT_EQ(BlockRules::Apply(room, s, 0, Push::Forward).outcome, Outcome::Lost);   // the walk's near end
    EXPECT_EQ(BlockRules::Apply(room, s, 1, Push::Forward).outcome, Outcome::Lost);   // its far end, side-on
    EXPECT_EQ(BlockRules::Apply(room, s, 2, Push::Forward).outcome, Outcome::Moved);  // passes beneath it
    EXPECT_EQ(BlockRules::Apply(room, s, 0, Push::Backward).outcome, Outcome::NoMove);
    EXPECT_FALSE(BlockSolver::Replay(room, {{0, Push::Forward}}, nullptr, nullptr));
}

TEST(BlockRules, TheGateOpensWhileABlockRestsInItsZone) {
    // Gate in the top rim at column 2, plate at [1, 2].
    const std::vector<std::string> rows = {"##G##", "#...#", "#*..#", "#...#", "#####"};
    {
        // Closed: the gate stops a block like a wall.
        const Room room = MakeRoom(rows, {B(2, 3, Facing::Up), B(3, 2, Facing::Left)});
        const PushResult r = BlockRules::Apply(room, BlockRules::Start(room), 0, Push::Forward);
        EXPECT_EQ(r.outcome, Outcome::Moved);
        EXPECT_EQ(BlockRules::Where(room, r.next, 0), (Coord{2, 1}));
    }
    {
        // A block on the plate holds it open; the block that slides over the plate does not.
        const Room room = MakeRoom(rows, {B(2, 3, Facing::Up), B(1, 2, Facing::Right)});
        RoomState s = BlockRules::Start(room);
        EXPECT_TRUE(BlockRules::GateOpen(room, s, 0));
        EXPECT_EQ(BlockRules::Apply(room, s, 0, Push::Forward).outcome, Outcome::Delivered);
        const PushResult off = BlockRules::Apply(room, s, 1, Push::Forward);
        EXPECT_FALSE(BlockRules::GateOpen(room, off.next, 0));
        EXPECT_EQ(BlockRules::Apply(room, off.next, 0, Push::Forward).outcome, Outcome::Moved);
    }
    {
        // A block that starts in the zone keeps the gate open while it stays in the zone.
        const Room own = MakeRoom({"##G##", "#.*.#", "#...#", "#####"}, {B(2, 1, Facing::Up)});
        EXPECT_EQ(BlockRules::Apply(own, BlockRules::Start(own), 0, Push::Forward).outcome,
                  Outcome::Delivered);
        // One that leaves the zone and comes back to the gate depends on the clock: not taken.
        const Room away = MakeRoom({"##G##", "#...#", "#.*.#", "#...#", "#####"}, {B(2, 2, Facing::Up)});
        const PushResult r = BlockRules::Apply(away, BlockRules::Start(away), 0, Push::Forward);
        EXPECT_EQ(r.outcome, Outcome::Unmodelled);
    }
}

TEST(BlockRoom, ReadsWhatItWritesAndRejectsUnsoundRooms) {
    const Room room =
        MakeRoom({"##_##", "#.o.#", "#*..G", "#.==#", "#####"},
                 {B(1, 1, Facing::Up, Identity::Dotted), B(3, 2, Facing::Left, Identity::Striped)},
                 PushRule::BackwardOnly);
    nlohmann::json j;
    WriteRoom(room, j);
    Room back;
    std::string error;
    ASSERT_TRUE(ReadRoom(j, back, error)) << error;
    EXPECT_EQ(back.cells, room.cells);
    EXPECT_EQ(back.rule, room.rule);
    ASSERT_EQ(back.blocks.size(), 2u);
    EXPECT_EQ(back.blocks[1].identity, Identity::Striped);
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
    } cases[] = {
        {"a gap in a corner", [](nlohmann::json& k) { k["rows"][0] = "_#_##"; }},
        {"a wall of the rim inside", [](nlohmann::json& k) { k["rows"][1] = "#.#.#"; }},
        {"a lone bench", [](nlohmann::json& k) { k["rows"][3] = "#.=.#"; }},
        {"a plate without a gate", [](nlohmann::json& k) { k["rows"][2] = "#*..#"; }},
        {"a block on a post",
         [](nlohmann::json& k) {
             k["blocks"][0]["at"] = {2, 1};
         }},
        {"a block on the hazard's walk",
         [](nlohmann::json& k) {
             k["hazard"] = {{"from", {1, 1}}, {"to", {1, 2}}};
         }},
        {"a crooked walk",
         [](nlohmann::json& k) {
             k["hazard"] = {{"from", {2, 2}}, {"to", {3, 3}}};
         }},
        {"an unknown cell", [](nlohmann::json& k) { k["rows"][1] = "#.?.#"; }},
        {"an unknown rule", [](nlohmann::json& k) { k["rule"] = "sideways"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json k = j;
        c.spoil(k);
        EXPECT_FALSE(ReadRoom(k, back, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace jiffy::blocklevels

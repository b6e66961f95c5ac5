// The solver on rooms small enough to count by hand.
#include <gtest/gtest.h>

#include "BlockSolver.h"
#include "MakeRoom.h"
#include "StageChooser.h"
#include "StagePace.h"

namespace jiffy::blocklevels {
namespace {

using test::MakeRoom;

TEST(BlockSolver, CountsPositionsDeadEndsAndLosingPushes) {
    // A waits under a gate that B, on the plate, holds open. Sending B out first shuts A in for good:
    // positions {A top, A low} x {B on the plate, B gone} and the goal, and two of them dead ends.
    const Room room =
        MakeRoom({"##G##", "#...#", "#*.._", "#####"},
                 {{{2, 1}, Facing::Up, Identity::Dotted}, {{1, 2}, Facing::Right, Identity::Dotted}});
    const Analysis a = BlockSolver::Analyse(room);
    ASSERT_TRUE(a.complete);
    ASSERT_TRUE(a.solvable);
    EXPECT_EQ(a.positions, 6);
    EXPECT_EQ(a.deadEnds, 2);
    EXPECT_EQ(a.startMoves, 3);
    EXPECT_EQ(a.liveMoves, 5);
    EXPECT_EQ(a.losingMoves, 1);
    EXPECT_EQ(a.shortest, 2);
    EXPECT_EQ(a.solution, (std::vector<Move>{{0, Push::Forward}, {1, Push::Forward}}));
    EXPECT_EQ(a.switches, 1);
    EXPECT_TRUE(a.clearsForwardOnly);
    EXPECT_FALSE(a.clearsBackwardOnly);
    EXPECT_EQ(a.longestRun[static_cast<size_t>(Identity::Dotted)], 2);
    EXPECT_EQ(a.longestRun[static_cast<size_t>(Identity::Plain)], 0);
}

TEST(BlockSolver, FindsTheOrderAndTheDetour) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::vector<BlockSpec> blocks;
        PushRule rule;
        int shortest;
        int longestPlainRun;
    } cases[] = {
        {"one block",
         {"##_##", "#...#", "#...#", "#####"},
         {{{2, 2}, Facing::Up, Identity::Plain}},
         PushRule::Both,
         1,
         1},
        {"the block in the way goes first",
         {"##_##", "_...#", "#...#", "#####"},
         {{{2, 2}, Facing::Up, Identity::Plain}, {{2, 1}, Facing::Right, Identity::Striped}},
         PushRule::Both,
         2,
         1},
        // Forward only, and each block faces another: nothing can move at all.
        {"blocks that face each other under the forward rule",
         {"##_###", "#....#", "#...._", "######"},
         {{{2, 2}, Facing::Up, Identity::Plain},
          {{2, 1}, Facing::Down, Identity::Plain},
          {{1, 2}, Facing::Right, Identity::Plain}},
         PushRule::ForwardOnly,
         -1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Room room = MakeRoom(c.rows, c.blocks, c.rule);
        const Analysis a = BlockSolver::Analyse(room);
        ASSERT_TRUE(a.complete);
        EXPECT_EQ(a.solvable, c.shortest > 0);
        if (c.shortest > 0) {
            EXPECT_EQ(a.shortest, c.shortest);
            EXPECT_TRUE(BlockSolver::Replay(room, a.solution, nullptr, nullptr));
        }
        EXPECT_EQ(a.longestRun[static_cast<size_t>(Identity::Plain)], c.longestPlainRun);
    }
}

TEST(BlockSolver, StopsAtThePositionCap) {
    const Room room =
        MakeRoom({"#_#_#_#", "_.....#", "_.....#", "#######"},
                 {{{1, 1}, Facing::Up}, {{3, 2}, Facing::Up}, {{5, 1}, Facing::Up}, {{4, 2}, Facing::Left}});
    EXPECT_FALSE(BlockSolver::Analyse(room, 3).complete);
    EXPECT_TRUE(BlockSolver::Analyse(room).complete);
}

TEST(StageChooser, TheSameRoomMirroredOrTurnedHasOneShape) {
    const Room room =
        MakeRoom({"##_###", "#....#", "#.o.._", "######"},
                 {{{1, 1}, Facing::Right, Identity::Plain}, {{2, 1}, Facing::Up, Identity::Dotted}});
    Room mirrored = room;
    for (int r = 0; r < room.rows; ++r)
        for (int c = 0; c < room.cols; ++c) mirrored.Set({room.cols - 1 - c, r}, room.At({c, r}));
    mirrored.blocks = {{{room.cols - 1 - 2, 1}, Facing::Up, Identity::Striped},
                       {{room.cols - 1 - 1, 1}, Facing::Left, Identity::Plain}};
    EXPECT_EQ(StageChooser::Shape(room), StageChooser::Shape(mirrored));
    Room turned;  // a quarter turn clockwise: column c of row r goes to row c, column rows - 1 - r
    turned.cols = room.rows;
    turned.rows = room.cols;
    turned.cells.assign(room.cells.size(), Cell::Floor);
    for (int r = 0; r < room.rows; ++r)
        for (int c = 0; c < room.cols; ++c) turned.Set({room.rows - 1 - r, c}, room.At({c, r}));
    turned.blocks = {{{room.rows - 1 - 1, 1}, Facing::Down}, {{room.rows - 1 - 1, 2}, Facing::Right}};
    EXPECT_EQ(StageChooser::Shape(room), StageChooser::Shape(turned));
    Room other = room;
    other.blocks[0].facing = Facing::Up;
    EXPECT_NE(StageChooser::Shape(room), StageChooser::Shape(other));
    other = room;
    other.rule = PushRule::ForwardOnly;
    EXPECT_NE(StageChooser::Shape(room), StageChooser::Shape(other));
}

TEST(StagePace, PicksByConeThenWiderConeAndFollowsThePush) {
    // Selection as the stage does it: the nearest block within 45 degrees of the pressed direction (45
    // itself included), else within 56.25; after a push the nearest other block is selected.
    const Room room =
        MakeRoom({"########", "#......#", "#......#", "#......#", "#......#", "#......#", "########"},
                 {{{1, 1}, Facing::Up}, {{6, 5}, Facing::Up}, {{4, 1}, Facing::Up}, {{2, 2}, Facing::Up}});
    const RoomState s = BlockRules::Start(room);
    EXPECT_EQ(StagePace::DirectionalPick(room, s, 0, 0), 3);  // right: 45 degrees down, nearer than the row
    EXPECT_EQ(StagePace::DirectionalPick(room, s, 0, 3), 3);  // down: the same block
    EXPECT_EQ(StagePace::DirectionalPick(room, s, 0, 2), std::nullopt);
    EXPECT_EQ(StagePace::DirectionalPick(room, s, 3, 3), 1);  // 53 degrees off: only the wider cone
    EXPECT_EQ(StagePace::NearestOther(room, s, 0), 3);
    const auto presses = StagePace::PressesBetween(room, s, 0, 1);  // by way of block 4
    ASSERT_TRUE(presses.has_value());
    EXPECT_EQ(presses->size(), 2u);
}

}  // namespace
}  // namespace jiffy::blocklevels

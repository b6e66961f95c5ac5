// The pool the block world is chosen from: climbing never leaves a room unsound or easier, a pool line
// reads back as the room it was written from, and the curve takes the closest room for each point,
// never one the world already has.
#include <gtest/gtest.h>

#include "MakeRoom.h"
#include "RoomPool.h"

namespace jiffy::blocklevels {
namespace {

using test::MakeRoom;

TEST(RoomPool, ClimbingKeepsTheRoomSoundAndNeverEasier) {
    SeededRandom random(7);
    int climbed = 0;
    for (int i = 0; i < 12; ++i) {
        RoomPool::Mix mix;
        mix.mostBlocks = 7;
        mix.hazardPercent = 100;
        const RoomPlan plan = RoomPool::VariedPlan(4 + i % 4, mix, random);
        Candidate start;
        if (!StageChooser::Judge(RoomGenerator::Deal(plan, random), start, StageChooser::kDealCap).empty())
            continue;
        const Candidate top = RoomPool::Climb(start, 60, random);
        Candidate again;
        EXPECT_EQ(StageChooser::Judge(top.room, again), "");
        EXPECT_EQ(top.room.blocks.size(), start.room.blocks.size());
        // Climbing compares rooms without their changes of block, which may fall by a little.
        EXPECT_GE(top.difficulty - 0.5 * top.analysis.switches + 1e-9,
                  start.difficulty - 0.5 * start.analysis.switches);
        climbed += top.difficulty > start.difficulty;
    }
    EXPECT_GT(climbed, 0) << "no room got any harder";
}

TEST(RoomPool, ALineReadsBackAsItsRoom) {
    const Room room =
        MakeRoom({"##_##", "#...#", "#..._", "#####"},
                 {{{1, 2}, Facing::Right, Identity::Striped}, {{2, 1}, Facing::Up, Identity::Dotted}});
    Candidate c;
    ASSERT_EQ(StageChooser::Judge(room, c), "");
    PoolRoom p;
    std::string error;
    ASSERT_TRUE(RoomPool::ReadLine(RoomPool::Line(c), p, error)) << error;
    EXPECT_EQ(p.shape, StageChooser::Shape(room));
    EXPECT_EQ(p.room.blocks.size(), 2u);
    EXPECT_EQ(p.room.blocks[0].identity, Identity::Striped);
    EXPECT_EQ(p.pushes, c.analysis.shortest);
    EXPECT_NEAR(p.difficulty, c.difficulty, 1e-3);
    EXPECT_FALSE(RoomPool::ReadLine("{\"rule\": \"both\"}", p, error));
}

TEST(RoomPool, TheCurveTakesTheClosestRoomsAndNoneTaken) {
    // Rooms that differ only in their size and share of losing pushes, by shape name.
    std::vector<PoolRoom> pool;
    auto add = [&](int blocks, double losing, const std::string& shape, bool current = false) {
        PoolRoom p;
        p.room.blocks.resize(static_cast<size_t>(blocks));
        p.losingShare = losing;
        p.shape = shape;
        p.current = current;
        pool.push_back(p);
    };
    add(4, 0.0, "small");
    add(4, 0.0, "small-twin");  // the same shape as a stage the world has
    add(20, 0.2, "big");
    add(12, 0.1, "middle");
    add(12, 0.1, "middle-kept", true);
    add(20, 0.0, "big-but-flat");
    const std::vector<size_t> picks = RoomPool::ChooseAlongCurve(pool, 3, {"small-twin"});
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(pool[picks[0]].shape, "small");
    EXPECT_EQ(pool[picks[1]].shape, "middle-kept");
    EXPECT_EQ(pool[picks[2]].shape, "big");
    // A pool too small for the world gives what it has.
    EXPECT_EQ(RoomPool::ChooseAlongCurve(pool, 9, {}).size(), pool.size());
}

}  // namespace
}  // namespace jiffy::blocklevels

/*
 * Steps the stage tour by hand with made-up frame times and records the jumps it asks for. The
 * tour reaches the game through callbacks (is the menu closed, jump to a stage, how many stages a
 * world has), so no game is booted here.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "debug/menu/DebugStageTour.h"

namespace jiffy {
namespace {

struct TourRig {
    bool menuClosed = true;
    std::vector<std::pair<int, int>> jumps;
    // The callbacks hold the rig's address, so a rig must stay where it was made: a copy's tour
    // would still write to the first rig's jumps.
    DebugStageTour tour{
        {[this] { return menuClosed; }, [this](int kind, int number) { jumps.emplace_back(kind, number); }},
        [](int world) {
            return world == 1 ? 3 : world == 2 ? 0 : world == 3 ? 1 : 0;
        }};
};

TEST(DebugStageTour, VisitsEveryStageOfEveryWorldInTurnEveryOneAndAHalfSeconds) {
    TourRig rig;
    ASSERT_EQ(rig.tour.Stages().size(), 4u) << "three stages of world 1, none of world 2, one of world 3";
    EXPECT_FALSE(rig.tour.Tick(0.1f)) << "stopped";
    rig.tour.Start();
    EXPECT_TRUE(rig.tour.Tick(0.1f)) << "the first jump comes at once";
    int frames = 0;
    while (rig.jumps.size() < 2 && frames < 1000) {
        rig.tour.Tick(0.1f);
        ++frames;
    }
    EXPECT_NEAR(frames * 0.1f, 1.6f, 0.11f) << "1 s, then 0.5 s in later frames";
    // Twenty more seconds, at about 1.6 s a jump, give some twelve jumps; the check below needs
    // five, the fifth being the wrap back to the first stage.
    for (int i = 0; i < 200; ++i) rig.tour.Tick(0.1f);
    const std::vector<std::pair<int, int>> order = {{1, 1}, {1, 2}, {1, 3}, {3, 1}, {1, 1}};
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(rig.jumps[i], order[i]) << i;
}

TEST(DebugStageTour, StandsStillWhileTheMenuIsOpenOrTimeStandsAndGoesOnAfterAStop) {
    TourRig rig;
    rig.tour.Start();
    rig.tour.Tick(0.1f);
    rig.menuClosed = false;
    for (int i = 0; i < 100; ++i) rig.tour.Tick(0.1f);
    for (int i = 0; i < 100; ++i) rig.tour.Tick(0);
    EXPECT_EQ(rig.jumps.size(), 1u);
    rig.menuClosed = true;
    rig.tour.Stop();
    rig.tour.Start();
    while (rig.jumps.size() < 2) rig.tour.Tick(0.1f);
    EXPECT_EQ(rig.jumps.back(), std::make_pair(1, 2)) << "a restarted tour goes on after the last stage";
}

TEST(DebugStageTour, NoStagesNeverJumps) {
    DebugStageTour tour{{[] { return true; }, [](int, int) { ADD_FAILURE(); }}, [](int) { return 0; }};
    tour.Start();
    EXPECT_FALSE(tour.Tick(1));
}

}  // namespace
}  // namespace jiffy

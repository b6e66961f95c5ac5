#include <gtest/gtest.h>

#include <vector>

#include "SortRig.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/sort/BarGauge.h"
#include "stages/sort/MarkerPiece.h"
#include "stages/sort/SlotEntryA.h"
#include "stages/sort/SlotIcon.h"
#include "stages/sort/SlotIconRow.h"
#include "stages/sort/SlotListA.h"
#include "stages/sort/SlotRowA.h"
#include "stages/sort/SortContainerA.h"
#include "stages/sort/SortPuzzleA.h"

namespace jiffy::test {
namespace {

constexpr int Red = 3, Blue = 5;
using State = SortPuzzleStateA;

struct Units : ::testing::Test {
    SortRig rig{"sort-units"};
    SortPuzzleA& Puzzle() { return *rig.Units()->Puzzle; }
    SortContainerA& Column(int i) { return *rig.Units()->SlotList->Get(i); }
    // The gap of every marker piece on show, in icon order.
    std::vector<int> GapsShown() {
        std::vector<int> out;
        SlotIconRow& icons = *rig.Units()->IconRow;
        for (int k = 0; k < icons.Count(); ++k)
            for (const auto& child : icons.Get(k)->Anchor()->Children())
                if (child->GetComponent<MarkerPiece>() && !child->IsDestroying()) out.push_back(k);
        return out;
    }
    // Every gap shown while frames run until `done`, each new one once.
    std::vector<int> GapsUntil(const std::function<bool()>& done, float limit) {
        std::vector<int> seen;
        std::vector<int> last;
        rig.Rig().Until(
            [&] {
                const std::vector<int> now = GapsShown();
                if (now != last && !now.empty()) seen.insert(seen.end(), now.begin(), now.end());
                last = now;
                return done();
            },
            limit);
        return seen;
    }
};

TEST_F(Units, ALevelShowsItsColumnsEntriesAndTheGapsBetween) {
    ASSERT_TRUE(rig.Enter("units", {{Red, Blue}, {Blue}, {Red}, {}}));
    SortStageBuilderA& b = *rig.Units();
    EXPECT_EQ(b.ContainerCount, 4);
    for (int i = 0; i < b.SlotList->Count(); ++i) {
        EXPECT_EQ(b.SlotList->Get(i)->Object().ActiveSelf(), i < 4) << i;
        EXPECT_EQ(b.SlotRow->Get(i)->Object().ActiveSelf(), i < 4) << i;
    }
    for (int k = 0; k < b.IconRow->Count(); ++k)
        EXPECT_EQ(b.IconRow->Get(k)->Object().ActiveSelf(), k < 3) << k;
    EXPECT_EQ(Column(0).GetTopColour(), Blue);
    EXPECT_EQ(Column(0).GetAmount(), 200);
    EXPECT_EQ(Column(3).GetAmount(), 0);
}

TEST_F(Units, FillingFindsTheSlotAboveTheTopFullOne) {
    ASSERT_TRUE(rig.Enter("units", {{}, {}}));
    struct Case {
        std::vector<int> values;
        int fill;
    };
    for (const Case& c : {Case{{100, 100, 0, 0}, 2}, Case{{100, 0, 0, 0}, 1}, Case{{0, 0, 0, 0}, 0}}) {
        for (int j = 0; j < 4; ++j) Column(0).Slot(j)->value = c.values[static_cast<size_t>(j)];
        EXPECT_EQ(Column(0).FindFillIndex(), c.fill);
    }
    // A half slot is half its height; a colour outside the palette is white.
    BarGauge& g = *Column(0).Slot(0);
    g.value = 50;
    g.colour = -1;
    g.Apply();
    EXPECT_FLOAT_EQ(g.rectangle->sizeDelta.y, g.GetFullSize().y / 2);
    EXPECT_EQ(g.graphic->color, glm::vec4(1));
}

// Two reds over a blue from column 0 to column 3: two seconds of taking (a marker each second), the
// travel wait of (3 - 2) x 0.5 + 0.5 = 1 s, then two seconds of putting; any colour may go onto any
// column with room.
TEST_F(Units, ARunIsTakenShownTravellingAndPut) {
    ASSERT_TRUE(rig.Enter("units", {{Blue, Red, Red}, {Blue}, {Blue}, {Blue}}));
    rig.Choose(Puzzle(), 0);
    for (int i = 0; i < 3; ++i) rig.Rig().Tap("Right");
    ASSERT_EQ(Puzzle().cursor, 3) << "any column with room takes the run";
    rig.Rig().Tap("Return");
    ASSERT_TRUE(rig.Rig().Until([&] { return Puzzle().State() == State::Take; }, 1));

    auto timeIn = [&](State s) {
        int frames = 0;
        while (Puzzle().State() == s && frames < 1000) {
            rig.Rig().Frame();
            ++frames;
        }
        return frames * GameRig::kFrame;
    };
    EXPECT_NEAR(timeIn(State::Take), 2.0f, 0.05f);
    EXPECT_EQ(Column(3).GetAmount(), 100) << "nothing arrives before the travel wait is over";
    EXPECT_NEAR(timeIn(State::Travel), 1.0f, 0.05f);
    EXPECT_NEAR(timeIn(State::Put), 2.0f, 0.05f);
    EXPECT_EQ(Column(3).GetAmount(), 300);
    EXPECT_EQ(Column(3).GetTopColour(), Red);
    EXPECT_EQ(Column(0).GetAmount(), 100);
    EXPECT_FALSE(rig.Manager().StageCleared);
}

TEST_F(Units, AMarkerShowsEveryGapOnItsWayInOrder) {
    ASSERT_TRUE(rig.Enter("units", {{Red}, {Blue}, {Red}, {Blue}}));
    struct Case {
        int from, to;
        std::vector<int> gaps;
    };
    for (const Case& c : {Case{0, 3, {0, 1, 2}}, Case{3, 0, {2, 1, 0}}, Case{1, 2, {1}}}) {
        eng::GameObject* m = rig.Units()->SpawnMarkerSequencer(100, Red, c.from, c.to);
        ASSERT_NE(m, nullptr);
        eng::Handle<eng::GameObject> marker(m);
        EXPECT_EQ(GapsUntil([&] { return !marker; }, 5), c.gaps) << c.from << " to " << c.to;
        EXPECT_FALSE(marker) << "the sequencer removes itself after its last piece";
    }
}

TEST(SortPuzzleA, TheTravelWaitCanBeNegative) {
    EXPECT_FLOAT_EQ(SortPuzzleA::TravelSeconds(0, 3, 200), 1.0f);
    EXPECT_FLOAT_EQ(SortPuzzleA::TravelSeconds(2, 1, 300), -0.5f);
}

// Sorting by units hands over control in the frame it fills its columns, sorting by amounts a frame
// later; leaving one kind's stage empties its own builder slot only.
TEST(SortStages, ControlComesAsEachKindSaysAndSlotsEmptyOnLeaving) {
    SortRig rig("sort-start");
    for (const char* kind : {"units", "amounts"}) {
        SCOPED_TRACE(kind);
        std::string error;
        ASSERT_TRUE(EnterStage(rig.Rig().Host(), kind, 1, error)) << error;
        auto filled = [&] {
            const SortStageBuilderA* a = rig.Units();
            const SortStageBuilderB* b = rig.Amounts();
            return std::string(kind) == "units" ? a && a->ContainerCount > 0 : b && b->ContainerCount > 0;
        };
        ASSERT_TRUE(rig.Rig().Until(filled, 10));
        EXPECT_EQ(rig.Manager().ControlEnabled, std::string(kind) == "units");
        rig.Rig().Frame();
        EXPECT_TRUE(rig.Manager().ControlEnabled);
    }
    // Now in the amounts stage, after the units stage: only the amounts slot is filled.
    EXPECT_EQ(rig.Units(), nullptr);
    EXPECT_NE(rig.Amounts(), nullptr);
}

}  // namespace
}  // namespace jiffy::test

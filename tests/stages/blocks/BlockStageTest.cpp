#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/GameDatabase.h"
#include "core/flow/GameRig.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "stages/actors/BlockStageNames.h"
#include "stages/actors/ContactCooldown.h"
#include "stages/actors/IndexedObjectToggle.h"
#include "stages/blocks/BlockRoom.h"
#include "stages/blocks/BlockSwitchStageBuilder.h"
#include "stages/blocks/PlateCoverMarker.h"
#include "stages/blocks/PushableBlock.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy::test {
namespace {

using S = PushableBlockState;

// Block rooms of the test's own in the whole game: each test puts its room into stage 1's record and
// enters it as stage select would.
class BlockRoomTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The runner plays the cases in parallel processes: a folder of each one's own.
        data_ = std::make_unique<DataFolder>(fmt::format("block-rooms-{}", getpid()));
        rig_ = std::make_unique<GameRig>(data_->path);
    }
    static void TearDownTestSuite() {
        rig_.reset();
        data_.reset();
    }

    // The record is read while the room plays (its push rule), so it is put back only afterwards.
    void TearDown() override {
        if (saved_)
            const_cast<GameDatabase&>(*GameManager::GetGameDatabase()).blockRecords.items[0] = *saved_;
    }

    static GameManager& Manager() { return *rig_->Find<GameManager>(); }
    static BlockSwitchStageBuilder* Builder() { return Manager().BlockSwitchBuilder.Get(); }
    static PushableBlock* Block(int i) {
        BlockSwitchStageBuilder* b = Builder();
        return b && i < static_cast<int>(b->Blocks.size()) ? b->Blocks[static_cast<size_t>(i)].Get()
                                                           : nullptr;
    }

    // Blocks as {column, row, facing}; the rule as the record's variant.
    bool Enter(const std::vector<std::string>& rows, const std::vector<BlockRoomBlock>& blocks,
               int variant = 0) {
        // The room on display is rebuilt: wait for the old one to go before looking at the new.
        eng::Handle<BlockSwitchStageBuilder> old = Builder();
        std::string error;
        if (!EnterStage(rig_->Host(), "blocks", 1, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        auto& db = const_cast<GameDatabase&>(*GameManager::GetGameDatabase());
        BlockStageRecord& record = db.blockRecords.items[0];
        if (!saved_) saved_ = record;
        record.room = {};
        record.room.rows = rows;
        record.room.blocks = blocks;
        record.variant = variant;
        const bool entered = rig_->Until([&] {
            return !old && Manager().ControlEnabled && Builder() && Block(0) &&
                   GameServices::IsFadeSettled() && Block(0)->State() == S::Idle;
        });
        return entered;
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            rig_->Host().Frame(dt, false);
            SettleBackgroundWork(rig_->World());
        }
    }
    static void Seconds(float s, float dt = 1.0f / 60.0f) {
        Frames(static_cast<int>(std::lround(s / dt)), dt);
    }
    static void Tap(const std::string& key, float dt = 1.0f / 60.0f) {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::KeyDown;
        e.key = key;
        rig_->Host().Inject(e);
        Frames(1, dt);
        e.kind = eng::InputEventKind::KeyUp;
        rig_->Host().Inject(e);
        Frames(1, dt);
    }
    // The window pixel (from the top left) of a block's top.
    static glm::vec2 PixelOf(const PushableBlock& b) {
        eng::Camera* camera = eng::Camera::Main(rig_->World());
        const glm::vec3 p = camera->WorldToScreenPoint(b.GetTransform().Position() + glm::vec3(0, 0.9f, 0));
        const float height = static_cast<float>(eng::CanvasSystem::Of(rig_->World())->ScreenSize().y);
        return {p.x, height - p.y};
    }
    static void Mouse(eng::InputEventKind kind, glm::vec2 at) {
        eng::InputEvent e;
        e.kind = kind;
        e.button = 1;
        e.position = at;
        rig_->Host().Inject(e);
        Frames(1);
    }
    static void Click(glm::vec2 at) {
        Mouse(eng::InputEventKind::MouseMove, at);
        Mouse(eng::InputEventKind::MouseDown, at);
        Mouse(eng::InputEventKind::MouseUp, at);
    }
    static float X(int i) { return Block(i)->GetTransform().Position().x; }
    static float Z(int i) { return Block(i)->GetTransform().Position().z; }

    inline static std::unique_ptr<DataFolder> data_;
    inline static std::unique_ptr<GameRig> rig_;
    std::optional<BlockStageRecord> saved_;
};

const std::vector<std::string> kCorridor = {
    "########", "#......#", "#......#", "#......#", "########",
};

TEST_F(BlockRoomTest, FacingFollowsTheYawInQuarters) {
    const std::vector<std::pair<float, int>> cases = {{0, 0},      {44.9f, 0}, {45, 3},  {90, 3},
                                                      {134.9f, 3}, {135, 1},   {225, 2}, {315, 0},
                                                      {-45, 0},    {360, 0},   {-90, 2}, {405, 3}};
    for (const auto& [yaw, facing] : cases) EXPECT_EQ(PushableBlock::FacingOfYaw(yaw), facing) << yaw;
}

// A push slides at the push speed and rests exactly on the cell before the wall, whatever the frame
// rate: the motion is worked out for each physics step, not once a frame.
TEST_F(BlockRoomTest, PushSlidesAtPushSpeedAndRestsOnItsCellAtEveryFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        ASSERT_TRUE(Enter(kCorridor, {{1, 2, PushableBlock::kRight, 1}})) << fps;
        const float dt = 1.0f / fps;
        Tap("Return", dt);
        Tap("Right", dt);
        ASSERT_EQ(Block(0)->State(), S::PushForward) << fps;
        const float start = X(0);
        Seconds(0.75f, dt);
        EXPECT_NEAR(X(0) - start, 3.0f, 0.25f) << "4 units a second at " << fps;
        Seconds(1.5f, dt);
        EXPECT_EQ(Block(0)->State(), S::Idle) << fps;
        EXPECT_EQ(X(0), 6 * BlockRoom::kCell) << "rests on the last cell at " << fps;
        EXPECT_EQ(Z(0), -2 * BlockRoom::kCell);
        EXPECT_EQ(Manager().MoveCount, 1);
        EXPECT_TRUE(Manager().BlockMarkA);
    }
}

TEST_F(BlockRoomTest, PushIntoAWallFromRestNudgesAndIsIdleAgain) {
    ASSERT_TRUE(Enter(kCorridor, {{6, 2, PushableBlock::kRight, 1}}));
    Tap("Return");
    Tap("Right");
    bool nudged = false;
    for (int i = 0; i < 30 && !nudged; ++i) {
        Frames(1);
        nudged = Block(0)->State() == S::NudgeForward;
    }
    EXPECT_TRUE(nudged);
    Seconds(0.4f);
    EXPECT_EQ(Block(0)->State(), S::Idle);
    EXPECT_EQ(X(0), 6 * BlockRoom::kCell);
}

// The selection stays on a grabbed block: moving it elsewhere would leave that block grabbed for good.
TEST_F(BlockRoomTest, GrabbedBlockKeepsTheSelectionUntilItIsPushed) {
    ASSERT_TRUE(Enter(kCorridor, {{1, 1, PushableBlock::kRight, 1}, {1, 3, PushableBlock::kRight, 2}}));
    Tap("Return");
    Frames(5);
    EXPECT_EQ(Block(0)->State(), S::Grabbed);
    EXPECT_EQ(Builder()->ActiveIndex, 0);
    EXPECT_TRUE(Block(0)->MarkerActive());
    Tap("Right");
    Frames(2);
    EXPECT_EQ(Block(0)->State(), S::PushForward);
    EXPECT_EQ(Builder()->ActiveIndex, 1) << "once the push has begun, the nearest other block is selected";
    EXPECT_FALSE(Builder()->SelectionLocked);
}

TEST_F(BlockRoomTest, ForwardRuleShowsOneArrowAndIgnoresTheWayBack) {
    ASSERT_TRUE(Enter(kCorridor, {{3, 2, PushableBlock::kRight, 1}}, 1));
    Tap("Return");
    Frames(2);
    IndexedObjectToggle* arrows = Block(0)->Arrows.Get();
    ASSERT_NE(arrows, nullptr);
    EXPECT_TRUE(arrows->IsOn(3));
    for (int i : {0, 1, 2}) EXPECT_FALSE(arrows->IsOn(i)) << i;
    Tap("Left");
    Tap("Up");
    Frames(2);
    EXPECT_EQ(Block(0)->State(), S::Grabbed);
    EXPECT_EQ(Manager().MoveCount, 0);
    Tap("Escape");
    Frames(2);
    EXPECT_EQ(Block(0)->State(), S::Idle);
}

TEST_F(BlockRoomTest, ClickingAnotherBlockWhileOneIsGrabbedSelectsItAndLetsGo) {
    ASSERT_TRUE(Enter(kCorridor, {{1, 1, PushableBlock::kRight, 1}, {4, 3, PushableBlock::kUp, 3}}));
    Tap("Return");
    Frames(2);
    ASSERT_EQ(Block(0)->State(), S::Grabbed);
    Block(1)->Button->clicked = true;
    Frames(3);
    EXPECT_EQ(Builder()->ActiveIndex, 1);
    EXPECT_EQ(Block(0)->State(), S::Idle);
    EXPECT_TRUE(Block(1)->MarkerActive());
    EXPECT_FALSE(Block(0)->MarkerActive());
    EXPECT_FALSE(Builder()->SelectionLocked);
}

// A push waits at most 0.6 s in all for a block in the lane ahead, however long that block stays.
TEST_F(BlockRoomTest, YieldingToABlockAheadLastsAtMostOnceThePushLimit) {
    ASSERT_TRUE(Enter(kCorridor, {{1, 3, PushableBlock::kUp, 1}, {2, 2, PushableBlock::kRight, 2}}));
    PushableBlock* ahead = Block(1);
    ahead->ZoneName = std::string(block_names::kZoneTop);
    ahead->Captured = true;
    ahead->States.Request(S::RideZone);
    ahead->FrontSensor->Timer = 1000;  // held where it is, as if queued behind another
    Frames(2);
    ASSERT_EQ(ahead->State(), S::RideZone);
    Tap("Return");
    Tap("Up");
    ASSERT_EQ(Block(0)->State(), S::PushForward);
    Seconds(0.4f);
    EXPECT_EQ(Z(0), -3 * BlockRoom::kCell) << "waiting for the block ahead";
    Seconds(1.8f);
    EXPECT_LE(Block(0)->YieldTime, PushableBlock::kYieldLimit + 0.02f);
    EXPECT_EQ(Block(0)->State(), S::Idle);
    EXPECT_EQ(Z(0), -1 * BlockRoom::kCell) << "the push went on once the wait was over";
}

// By mouse: a click selects a block, a second click grabs it, and a swipe pushes it.
TEST_F(BlockRoomTest, ClickSelectsClickGrabsAndASwipePushes) {
    ASSERT_TRUE(Enter(kCorridor, {{1, 1, PushableBlock::kRight, 1}, {4, 3, PushableBlock::kUp, 2}}));
    const glm::vec2 at = PixelOf(*Block(1));
    Click(at);
    Frames(2);
    EXPECT_EQ(Builder()->ActiveIndex, 1);
    EXPECT_EQ(Block(1)->State(), S::Idle);
    Click(at);
    Frames(2);
    ASSERT_EQ(Block(1)->State(), S::Grabbed);
    Mouse(eng::InputEventKind::MouseDown, at);
    for (int i = 1; i <= 6; ++i) Mouse(eng::InputEventKind::MouseMove, at - glm::vec2(0, 30.0f * i));
    Mouse(eng::InputEventKind::MouseUp, at - glm::vec2(0, 180));
    Frames(2);
    EXPECT_EQ(Block(1)->State(), S::PushForward);
    Seconds(1.5f);
    EXPECT_EQ(Z(1), -1 * BlockRoom::kCell) << "pushed up to the far wall";
}

// A block is wider than a plate and hides it: while one stands on the plate, the plate's ring shows
// on the block's top, and it goes once the block has moved off.
TEST_F(BlockRoomTest, APlateUnderABlockShowsItsRingOnTheBlock) {
    const std::vector<std::string> room = {"###G####", "#......#", "#.*o...#", "#......#", "########"};
    ASSERT_TRUE(Enter(room, {{1, 2, PushableBlock::kRight, 1}}));
    PlateCoverMarker* plate = rig_->World().FindFirst<PlateCoverMarker>();
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(plate->Covered.Get(), nullptr);
    EXPECT_FALSE(plate->Covered->ActiveSelf()) << "an open plate shows itself";
    Tap("Return");
    Tap("Right");
    Seconds(1.0f);
    ASSERT_EQ(X(0), 2 * BlockRoom::kCell) << "stopped by the post, on the plate";
    EXPECT_TRUE(plate->IsCovered());
    EXPECT_TRUE(plate->Covered->ActiveSelf());
    const glm::vec3 ring = plate->Covered->GetTransform().Position();
    EXPECT_NEAR(ring.x, X(0), 1e-3f);
    EXPECT_NEAR(ring.z, Z(0), 1e-3f);
    Tap("Return");
    Tap("Left");
    Seconds(1.0f);
    ASSERT_EQ(X(0), 1 * BlockRoom::kCell);
    EXPECT_FALSE(plate->Covered->ActiveSelf());
}

}  // namespace
}  // namespace jiffy::test

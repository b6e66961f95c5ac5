/*
 * Tests InputHub, the component that steps the player's input each frame, tracks which kind of
 * device was used last and reacts to a lost pad. The fixture attaches a hub to a world, gives it
 * simulated devices and a tiny set of bindings, and counts the calls of its device-loss hooks. A
 * frame has a fixed order: BeginFrame, then the events, then Tick. The last test uses the other
 * Init, which takes its services from the world.
 */
#include <gtest/gtest.h>

#include "InputTestDevices.h"
#include "core/input/InputBindings.h"
#include "core/input/InputHub.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"

namespace {

using jiffy::InputAction;

class InputHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Only Return and Up are bound, which leaves F5 as a key without a binding for the tests
        // below.
        bindings =
            jiffy::InputBindings::Parse(R"({"keys": {"south": ["Return"], "up": ["Up"]}})", "b", error);
        ASSERT_TRUE(bindings) << error;
        hub = &world.CreateObject("app").AddComponent<jiffy::InputHub>();
        hub->Init(&dev.input, bindings);
        // In order: ask for the input lockout, say whether a pause may open now, open the pause.
        // The second reads pauseMayOpen at the time of the loss, so a test can change it between
        // pads.
        hub->SetDeviceLossHooks(
            {[this] { ++lockouts; }, [this] { return pauseMayOpen; }, [this] { ++pauses; }});
    }
    template <typename F>
    void Frame(F between) {
        // BeginFrame must come before the events and Tick after them, or the hub would not see
        // them as this frame's input.
        dev.input.BeginFrame();
        between();
        hub->Tick(1.0f / 60);
    }

    jiffy::test::Devices dev;  // outlives the world, as the host's input system does
    eng::World world;
    std::shared_ptr<const jiffy::InputBindings> bindings;
    jiffy::InputHub* hub = nullptr;
    int lockouts = 0, pauses = 0;
    bool pauseMayOpen = false;
};

TEST_F(InputHubTest, FindableFromAwakeningAndReadyAfterTheFirstTick) {
    EXPECT_TRUE(jiffy::InputHub::Exists());
    EXPECT_EQ(jiffy::InputHub::Instance(world), hub);
    EXPECT_FALSE(hub->Ready());
    Frame([&] { dev.Key("Up", true); });
    EXPECT_TRUE(hub->Ready());
    ASSERT_TRUE(hub->Player(0));
    EXPECT_TRUE(hub->Player(0)->IsPressed(InputAction::Up));
    EXPECT_EQ(hub->Player(1), nullptr);  // the game has one player
}

TEST_F(InputHubTest, LastUsedDeviceFollowsKeysMouseAndPadButNotTouch) {
    dev.AddPad(1, 0x045E, 0x02EA);
    EXPECT_TRUE(hub->KeyboardMouseLastUsed());
    Frame([&] { dev.Button(1, eng::PadButton::South, true); });
    EXPECT_FALSE(hub->KeyboardMouseLastUsed());
    Frame([&] { dev.Key("F5", true); });  // any key counts, bound or not
    EXPECT_TRUE(hub->AnyKeyDown());
    EXPECT_FALSE(hub->KeyboardMouseLastUsed()) << "the pad button is still held: the pad wins the frame";
    Frame([&] {
        dev.Button(1, eng::PadButton::South, false);
        dev.Key("F5", false);
    });
    Frame([&] { dev.Mouse(1, true); });
    EXPECT_TRUE(hub->KeyboardMouseLastUsed());
    Frame([&] {
        dev.Mouse(1, false);
        dev.Button(1, eng::PadButton::North, true);
    });
    EXPECT_FALSE(hub->KeyboardMouseLastUsed());
    Frame([&] {
        dev.Button(1, eng::PadButton::North, false);
        // The pad was used last and nothing of it is held any more. If a touch counted as the
        // mouse, the flag would turn true here.
        dev.Touch(eng::InputEventKind::TouchDown, {5, 5});
    });
    EXPECT_FALSE(hub->KeyboardMouseLastUsed());
}

TEST_F(InputHubTest, LosingAPadAsksForTheLockoutAndPausesOnlyWhereAllowed) {
    dev.AddPad(1, 0x045E, 0x02EA);
    EXPECT_EQ(lockouts, 0);  // a new pad only logs
    // No Frame is run in this part: the hooks are called while the removal event is handled,
    // without waiting for a Tick.
    dev.RemovePad(1);
    EXPECT_EQ(lockouts, 1);
    EXPECT_EQ(pauses, 0);  // the stage does not permit pausing (or a fade runs)

    pauseMayOpen = true;
    dev.AddPad(2, 0x045E, 0x02EA);
    dev.RemovePad(2);
    EXPECT_EQ(lockouts, 2);
    EXPECT_EQ(pauses, 1);

    // A destroyed hub stops listening.
    dev.AddPad(3, 0x045E, 0x02EA);
    // Pad 3 was added while the hub was alive and is removed after it is gone, so lockouts must
    // stay at 2.
    world.Destroy(hub->Object());
    world.RunFrame(1.0f / 60);
    dev.RemovePad(3);
    EXPECT_EQ(lockouts, 2);
    EXPECT_FALSE(jiffy::InputHub::Exists());
}

TEST(InputHubServices, InitTakesTheWorldsInputAndTheShippedBindings) {
    jiffy::test::Devices dev;
    eng::AssetStore store(std::string(JIFFY_SOURCE_DIR) + "/content");
    eng::World world;
    // Both services must be set before Init(), which has no arguments and finds them through the
    // world.
    world.SetService(&store);
    world.SetService(&dev.input);
    auto& hub = world.CreateObject("app").AddComponent<jiffy::InputHub>();
    hub.Init();
    ASSERT_TRUE(hub.Bindings());
    dev.input.BeginFrame();
    dev.Key("Return", true);
    hub.Tick(1.0f / 60);
    EXPECT_TRUE(hub.Player()->IsPressed(hub.Player()->ConfirmAction()));
}

}  // namespace

// The overlay's line log and its switch, on an overlay alone in a world.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <regex>

#include "core/app/DebugToolsLink.h"
#include "debug/overlay/DebugOverlay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// Puts one overlay into a world of its own and runs a single frame, so a test begins with the
// overlay already started. The pointer is only borrowed: the component goes when the world does.
struct LoneOverlay {
    eng::World world;
    DebugOverlay* overlay = nullptr;
    explicit LoneOverlay(bool development) {
        // Set before the frame below, because the overlay's start has to see the chosen value.
        DebugOverlay::developmentBuild = development;
        overlay = &world.CreateObject("Overlay").AddComponent<DebugOverlay>();
        overlay->anchor = &world.CreateObject("Anchor");
        overlay->firstTextPrefab = overlay->secondTextPrefab = "debug/first_text";
        world.RunFrame(1.0f / 60);  // its start
    }
    // The flag is static and outlives the fixture, so it is put back to true for the tests that
    // follow.
    ~LoneOverlay() { DebugOverlay::developmentBuild = true; }
};

TEST(OverlayLog, KeepsTheLatestTwentyLinesOldestFirstEachMarkedWithItsFrame) {
    LoneOverlay o(true);
    ASSERT_TRUE(o.overlay->IsEnabled()) << "a development build turns diagnostics on";
    EXPECT_EQ(DebugToolsLink::Current(), o.overlay);
    for (int i = 1; i <= 20; ++i) DebugToolsLink::AddLogLine(fmt::format("line {}", i));
    ASSERT_EQ(o.overlay->Log().size(), 20u);
    o.world.RunFrame(1.0f / 60);
    o.overlay->AddLogLine("line 21");
    ASSERT_EQ(o.overlay->Log().size(), 20u) << "the 21st line drops the first";

    std::string page;
    o.overlay->BuildLogPage(page);
    // Each line is marked with the frame counter it was written at (the first scene's, when there is one).
    const std::string marked = std::regex_replace(page, std::regex("\\[[0-9]+\\] line"), "line");
    std::string expected = "Log\n";
    // Starts at 2: 21 lines written with room for 20 leaves 2 to 21.
    for (int i = 2; i <= 21; ++i) expected += fmt::format("line {}\n", i);
    EXPECT_EQ(marked, expected) << page;
}

TEST(OverlayLog, WithDiagnosticsOffNothingIsSpawnedOrLoggedAndThePageHasNowhereToGo) {
    LoneOverlay o(false);
    EXPECT_FALSE(o.overlay->IsEnabled());
    EXPECT_FALSE(DebugToolsLink::IsEnabled());
    o.overlay->AddLogLine("ignored");
    EXPECT_TRUE(o.overlay->Log().empty());
    EXPECT_TRUE(o.overlay->anchor->Children().empty());
    EXPECT_FALSE(o.overlay->firstText);
    // The log page is selected by hand while firstText is unset, so the update has a page to build
    // and no text to put it in.
    o.overlay->page = static_cast<int>(DiagnosticPage::Log);
    o.overlay->UpdatePage();  // builds, shows nothing
    EXPECT_FALSE(DebugToolsLink::IsMenuOpen());
}

TEST(OverlayLog, TheSceneSettingAloneTurnsDiagnosticsOnOutsideADevelopmentBuild) {
    DebugOverlay::developmentBuild = false;
    eng::World world;
    auto& overlay = world.CreateObject("Overlay").AddComponent<DebugOverlay>();
    overlay.diagnosticsEnabled = true;
    world.RunFrame(1.0f / 60);
    // Restored only after the frame, so that the overlay starts with the flag false and the scene
    // setting true.
    DebugOverlay::developmentBuild = true;
    EXPECT_TRUE(overlay.IsEnabled());
    overlay.AddLogLine("kept");
    EXPECT_EQ(overlay.Log().size(), 1u);
}

TEST(OverlayLog, ADestroyedOverlayIsNoLongerAsked) {
    auto world = std::make_unique<eng::World>();
    world->CreateObject("Overlay").AddComponent<DebugOverlay>();
    // No frame has run yet: adding the component is enough for the link to find it.
    EXPECT_TRUE(DebugToolsLink::Exists());
    // Destroying the world takes the overlay along, and the link must notice without being told.
    world.reset();
    EXPECT_FALSE(DebugToolsLink::Exists());
    DebugToolsLink::UpdatePage();  // a release build's main loop: nothing to do
    EXPECT_FALSE(DebugToolsLink::IsMenuOpen());
}

}  // namespace
}  // namespace jiffy

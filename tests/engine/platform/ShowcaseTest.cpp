// The whole engine at once: the workshop with the animated wind-up figure, lit and shadowed, behind a
// wooden panel of text in Latin, Japanese and Chinese, drawn through the host as the game draws.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Host.h"
#include "engine/render/Picture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace {

// In the 1920 by 1080 reference space the panel's right edge sits 60 units in from the screen's,
// so it spans x 1000 to 1860. Negative sizes on stretched children shrink them from the parent:
// the card is 860 - 80 = 780 wide and 660 - 180 = 480 high, and the lines, at 730 by 440 with the
// same offset, keep inside it.
constexpr const char* kPanel = R"({
  "name": "Showcase", "layer": "ui",
  "components": [{"type": "Canvas", "sortOrder": 10}, {"type": "CanvasScaler", "referenceResolution": [1920, 1080]},
                 {"type": "RectTransform"}],
  "children": [{
    "name": "Panel",
    "components": [
      {"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
       "anchoredPosition": [-60, 0], "sizeDelta": [860, 660]},
      {"type": "Image", "sprite": "art/ui/panel_wood", "imageType": "sliced"}],
    "children": [
      {"name": "Card", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-80, -180],
         "anchoredPosition": [0, -50]},
        {"type": "Image", "sprite": "art/ui/panel_paper", "imageType": "sliced"}]},
      {"name": "Title", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -24], "sizeDelta": [-80, 100]},
        {"type": "Text", "text": "Jiffy Trials", "font": "heading", "fontSize": 64, "alignX": "center",
         "alignY": "middle", "color": "#FFF4DC"}]},
      {"name": "Lines", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-130, -220],
         "anchoredPosition": [0, -50]},
        {"type": "Text", "fontSize": 34, "lineSpacing": 0.25, "alignX": "center", "alignY": "middle",
         "color": "#4A2E1C",
         "text": "Wind up the toys and beat the clock!\nおもちゃのねじを巻いて、時間内にクリア！\n拧紧玩具的发条，赶在时间内过关！\n轉緊玩具的發條，趕在時間內過關！"}]}
    ]
  }]
})";

TEST(Showcase, AnimatedShadowedFigureBehindAPanelOfThreeScripts) {
    eng::HostOptions options;
    options.contentRoot = std::string(JIFFY_SOURCE_DIR) + "/content";
    options.showWindow = false;
    options.needDisplay = false;
    options.realtimeAudio = false;
    options.pumpEvents = false;
    // Kept for the run: closing the last window unloads the GL driver, whose own leftovers the leak
    // checker would report.
    static eng::Host* host = [&] {
        auto* h = new eng::Host(options);
        std::string error;
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this
        // lambda must return a pointer.
        EXPECT_TRUE(h->Start(error)) << error;
        return h;
    }();
    if (!host->CanDraw()) GTEST_SKIP() << "no display to draw on";
    // Set before the panel is parsed, because its text names the layer "ui".
    eng::LayerNames::Set({"default", "ui"});
    eng::World& world = host->GetWorld();

    auto workshop = host->Assets().LoadPrefab("prefabs/title/workshop");
    ASSERT_TRUE(workshop);
    eng::GameObject* room = workshop->Instantiate(world);
    ASSERT_TRUE(room);
    std::string error;
    // The callback is how a prefab's text gets at other prefabs by key, through the host's asset
    // store.
    auto panel = eng::Prefab::Parse(
        kPanel, "showcase.json",
        [&](const std::string& k, std::string& e) { return host->Assets().TryLoad<eng::Prefab>(k, e); },
        error);
    ASSERT_TRUE(panel) << error;
    eng::GameObject* ui = panel->Instantiate(world);
    ASSERT_TRUE(ui);

    eng::Transform* arm = room->GetTransform().Find("WindUpFigure/Shoulder R");
    ASSERT_TRUE(arm);
    host->Frame(1.0f / 60, true);
    // A copy, taken after one frame, so the comparison starts from a pose the animation has
    // already had a chance to set, not from the prefab's own.
    glm::quat before = arm->LocalRotation();
    // 24 frames of 1/60 second make 0.4 seconds of animation.
    for (int i = 0; i < 24; ++i) host->Frame(1.0f / 60, true);
    // The length of the difference between two unit quaternions is about half the angle between
    // them for small turns, so 0.05 asks for roughly 0.1 radian, or 6 degrees.
    EXPECT_GT(glm::length(glm::vec4(arm->LocalRotation().x, arm->LocalRotation().y, arm->LocalRotation().z,
                                    arm->LocalRotation().w) -
                          glm::vec4(before.x, before.y, before.z, before.w)),
              0.05f)
        << "the figure's arm waves";

    auto* lines = ui->FindChild("Panel/Lines")->GetComponent<eng::Text>();
    ASSERT_TRUE(lines);
    const eng::TextLayout& layout = lines->Layout();
    // Zero means that a glyph was found for every character of the Latin, Japanese and Chinese
    // lines.
    EXPECT_EQ(layout.missingGlyphs, 0);
    EXPECT_FALSE(layout.overflows);
    // Three line breaks in the text give four lines; wrapping may add more.
    EXPECT_GE(layout.lineCount, 4);

    std::filesystem::create_directories(JIFFY_TEST_OUTPUT);
    std::string path = std::string(JIFFY_TEST_OUTPUT) + "/showcase.png";
    ASSERT_TRUE(host->Screenshot(path, error)) << error;
    eng::Picture shot;
    ASSERT_TRUE(eng::Picture::Load(path, shot, error)) << error;
    // The panel covers the right of the frame with warm paper; the workshop shows on the left.
    glm::u8vec4 paper = shot.At(shot.width - 260, shot.height / 2);
    // In a 1920 by 1080 picture this sample is at (1660, 540), within the paper card, which spans
    // x 1040 to 1820.
    EXPECT_GT(paper.r, 180);
    // Rows count from the top, so this is near the lower left corner; wood is told by red well
    // above blue, whatever the brightness.
    glm::u8vec4 floor = shot.At(120, shot.height - 60);
    EXPECT_GT(floor.r, floor.b + 30) << "wooden floor";
    // The static host and its world outlive the test, so what was put into the world is taken out
    // again here.
    world.Destroy(*room);
    world.Destroy(*ui);
    host->Frame(1.0f / 60, false);
}

}  // namespace

// The small parts of the kit: canvas fitting, the sprite switcher, the progress dots, the container
// shapes, the device glyphs, the loading spinner and the renderer group.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/input/PlayerInputState.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"
#include "ui/framework/CanvasFit.h"
#include "ui/framework/CanvasRendererGroup.h"
#include "ui/framework/GlyphPrompt.h"
#include "ui/framework/KeyedSpriteSwitcher.h"
#include "ui/framework/LoadingIndicator.h"
#include "ui/framework/PieChartGraphic.h"
#include "ui/framework/PulseDotsIndicator.h"
#include "ui/framework/RadialSegmentsGraphic.h"
#include "ui/framework/TickerView.h"

namespace jiffy {
namespace {

// Checks small interface parts one by one, calling their build, update and step functions directly
// with chosen values instead of running a game loop. Component tests attach a part to an object in
// a bare world, set its fields by hand and read back colours, vertices, alpha or counters. The
// glyph tests open the real content folder, so they also fail when a picture or key binding no
// longer matches the code.
TEST(CanvasFitTest, ReferenceHeightFollowsTheAspect) {
    struct Case {
        int w, h;
        float height;
    };
    // Each height is 1920 * h / w: 2560x1080 gives 810 and 1280x1024 gives 1536. 3440x1440 gives
    // about 803.7 and is expected as 804, so the result is rounded to a whole number.
    for (Case c :
         {Case{1920, 1080, 1080}, Case{1920, 1200, 1200}, Case{2560, 1080, 810}, Case{1280, 1024, 1536},
          Case{3440, 1440, 804}, Case{1280, 720, 1080}, Case{3840, 2160, 1080}, Case{1280, 800, 1200}})
        EXPECT_EQ(CanvasFit::ReferenceHeight(c.w, c.h), c.height) << c.w << "x" << c.h;
}

TEST(TickerTest, AHintLeavesOnTheLeftBeforeItComesInAgainOnTheRight) {
    for (float box : {1920.0f, 1500.0f})
        for (float width : {0.0f, 600.0f, 2500.0f}) {
            // The hint travels its own width plus the box. With a box of 1920 and a hint of 600
            // its centre goes from 1260 to -1260, which is 2520. Widths of zero and wider than the
            // box must keep the same rule.
            const float period = width + box;
            // Its left edge starts at the box's right end, and its right edge ends at the box's left end.
            EXPECT_FLOAT_EQ(TickerView::HintCentre(0, width, box) - width / 2, box / 2)
                << width << " " << box;
            EXPECT_FLOAT_EQ(TickerView::HintCentre(period, width, box) + width / 2, -box / 2)
                << width << " " << box;
        }
}

TEST(KeyedSpriteSwitcherTest, UnknownKeyKeepsThePictureAndIsNotWalkedAgain) {
    eng::World world;
    auto& o = world.CreateObject("Emblem");
    auto& s = o.AddComponent<KeyedSpriteSwitcher>();
    s.keys = {"1", "2"};
    s.sprites = {"art/one", "art/two"};
    s.currentKey = "2";
    s.Start();
    EXPECT_EQ(*s.AppliedKey(), "2");
    s.currentKey = "9";
    s.Update();
    s.Update();
    // The applied key is the last one tried, not the last one found. Start walks the list once for
    // "2" and the first update once for "9"; the second update sees the key already applied and
    // doesn't walk, which leaves two walks.
    EXPECT_EQ(*s.AppliedKey(), "9");
    EXPECT_EQ(s.Walks(), 2);
}

TEST(KeyedSpriteSwitcherTest, NoKeysIsTriedAgainButNoSpritesSettlesTheKey) {
    eng::World world;
    auto& o = world.CreateObject("Emblem");
    auto& s = o.AddComponent<KeyedSpriteSwitcher>();
    s.currentKey = "1";
    s.Start();
    s.Update();
    // With an empty key list nothing is walked and no key is recorded, so the same current key
    // gets another try once the list is filled.
    EXPECT_FALSE(s.AppliedKey().has_value());
    EXPECT_EQ(s.Walks(), 0);
    s.keys = {"1"};  // still no sprites
    s.Update();
    s.Update();
    EXPECT_EQ(*s.AppliedKey(), "1");
    // The first update with keys walks once and settles the key even though there is no sprite to
    // show, so the second does nothing.
    EXPECT_EQ(s.Walks(), 1);
}

TEST(PulseDotsTest, FinishedLitCurrentPulsingRestDark) {
    eng::World world;
    auto& o = world.CreateObject("Dots");
    auto& dots = o.AddComponent<PulseDotsIndicator>();
    std::vector<eng::Graphic*> g;
    for (int i = 0; i < 5; ++i) {
        auto& d = world.CreateObject("Dot", &o).AddComponent<RadialSegmentsGraphic>();
        dots.dots.emplace_back(&d);
        g.push_back(&d);
    }
    dots.progress = 0.5f;
    // The pulse runs at twice the time passed in, so a step of 0.25 gives a phase of 0.5. The
    // absolute value keeps the brightness from going negative in the other half of the wave.
    dots.Refresh(0.25f);  // time 0.5: |sin| = 0.479
    EXPECT_EQ(dots.GetActiveIndex(), 2);
    EXPECT_EQ(g[1]->color, glm::vec4(1));
    EXPECT_NEAR(g[2]->color.r, std::abs(std::sin(0.5f)), 1e-5f);
    // A dot still to come is black but opaque, so it stays visible as a dark dot.
    EXPECT_EQ(g[3]->color, glm::vec4(0, 0, 0, 1));
}

TEST(ContainerShapesTest, BandAndLayersStandWhereTheyShould) {
    eng::World world;
    auto& band = world.CreateObject("Band").AddComponent<RadialSegmentsGraphic>();
    // The fraction shows that the length is cut to whole units: the far edge is expected at -120,
    // where rounding would give -121.
    band.length = 120.7f;
    band.BuildShape(0);
    ASSERT_EQ(band.Vertices().size(), 4u);
    EXPECT_EQ(band.Vertices()[0].position, glm::vec2(-5, 0));
    EXPECT_EQ(band.Vertices()[3].position, glm::vec2(5, -120));

    auto& pie = world.CreateObject("Layers").AddComponent<PieChartGraphic>();
    pie.BuildLayers(0, 0, false);
    EXPECT_TRUE(pie.Vertices().empty()) << "all layers empty: nothing drawn";

    // The container spans -250 to 250 and one unit of amount is half a unit high. The 60 fills 30,
    // from -250 to -220, and the 40 on top fills 20, up to -200. Two layers of four corners make
    // eight vertices.
    pie.segments[0] = {60, 0};
    pie.segments[1] = {40, 1};
    pie.BuildLayers(0, 0, false);
    ASSERT_EQ(pie.Vertices().size(), 8u);
    EXPECT_FLOAT_EQ(pie.Vertices()[0].position.y, -220);
    EXPECT_FLOAT_EQ(pie.Vertices()[2].position.y, -250);
    EXPECT_FLOAT_EQ(pie.Vertices()[4].position.y, -200);
    // Without a palette every layer is white: shaded on the left when not mirrored, yet never black.
    EXPECT_LT(pie.Vertices()[0].colour.r, pie.Vertices()[1].colour.r) << "shaded on the left";
    EXPECT_GT(pie.Vertices()[0].colour.r, 0.5f) << "the shade keeps the paint's colour";
    EXPECT_EQ(pie.Vertices()[0].colour.a, 1.0f);

    // The first argument is the tilt in half turns, so this is 30 degrees. The surface shifts by
    // 50 * tan(30°) = 28.868 at each side, up on the left and down on the right, which keeps the
    // middle at -220.
    pie.BuildLayers(30.0f / 180.0f, 0, false);
    EXPECT_NEAR(pie.Vertices()[0].position.y, -220 + 28.868f, 1e-3f);
    EXPECT_NEAR(pie.Vertices()[1].position.y, -220 - 28.868f, 1e-3f);
    pie.BuildLayers(-30.0f / 180.0f, 0, false);
    EXPECT_NEAR(pie.Vertices()[0].position.y, -220 - 28.868f, 1e-3f) << "the skew reverses";

    pie.ClearSegmentRefs();
    pie.segments[0] = {100, 0};
    // A tilt of 0.75 is 135 degrees, well past lying flat. The left corner must still stay within
    // the container's top.
    pie.BuildLayers(0.75f, 0, false);
    EXPECT_LE(pie.Vertices()[0].position.y, 250.0f);
    EXPECT_NEAR(pie.Vertices()[1].position.x, 0, 1e-4f) << "pouring: the right corner moves to the middle";

    // At half a unit each, 1200 would be 600 high and reach 350, so the top is held at 250.
    pie.segments[0] = {1200, 0};
    pie.BuildLayers(0, 0, false);
    EXPECT_FLOAT_EQ(pie.Vertices()[0].position.y, 250) << "capped at the container's top";
}

}  // namespace
}  // namespace jiffy

namespace jiffy {
namespace {

TEST(GlyphPromptTest, EachDeviceKindShowsItsOwnButtons) {
    eng::AssetStore assets(std::string(JIFFY_SOURCE_DIR) + "/content");
    const std::string keys = GlyphPrompt::SpriteFor(assets, 5, "confirm");
    EXPECT_NE(keys.find("glyphs/keys/"), std::string::npos) << keys;
    // Kind 0 falls back to the same picture as kind 5, the keyboard.
    EXPECT_EQ(GlyphPrompt::SpriteFor(assets, 0, "confirm"), keys) << "with no pad the keyboard is in use";
    std::set<std::string> pads;
    for (int kind : {1, 2, 3, 4}) {
        const std::string s = GlyphPrompt::SpriteFor(assets, kind, "cancel");
        EXPECT_FALSE(s.empty()) << "kind " << kind;
        EXPECT_EQ(s.find("glyphs/keys/"), std::string::npos) << "kind " << kind;
        pads.insert(s);
    }
    // Four pad kinds need only three different pictures, so two families may share one.
    EXPECT_GE(pads.size(), 3u) << "the pad families show their own faces";
    EXPECT_TRUE(GlyphPrompt::SpriteFor(assets, 5, "no such action").empty());
}

}  // namespace
}  // namespace jiffy

namespace jiffy {
namespace {

TEST(LoadingIndicatorTest, WaitsOnlyDuringStartUpAndNeverJumps) {
    eng::World world;
    auto& o = world.CreateObject("Loading");
    auto& spinner = world.CreateObject("Spinner", &o);
    auto& l = o.AddComponent<LoadingIndicator>();
    l.spinner = &spinner;
    l.Start();
    l.Step(true, true, 0.1f);
    EXPECT_FALSE(l.Shown()) << "a start-up load under 0.2 s shows nothing";
    // The waits add up: 0.1 and 0.15 make 0.25 s, past the 0.2 s limit. The turn is still only
    // 1/60, so the hidden first step added nothing and the 0.15 s frame was capped.
    l.Step(true, true, 0.15f);
    EXPECT_TRUE(l.Shown());
    EXPECT_NEAR(l.NormalizedTime(), 1.0f / 60.0f, 1e-6f) << "a long frame turns it by 1/60 s at most";
    l.Step(false, false, 0.016f);
    EXPECT_FALSE(spinner.ActiveSelf());
    // The second argument is false here, meaning start-up is over, so the 0.2 s wait no longer
    // applies and a single short step is enough.
    l.Step(true, false, 0.016f);
    EXPECT_TRUE(spinner.ActiveSelf()) << "after start-up a one-frame load shows at once";
}

TEST(CanvasRendererGroupTest, HidesByAlphaOnlyWhatWasActiveWhenCollected) {
    eng::World world;
    auto& root = world.CreateObject("Root");
    auto& shown = world.CreateObject("Shown", &root).AddComponent<RadialSegmentsGraphic>();
    auto& off = world.CreateObject("Off", &root);
    auto& hidden = off.AddComponent<RadialSegmentsGraphic>();
    off.SetActive(false);
    CanvasRendererGroup group(&root);
    // Turned on again before hiding, so the untouched alpha checked below comes from the object
    // having been inactive when the group was built, not from its state when SetVisible runs.
    off.SetActive(true);
    group.SetVisible(false);
    EXPECT_EQ(shown.RendererAlpha(), 0.0f);
    EXPECT_EQ(shown.color, glm::vec4(1)) << "colours are left alone";
    EXPECT_EQ(hidden.RendererAlpha(), 1.0f);
}

// The keyboard's glyphs name keys that really do the action: a prompt that shows one key while the
// game listens to another sends a player hunting.
TEST(GlyphPromptTest, KeyboardGlyphsShowABoundKey) {
    eng::AssetStore assets(std::string(JIFFY_SOURCE_DIR) + "/content");
    const auto bindings = nlohmann::json::parse(*assets.ReadText("input/bindings.json"))["keys"];
    // "Left Shift" is drawn as key_shift_left, either Alt as key_alt, "Return" as key_return.
    auto glyphOf = [](std::string key) {
        for (char& c : key)
            c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (key == "left_shift" || key == "right_shift") key = "shift_" + key.substr(0, key.find('_'));
        if (key == "left_alt" || key == "right_alt") key = "alt";
        return "art/ui/glyphs/keys/key_" + key;
    };
    // Pairs the action a prompt asks for with the name it has in the bindings. Confirm is looked
    // up under south, cancel under east, and pause shares its keys with start.
    const std::pair<const char*, const char*> actions[] = {{"confirm", "south"},
                                                           {"cancel", "east"},
                                                           {"south", "south"},
                                                           {"east", "east"},
                                                           {"west", "west"},
                                                           {"north", "north"},
                                                           {"up", "up"},
                                                           {"down", "down"},
                                                           {"left", "left"},
                                                           {"right", "right"},
                                                           {"start", "start"},
                                                           {"pause", "start"},
                                                           {"shoulder_left", "leftShoulder"},
                                                           {"shoulder_right", "rightShoulder"}};
    for (const auto& [glyphAction, bound] : actions) {
        const std::string sprite = GlyphPrompt::SpriteFor(assets, 5, glyphAction);
        std::set<std::string> keys;
        // An action may have several keys. The picture has to match one of them, whichever it is.
        for (const auto& k : bindings[bound]) keys.insert(glyphOf(k.get<std::string>()));
        EXPECT_TRUE(keys.count(sprite)) << glyphAction << " shows " << sprite;
    }
}

// Every button token of the text table becomes a tag that the keyboard's sheet and each pad's can draw.
TEST(GlyphPromptTest, EveryGlyphTagNamesAnActionOfTheKit) {
    eng::AssetStore assets(std::string(JIFFY_SOURCE_DIR) + "/content");
    for (int i = 0; i < PlayerInputState::kGlyphTagCount; ++i) {
        const std::string action = PlayerInputState::GlyphActions()[static_cast<size_t>(i)];
        EXPECT_EQ(PlayerInputState::GetGlyphTag(i), "<sprite name=" + action + ">");
        EXPECT_FALSE(GlyphPrompt::SpriteFor(assets, 2, action).empty()) << action;
    }
    // The count itself is one past the last valid index, and must give an empty tag.
    EXPECT_EQ(PlayerInputState::GetGlyphTag(PlayerInputState::kGlyphTagCount), "");
    EXPECT_EQ(PlayerInputState::GetConfirmGlyphTag(), "<sprite name=confirm>");
}

}  // namespace
}  // namespace jiffy

/*
 * Builds small trees of canvases and elements through the shared fixture and checks where layout
 * puts them. Anchors, pivot, anchored position and size go in, corners in canvas units come out,
 * and the window test then converts those to target pixels. Canvas units have their origin at the
 * canvas centre with y up, while target pixels count from the bottom left. The remaining tests
 * cover the scaler's choice of canvas size and the reading of the same kinds of fields from prefab
 * JSON.
 */
#include <string>

#include "CanvasFixture.h"
#include "engine/canvas/CanvasPlacement.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"

namespace canvas_test {
namespace {

using glm::vec2;
// Values index the array from CanvasCorners(), so their order must match it: 0 is bottom-left and
// 2 is top-right.
enum class RectTransformCorner { BottomLeft, TopLeft, TopRight, BottomRight };

// Adds no setup of its own, so a test that depends on the window size must set it before reading
// positions.
class Layout : public CanvasFixture {};

// A panel in the top-right corner, a bar stretched along the bottom with margins, and a child centred
// in the panel, checked in target pixels at the window sizes the game supports.
TEST_F(Layout, AnchorsPivotsAndSizesFollowTheWindow) {
    struct Case {
        glm::ivec2 screen;
        float height;  // canvas units
    };
    // The canvas stays 1920 wide and its height follows the aspect: at 1280 x 800 one unit is 2/3
    // pixel, so 800 pixels make 1200 units.
    const Case cases[] = {
        {{1280, 720}, 1080}, {{1280, 800}, 1200}, {{1920, 1080}, 1080}, {{3840, 2160}, 1080}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.screen.x) + "x" + std::to_string(k.screen.y));
        world.Clear();
        system.SetScreenSize(k.screen);
        auto& canvas = MakeCanvas();
        // Pixels per canvas unit, which turns the expected margins and sizes below into pixels.
        float s = k.screen.x / 1920.0f;
        ExpectNear(canvas.CanvasSize(), {1920, k.height});

        // The last argument sets anchor and pivot alike, so {-20, -20} places the panel's own
        // top-right corner 20 units inside the canvas corner.
        auto& panel = MakeElement(canvas.Object(), "Panel", {400, 300}, {-20, -20}, {1, 1});
        auto& bar = MakeElement(canvas.Object(), "Bar", {0, 0});
        bar.anchorMin = {0, 0};
        bar.anchorMax = {1, 0};
        bar.pivot = {0.5f, 0};
        // With the anchors spread over the width, sizeDelta.x is added to the canvas width: 1920 -
        // 100 = 1820. The anchors share one y, so 80 is the plain height.
        bar.sizeDelta = {-100, 80};  // 50 in from each side, 80 high
        bar.anchoredPosition = {0, 10};
        auto& icon = MakeElement(panel.Object(), "Icon", {64, 64}, {0, 0}, {0.5f, 0.5f});

        auto px = [&](RectTransformCorner c, eng::RectTransform& rt) {
            return eng::CanvasUnitsToPixels(rt.CanvasCorners()[static_cast<int>(c)], s, k.screen);
        };
        ExpectNear(px(RectTransformCorner::TopRight, panel), vec2(k.screen) - vec2(20 * s));
        // 420 and 320 are the 20 unit inset plus the panel's 400 x 300 size.
        ExpectNear(px(RectTransformCorner::BottomLeft, panel), vec2(k.screen) - vec2(420, 320) * s);
        ExpectNear(px(RectTransformCorner::BottomLeft, bar), vec2(50, 10) * s);
        ExpectNear(px(RectTransformCorner::TopRight, bar), vec2(k.screen.x - 50 * s, 90 * s));
        ExpectNear(bar.Size(), {1820, 80});
        // The icon's centre is the panel's centre.
        vec2 panelCentre =
            (px(RectTransformCorner::BottomLeft, panel) + px(RectTransformCorner::TopRight, panel)) * 0.5f;
        vec2 iconCentre =
            (px(RectTransformCorner::BottomLeft, icon) + px(RectTransformCorner::TopRight, icon)) * 0.5f;
        ExpectNear(iconCentre, panelCentre);
        ExpectNear(px(RectTransformCorner::TopRight, icon) - px(RectTransformCorner::BottomLeft, icon),
                   vec2(64 * s));
    }
}

TEST_F(Layout, ScaledAndRotatedParentsCarryTheirChildren) {
    system.SetScreenSize({1920, 1080});
    auto& canvas = MakeCanvas();
    auto& panel = MakeElement(canvas.Object(), "Panel", {200, 100}, {300, 0});
    panel.GetTransform().SetLocalScale({2, 2, 1});
    auto& child = MakeElement(panel.Object(), "Child", {20, 20}, {-10, -10}, {1, 1});  // top-right, inset
    auto corners = child.CanvasCorners();
    // Panel spans x 100..500, y -100..100 on the canvas; the child's top-right lies 20 units inside.
    ExpectNear(corners[2], {480, 80});
    // The parent's scale doubles the child's 20 unit size as well as its 10 unit inset, so this
    // corner is 40 below and left of the other.
    ExpectNear(corners[0], {440, 40});

    panel.GetTransform().SetLocalEuler({0, 0, 90});
    corners = child.CanvasCorners();
    // The corner's offset from the panel's centre, (180, 80), turns counter-clockwise into (-80,
    // 180).
    ExpectNear(corners[2], {300 - 80, 180});  // rotated a quarter turn about the panel's centre
}

TEST_F(Layout, PositionWrittenIntoTheTransformBecomesTheAnchoredPosition) {
    system.SetScreenSize({1920, 1080});
    auto& canvas = MakeCanvas();
    auto& e = MakeElement(canvas.Object(), "E", {10, 10}, {5, 5}, {0, 0});  // bottom-left anchor
    e.ApplyLayoutChain();
    EXPECT_EQ(vec2(e.GetTransform().LocalPosition()), vec2(-960 + 5, -540 + 5));
    // Layout has already run once, so this differs from the position it wrote. The next run takes
    // it as input: -900 + 960 = 60 and -500 + 540 = 40 from the anchor.
    e.GetTransform().SetLocalPosition({-900, -500, 0});
    e.ApplyLayoutChain();
    ExpectNear(e.anchoredPosition, {60, 40});
    // The other direction: a changed anchoredPosition overrides the position held in the
    // transform.
    e.anchoredPosition = {1, 2};
    e.ApplyLayoutChain();
    ExpectNear(vec2(e.GetTransform().LocalPosition()), {-959, -538});
    e.SetSize({30, 40});
    ExpectNear(e.Size(), {30, 40});
}

TEST_F(Layout, ScalerMatchesWidthHeightOrBetween) {
    auto& canvas = MakeCanvas();
    auto& scaler = canvas.Object().AddComponent<eng::CanvasScaler>();
    const struct {
        float match;
        glm::ivec2 screen;
        glm::vec2 size;
    } cases[] = {
        {0, {1280, 1024}, {1920, 1536}},  // width match: the height follows the aspect
        {1, {1280, 1024}, {1350, 1080}},
        {0.5f, {1920, 1080}, {1920, 1080}},
    };
    for (const auto& k : cases) {
        scaler.matchWidthOrHeight = k.match;
        ExpectNear(canvas.CanvasSize(k.screen), k.size, 0.5f);
    }
}

TEST_F(Layout, PrefabFieldsAreDeclared) {
    std::string error;
    auto prefab = eng::Prefab::Parse(R"({"name": "Hud", "components": [
            {"type": "RectTransform"}, {"type": "Canvas", "mode": "camera", "sortOrder": 5, "planeDistance": 1}],
        "children": [{"name": "Gauge", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 40]},
            {"type": "Image", "color": "#ff8000", "imageType": "filled", "fillMethod": "radial180", "fillAmount": 0.25}]}]})",
                                     "hud.json", {}, error);
    ASSERT_TRUE(prefab) << error;
    eng::GameObject* hud = prefab->Instantiate(world);
    ASSERT_TRUE(hud);
    auto* canvas = hud->GetComponent<eng::Canvas>();
    EXPECT_EQ(canvas->mode, eng::CanvasMode::Camera);
    EXPECT_EQ(canvas->SortKey(), 5);
    auto* image = hud->FindChild("Gauge")->GetComponent<eng::Image>();
    EXPECT_EQ(image->fillMethod, eng::FillMethod::Radial180);
    // The green byte of the colour is hex 80, which is 128.
    EXPECT_FLOAT_EQ(image->color.g, 128 / 255.0f);

    // An unknown enum name fails the whole parse instead of falling back to a default, and the
    // error names the source passed in.
    auto bad = eng::Prefab::Parse(
        R"({"name": "X", "components": [{"type": "Image", "fillMethod": "spiral"}]})", "bad.json", {}, error);
    EXPECT_FALSE(bad);
    EXPECT_NE(error.find("bad.json"), std::string::npos);
}

}  // namespace
}  // namespace canvas_test

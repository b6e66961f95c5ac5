#include "CanvasFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasPlacement.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/RectMask.h"

#include <glm/gtc/matrix_transform.hpp>

namespace canvas_test {
namespace {

using glm::vec2;

class Pick : public CanvasFixture {
protected:
    void SetUp() override { system.SetScreenSize({1920, 1080}); }
    // Screen pixels of a canvas point (the canvas is 1:1 at 1920 x 1080, origin at the centre).
    static vec2 At(float x, float y) { return {960 + x, 540 + y}; }
    eng::GameObject* Hit(vec2 p) { return system.Pick(p).object; }
};

TEST_F(Pick, TopmostBySortOrderThenHierarchy) {
    auto& low = MakeCanvas("Low", 0);
    auto& high = MakeCanvas("High", 5);
    auto& back = MakeImage(low.Object(), "Back", {400, 400});
    auto& front = MakeImage(low.Object(), "Front", {100, 100});
    auto& child = MakeImage(back.Object(), "Child", {50, 50}, {100, 0});
    auto& popup = MakeImage(high.Object(), "Popup", {40, 40}, {-100, 0});
    EXPECT_EQ(Hit(At(0, 0)), &front.Object());     // later sibling on top
    EXPECT_EQ(Hit(At(100, 0)), &child.Object());   // child above its parent
    EXPECT_EQ(Hit(At(-100, 0)), &popup.Object());  // higher sort order above, even if created later
    EXPECT_EQ(Hit(At(150, 150)), &back.Object());
    EXPECT_EQ(Hit(At(300, 0)), nullptr);

    front.raycastTarget = false;  // see-through
    EXPECT_EQ(Hit(At(0, 0)), &back.Object());

    // An overlay lies above a camera canvas whatever their orders.
    auto& cameraCanvas = MakeCanvas("World", 100);
    cameraCanvas.mode = eng::CanvasMode::Camera;
    auto& marker = MakeImage(cameraCanvas.Object(), "Marker", {40, 40}, {-100, 0});
    EXPECT_EQ(Hit(At(-100, 0)), &popup.Object());
    // Two camera canvases of one order: the nearer plane lies on top.
    high.Object().SetActive(false);
    low.Object().SetActive(false);
    auto& nearer = MakeCanvas("Near", 100);
    nearer.mode = eng::CanvasMode::Camera;
    nearer.planeDistance = 5;
    auto& label = MakeImage(nearer.Object(), "Label", {40, 40}, {-100, 0});
    EXPECT_EQ(Hit(At(-100, 0)), &label.Object());
    nearer.planeDistance = 500;
    EXPECT_EQ(Hit(At(-100, 0)), &marker.Object());
}

TEST_F(Pick, MasksGroupsAndScaleZero) {
    auto& canvas = MakeCanvas();
    auto& list = MakeElement(canvas.Object(), "List", {200, 100});
    list.Object().AddComponent<eng::RectMask>();
    auto& row = MakeImage(list.Object(), "Row", {200, 300});  // overflows the mask
    EXPECT_EQ(Hit(At(0, 40)), &row.Object());
    EXPECT_EQ(Hit(At(0, 120)), nullptr);  // drawn clipped, so not hit either

    auto& back = MakeImage(canvas.Object(), "Back", {600, 600});
    canvas.Object().FindChild("Back")->SetSiblingIndex(0);
    EXPECT_EQ(Hit(At(0, 120)), &back.Object());

    auto& group = row.Object().AddComponent<eng::CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(Hit(At(0, 40)), &back.Object());
    group.blocksRaycasts = true;
    group.alpha = 0;  // invisible but still there
    EXPECT_EQ(Hit(At(0, 40)), &row.Object());

    // Scale 0 on the element or an ancestor: never hit, though it stays active for its animations.
    list.GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(Hit(At(0, 40)), &back.Object());
    EXPECT_EQ(Hit(At(0, 0)), &back.Object());
    list.GetTransform().SetLocalScale({1, 0, 1});
    EXPECT_EQ(Hit(At(0, 0)), &back.Object());
    list.GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(Hit(At(0, 0)), &row.Object());
}

// Picking keeps what it has learnt of the tree (the canvases' order and roots, each element's
// components) until the tree changes: every change below comes after a pick has seen the tree before it.
TEST_F(Pick, FollowsTheTreeAsItChangesAfterAPick) {
    auto& left = MakeCanvas("Left");
    auto& right = MakeCanvas("Right");
    auto& a = MakeImage(left.Object(), "A", {100, 100});
    auto& b = MakeImage(right.Object(), "B", {100, 100});
    EXPECT_EQ(Hit(At(0, 0)), &b.Object());  // one sort order: the later canvas in the tree on top
    right.Object().SetSiblingIndex(0);
    EXPECT_EQ(Hit(At(0, 0)), &a.Object());

    // A graphic added to an element already walked, turned off, on, and marked for destruction.
    auto& bare = MakeElement(left.Object(), "Bare", {50, 50}, {300, 0});
    EXPECT_EQ(Hit(At(300, 0)), nullptr);
    auto& image = bare.Object().AddComponent<eng::Image>();
    EXPECT_EQ(Hit(At(300, 0)), &bare.Object());
    image.SetEnabled(false);
    EXPECT_EQ(Hit(At(300, 0)), nullptr);
    image.SetEnabled(true);
    world.Destroy(image);
    EXPECT_EQ(Hit(At(300, 0)), nullptr);

    // A canvas added to a panel: part of the left canvas, a source of its own once it overrides
    // sorting, and a root covering the whole target once the canvas above it is turned off.
    auto& panel = MakeElement(left.Object(), "Panel", {200, 200}, {-400, 0});
    auto& item = MakeImage(panel.Object(), "Item", {100, 100});
    EXPECT_EQ(system.Pick(At(-400, 0)).canvas, &left);
    auto& nested = panel.Object().AddComponent<eng::Canvas>();
    nested.overrideSorting = true;
    EXPECT_EQ(system.Pick(At(-400, 0)).canvas, &nested);
    nested.overrideSorting = false;
    EXPECT_EQ(system.Pick(At(-400, 0)).canvas, &left);
    left.SetEnabled(false);
    auto hit = system.Pick(At(0, 0));
    EXPECT_EQ(hit.object, &item.Object());
    EXPECT_EQ(hit.canvas, &nested);
    EXPECT_EQ(Hit(At(-400, 0)), nullptr);
    left.SetEnabled(true);
    EXPECT_EQ(Hit(At(-400, 0)), &item.Object());

    // An element moved to the other canvas is laid out in it.
    item.Object().SetParent(&right.Object());
    item.Rect()->anchoredPosition = {-600, 0};
    EXPECT_EQ(Hit(At(-400, 0)), nullptr);
    hit = system.Pick(At(-600, 0));
    EXPECT_EQ(hit.object, &item.Object());
    EXPECT_EQ(hit.canvas, &right);
}

// A pick passes over branches with no graphic able to take the pointer; what makes one able changes
// without the tree changing, and must be seen by the very next pick.
TEST_F(Pick, BranchesThatBecomeTargetsUnderAStillPointerAreHitAtOnce) {
    auto& canvas = MakeCanvas();
    auto& back = MakeImage(canvas.Object(), "Back", {600, 600});
    auto& panel = MakeElement(canvas.Object(), "Panel", {200, 200});
    auto& label = MakeImage(panel.Object(), "Label", {100, 100});
    label.raycastTarget = false;
    EXPECT_EQ(Hit(At(0, 0)), &back.Object());
    label.raycastTarget = true;
    EXPECT_EQ(Hit(At(0, 0)), &label.Object());
    label.SetEnabled(false);
    EXPECT_EQ(Hit(At(0, 0)), &back.Object());
    label.SetEnabled(true);
    panel.Object().SetActive(false);
    EXPECT_EQ(Hit(At(0, 0)), &back.Object());
    panel.Object().SetActive(true);
    EXPECT_EQ(Hit(At(0, 0)), &label.Object());

    // Moved while it could not be hit: laid out at its new place once it can.
    label.raycastTarget = false;
    EXPECT_EQ(Hit(At(0, 0)), &back.Object());
    panel.anchoredPosition = {200, 0};
    label.raycastTarget = true;
    EXPECT_EQ(Hit(At(0, 0)), &back.Object());
    EXPECT_EQ(Hit(At(200, 0)), &label.Object());

    // A canvas whose only target turns off is passed over; the one below answers.
    auto& top = MakeCanvas("Top", 3);
    auto& cover = MakeImage(top.Object(), "Cover", {100, 100}, {200, 0});
    EXPECT_EQ(Hit(At(200, 0)), &cover.Object());
    cover.raycastTarget = false;
    EXPECT_EQ(Hit(At(200, 0)), &label.Object());
}

TEST_F(Pick, WorldPickersAnswerWhenNoInterfaceIsHit) {
    auto& canvas = MakeCanvas();
    auto& button = MakeImage(canvas.Object(), "Button", {100, 100});
    auto& crate = world.CreateObject("Crate");
    std::vector<vec2> asked;
    int id = system.AddWorldPicker([&](vec2 p) -> eng::GameObject* {
        asked.push_back(p);
        return p.x > 1500 ? &crate : nullptr;
    });
    auto hit = system.Pick(At(0, 0));
    EXPECT_EQ(hit.object, &button.Object());
    EXPECT_TRUE(hit.overInterface);
    EXPECT_TRUE(asked.empty());
    hit = system.Pick({1600, 500});
    EXPECT_EQ(hit.object, &crate);
    EXPECT_FALSE(hit.overInterface);
    system.RemoveWorldPicker(id);
    EXPECT_EQ(system.Pick({1600, 500}).object, nullptr);
}

TEST_F(Pick, WorldPointsLandOverTheirScreenPosition) {
    // A camera at z -10 looking along +z with a 90 degree vertical field of view.
    glm::mat4 view = glm::lookAtLH(glm::vec3(0, 0, -10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(90.0f), 1920.0f / 1080.0f, 0.1f, 100.0f);
    glm::mat4 vp = proj * view;
    for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1280, 800), glm::ivec2(3840, 2160)}) {
        SCOPED_TRACE(screen.x);
        world.Clear();
        system.SetScreenSize(screen);
        auto& canvas = MakeCanvas();
        auto& panel = MakeElement(canvas.Object(), "Panel", {400, 400}, {200, 0});
        vec2 screenPoint;
        // A point 10 units up at the origin plane lies at the top edge of the view.
        ASSERT_TRUE(eng::WorldToScreenPoint(vp, screen, {0, 10, 0}, screenPoint));
        ExpectNear(screenPoint, {screen.x / 2.0f, screen.y});
        vec2 local;
        ASSERT_TRUE(panel.WorldToLocal(vp, {0, 0, 0}, local));
        ExpectNear(local, {-200, 0});  // the screen centre, seen from the panel's pivot
        ASSERT_TRUE(panel.WorldToLocal(vp, {0, 10, 0}, local));
        ExpectNear(local, {-200, canvas.CanvasSize().y / 2}, 0.01f);
        EXPECT_FALSE(panel.WorldToLocal(vp, {0, 0, -20}, local));  // behind the camera
    }
}

}  // namespace
}  // namespace canvas_test

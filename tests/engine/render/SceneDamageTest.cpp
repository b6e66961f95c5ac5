/*
 * Checks which parts of the picture have to be redrawn when a frame differs from the one before.
 * Each test keeps a list of cubes and passes it to Draw, which reports camera, light, floor and
 * cubes between Begin and End and hands back the damage boxes. True means redrawing those boxes is
 * enough; false means the whole picture must be drawn. Frames are compared with their predecessor,
 * so the tests draw an unchanged scene first to settle it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <functional>

#include "engine/render/SceneDamage.h"

namespace {

using Box = eng::SceneDamage::Box;

// A camera 10 units back looking down +z at a 400x200 picture, and a light straight from above.
struct Frame {
    glm::mat4 view = glm::perspectiveLH_NO(glm::radians(60.f), 2.f, 0.1f, 100.f) *
                     glm::lookAtLH(glm::vec3(0, 0, -10), glm::vec3(0), glm::vec3(0, 1, 0));
    // The light looks along -y, so +y cannot serve as its up vector: the two would be parallel and
    // lookAt would have no sideways axis. +z is used instead.
    glm::mat4 light = glm::orthoLH_NO(-10.f, 10.f, -10.f, 10.f, -10.f, 10.f) *
                      glm::lookAtLH(glm::vec3(0), glm::vec3(0, -1, 0), glm::vec3(0, 0, 1));
    glm::ivec4 viewport{0, 0, 400, 200};
    std::vector<uint32_t> everywhere{1, 2, 3};
};

eng::Bounds Cube(glm::vec3 at, float half = 0.25f) {
    return {at - half, at + half};
}

struct Thing {
    uintptr_t key;
    glm::vec3 at;
    uint32_t look = 0;
    bool casts = false;
};

// One frame of `things` over a floor that takes shadows; the floor never changes.
bool Draw(eng::SceneDamage& d, const Frame& f, const std::vector<Thing>& things, std::vector<Box>& boxes) {
    d.Begin(f.everywhere, f.viewport, f.view, &f.light);
    const uint32_t floorLook[] = {7};
    d.Drawn(1000, floorLook, {{-8, -3, -2}, {8, -2.9f, 8}}, true);
    for (const Thing& t : things) {
        // Position is part of the look in hundredths, so a moved cube counts as changed. Going
        // through int keeps negative values defined: x = -2 gives -200, which wraps to 4294967096.
        const uint32_t look[] = {t.look, uint32_t(int(t.at.x * 100)), uint32_t(int(t.at.y * 100)),
                                 uint32_t(int(t.at.z * 100))};
        d.Drawn(t.key, look, Cube(t.at), false);
        if (t.casts) d.Caster(t.key, look, Cube(t.at));
    }
    return d.End(boxes);
}

// Clipping b to x returns b unchanged when b lies wholly inside x. One box must hold all of b; two
// boxes that share it do not count.
bool Covers(const std::vector<Box>& boxes, const Box& b) {
    for (const Box& x : boxes)
        if (x.Clipped(b) == b) return true;
    return false;
}

TEST(SceneDamage, DrawsWhatChangedWhereItWasAndIs) {
    Frame f;
    eng::SceneDamage d;
    std::vector<Box> boxes;
    std::vector<Thing> things{{8, {-2, 0, 0}}, {16, {2, 0, 0}}};
    EXPECT_FALSE(Draw(d, f, things, boxes)) << "the first frame draws everything";
    EXPECT_TRUE(Draw(d, f, things, boxes));
    EXPECT_TRUE(boxes.empty()) << "nothing changed";

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<glm::vec3> damaged;  // centres of cubes whose screen boxes must be covered
    } cases[] = {
        {"moved",
         [&] {
             things[0].at = {-1, 1, 0};
         },
         {{-2, 0, 0}, {-1, 1, 0}}},
        {"tinted", [&] { things[1].look = 5; }, {{2, 0, 0}}},
        {"gone", [&] { things.pop_back(); }, {{2, 0, 0}}},
        {"come",
         [&] {
             things.push_back({24, {0, -1, 0}});
         },
         {{0, -1, 0}}},
    };
    // The cases run in order on the same list, each starting from what the last one left: "gone"
    // removes the cube that "tinted" recoloured.
    for (const Case& c : cases) {
        c.change();
        ASSERT_TRUE(Draw(d, f, things, boxes)) << c.what;
        ASSERT_FALSE(boxes.empty()) << c.what;
        for (const glm::vec3& at : c.damaged) {
            const eng::Bounds b = Cube(at);
            // All eight corners are projected because perspective makes the near face larger on
            // screen than the far one.
            const Box want = eng::SceneDamage::ScreenBox(f.view, f.viewport,
                                                         std::vector<glm::vec3>{b.min,
                                                                                {b.max.x, b.min.y, b.min.z},
                                                                                {b.min.x, b.max.y, b.min.z},
                                                                                {b.min.x, b.min.y, b.max.z},
                                                                                {b.max.x, b.max.y, b.min.z},
                                                                                {b.max.x, b.min.y, b.max.z},
                                                                                {b.min.x, b.max.y, b.max.z},
                                                                                b.max});
            EXPECT_TRUE(Covers(boxes, want)) << c.what;
        }
        long long area = 0;
        for (const Box& b : boxes) area += b.Area();
        // The limit is 20000 of 80000 pixels. At distance 10 the view is about 11.5 units high
        // over 200 pixels, so a cube is only about 9 pixels wide.
        EXPECT_LT(area, 400 * 200 / 4) << c.what << ": only near what changed";
        EXPECT_TRUE(Draw(d, f, things, boxes));
        EXPECT_TRUE(boxes.empty()) << c.what << ", then still";
    }

    f.everywhere[1] = 9;
    EXPECT_FALSE(Draw(d, f, things, boxes)) << "the light or camera changed";
    EXPECT_TRUE(Draw(d, f, things, boxes));
    d.Reset();
    EXPECT_FALSE(Draw(d, f, things, boxes)) << "after a reset";
}

TEST(SceneDamage, ACastersShadowDamagesTheReceiverUnderItOnly) {
    Frame f;
    eng::SceneDamage d;
    std::vector<Box> boxes;
    std::vector<Thing> things{{8, {-3, 0, 2}, 0, true}};
    Draw(d, f, things, boxes);
    Draw(d, f, things, boxes);
    things[0].at = {-3, 0, 3};  // moves along the floor: its shadow below it moves too
    ASSERT_TRUE(Draw(d, f, things, boxes));
    // The floor under the cube, straight down (the light is overhead), is damaged...
    const std::vector<glm::vec3> under{{-3.2f, -2.9f, 2.8f}, {-2.8f, -2.9f, 3.2f}};
    // The cube now spans x -3.25 to -2.75 and z 2.75 to 3.25. The tested patch on the floor's top,
    // y = -2.9, lies 0.05 inside that outline.
    EXPECT_TRUE(Covers(boxes, eng::SceneDamage::ScreenBox(f.view, f.viewport, under)));
    // ...the floor on the far side of the picture is not.
    const std::vector<glm::vec3> far{{3, -2.9f, 2}, {4, -2.9f, 3}};
    const Box farBox = eng::SceneDamage::ScreenBox(f.view, f.viewport, far);
    for (const Box& b : boxes) EXPECT_FALSE(b.Overlaps(farBox));
}

TEST(SceneDamage, ManyChangesBecomeAFewSeparateBoxesOrTheWholePicture) {
    Frame f;
    eng::SceneDamage d;
    std::vector<Box> boxes;
    std::vector<Thing> things;
    things.reserve(13);
    for (int i = 0; i < 12; ++i)
        things.push_back({uintptr_t(8 * (i + 1)), {-5.f + float(i) * 0.9f, float(i % 3) - 1, 0}});
    Draw(d, f, things, boxes);
    Draw(d, f, things, boxes);
    // Six of the twelve cubes change, every second one, so the damage is spread across the
    // picture.
    for (int i = 0; i < 12; i += 2) things[i].look = 1;
    ASSERT_TRUE(Draw(d, f, things, boxes));
    EXPECT_LE(boxes.size(), size_t(eng::SceneDamage::kMaxBoxes));
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j]));

    // Something behind the eye has no box of its own on screen: the whole picture is drawn.
    things.push_back({4000, {0, 0, -10.5f}});
    // The cube spans z -10.75 to -10.25 with the eye at -10, so no corner is in front of the
    // camera.
    EXPECT_FALSE(Draw(d, f, things, boxes));

    // A burst: more things move at once than are worth boxing, however small each is.
    things.clear();
    // One more than the limit, laid out 16 to a row: i = 17 lands at x = -3.5, y = -0.8.
    for (int i = 0; i < eng::SceneDamage::kMaxChanged + 1; ++i)
        things.push_back(
            {uintptr_t(8 * (i + 1)), {-4.f + float(i % 16) * 0.5f, float(i / 16) * 0.2f - 1, 2}, 0, true});
    Draw(d, f, things, boxes);
    Draw(d, f, things, boxes);
    // A step of 0.05 shifts y by about five hundredths, enough to change every look.
    for (Thing& t : things) t.at.y += 0.05f;
    EXPECT_FALSE(Draw(d, f, things, boxes));
}

}  // namespace

/*
 * Builds canvases and elements straight into a world and collects what they would draw, without a
 * renderer. A test makes a canvas, hangs elements or images under its object, and calls Draw to
 * get the batches for a target size in pixels.
 */
#pragma once
// A world with a canvas system and helpers to build small interface trees.
#include <gtest/gtest.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace canvas_test {

class CanvasFixture : public ::testing::Test {
protected:
    eng::World world;
    // Declared after world because it is built from it; members are destroyed in reverse, so the
    // system goes first.
    eng::CanvasSystem system{world};

    eng::Canvas& MakeCanvas(const char* name = "Canvas", int sortOrder = 0) {
        auto& o = world.CreateObject(name);
        o.AddComponent<eng::RectTransform>();
        auto& c = o.AddComponent<eng::Canvas>();
        c.sortOrder = sortOrder;
        return c;
    }

    // An element under `parent` anchored at `anchor` (min = max) with its pivot there too.
    eng::RectTransform& MakeElement(eng::GameObject& parent, const char* name, glm::vec2 size,
                                    glm::vec2 position = {0, 0}, glm::vec2 anchor = {0.5f, 0.5f}) {
        auto& o = world.CreateObject(name, &parent);
        auto& rt = o.AddComponent<eng::RectTransform>();
        // With both anchors on one point the element does not stretch with its parent, so
        // sizeDelta is its size.
        rt.anchorMin = rt.anchorMax = anchor;
        rt.pivot = anchor;
        rt.sizeDelta = size;
        rt.anchoredPosition = position;
        return rt;
    }

    eng::Image& MakeImage(eng::GameObject& parent, const char* name, glm::vec2 size,
                          glm::vec2 position = {0, 0}) {
        auto& rt = MakeElement(parent, name, size, position);
        return rt.Object().AddComponent<eng::Image>();
    }

    std::vector<eng::Batch2D> Draw(glm::ivec2 target) {
        std::vector<eng::Batch2D> out;
        // Appends in the order of DrawSources, so a batch's place in the list is its place in the
        // drawing order.
        for (eng::Canvas* c : system.DrawSources()) c->CollectBatches(target, out);
        return out;
    }
};

// A failure is reported at the lines in here, not at the caller's, and the test carries on.
inline void ExpectNear(glm::vec2 a, glm::vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace canvas_test

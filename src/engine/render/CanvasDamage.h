#pragma once
// Which pixels of the frame its canvases change. Batches are compared in drawing order with the
// batch drawn at the same place last frame: where they differ both their boxes are damaged, and so
// are the boxes of batches past the end of the shorter list. Order is what blending depends on, so
// a batch that only moved in the order counts as changed.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/SceneDamage.h"

namespace eng {

class CanvasDamage {
public:
    using Box = SceneDamage::Box;

    void Begin() { next_.clear(); }
    // The next batch drawn: all that decides its pixels, and the box it may touch.
    void Batch(std::span<const uint32_t> look, const Box& box);
    // Adds the damaged boxes to `out`; this frame becomes the one the next is compared with.
    void End(std::vector<Box>& out);

private:
    struct Seen {
        uint64_t look = 0;
        Box box;
    };
    std::vector<Seen> last_, next_;
};

}  // namespace eng

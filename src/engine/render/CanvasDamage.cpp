/*
 * Keeps only a hash and a box per batch, so End compares two frames without their vertices.
 */
#include "engine/render/CanvasDamage.h"

#include <algorithm>

namespace eng {

void CanvasDamage::Batch(std::span<const uint32_t> look, const Box& box) {
    next_.push_back({SceneDamage::Hash(look), box});
}

void CanvasDamage::End(std::vector<Box>& out) {
    const size_t n = std::max(last_.size(), next_.size());
    for (size_t i = 0; i < n; ++i) {
        const Seen* was = i < last_.size() ? &last_[i] : nullptr;
        const Seen* is = i < next_.size() ? &next_[i] : nullptr;
        // Boxes are not compared, so the look must cover whatever moves one.
        if (was && is && was->look == is->look) continue;
        if (was) out.push_back(was->box);
        if (is) out.push_back(is->box);
    }
    // next_ now holds the older list, which Begin must clear before the next Batch.
    std::swap(last_, next_);
}

}  // namespace eng

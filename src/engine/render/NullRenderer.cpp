/*
 * Keeps texture sizes by id and runs each frame's collection calls, dropping what they return.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/Camera.h"

namespace eng {

TextureId NullRenderer::CreateTexture(const TextureDesc& desc, const void*) {
    // Ids only count up, so a destroyed texture's id is not handed out again and its size reads as
    // zero.
    TextureId id = next_++;
    sizes_[id] = {desc.width, desc.height};
    return id;
}

glm::ivec2 NullRenderer::TextureSize(TextureId id) const {
    auto it = sizes_.find(id);
    return it == sizes_.end() ? glm::ivec2(0) : it->second;
}

void NullRenderer::Render(World& world, glm::ivec2 size) {
    SizeCameras(world, size);
    std::vector<Batch2D> batches;
    for (auto* c : Canvases()) {
        batches.clear();
        c->CollectBatches(size, batches);
    }
    std::vector<BillboardBatch> billboards;
    for (auto* b : BillboardSources()) b->CollectBillboards(billboards);
    stats_ = {};
}

}  // namespace eng

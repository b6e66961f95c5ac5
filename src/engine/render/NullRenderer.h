#pragma once
// The renderer's twin for running without a display: hands out texture ids and remembers their
// sizes, asks every source for its batches as a frame would (so the game runs the same with or
// without drawing) and draws nothing.
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace eng {

class NullRenderer : public Renderer {
public:
    TextureId CreateTexture(const TextureDesc& desc, const void* pixels) override;
    using Renderer::CreateTexture;
    void UpdateTexture(TextureId id, int x, int y, int width, int height, const void* pixels) override {}
    void DestroyTexture(TextureId id) override { sizes_.erase(id); }
    glm::ivec2 TextureSize(TextureId id) const override;

    void Render(World& world, glm::ivec2 size) override;
    bool ReadFrame(Picture& out) override { return false; }
    size_t TextureCount() const { return sizes_.size(); }

private:
    std::unordered_map<TextureId, glm::ivec2> sizes_;
    TextureId next_ = 1;
};

}  // namespace eng

/*
 * Implements the texture store interface over a map from id to description and bytes. The text
 * engine creates and updates textures through it, while tests and the painter read `textures`
 * directly. Rows are packed without padding, so texel (x, y) starts at byte (y * width + x) *
 * BytesPerTexel().
 */
#pragma once
// A texture store that keeps its textures' texels in memory, so that tests can look at what the
// text engine uploads and draw its quads without a GPU.
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace testing_text {

struct MemoryTexture {
    eng::TextureDesc desc;
    std::vector<uint8_t> texels;
    int updates = 0;
    // Any format other than R8 is treated as four bytes per texel.
    int BytesPerTexel() const { return desc.format == eng::TextureFormat::R8 ? 1 : 4; }
};

class MemoryTextureStore : public eng::TextureStore {
public:
    eng::TextureId CreateTexture(const eng::TextureDesc& desc, const void* pixels) override {
        MemoryTexture& t = textures[next];
        t.desc = desc;
        // Zeroed first, so a texture created without pixels reads as empty.
        t.texels.assign(static_cast<size_t>(desc.width) * desc.height * t.BytesPerTexel(), 0);
        if (pixels) std::memcpy(t.texels.data(), pixels, t.texels.size());
        return next++;
    }
    void UpdateTexture(eng::TextureId id, int x, int y, int width, int height, const void* pixels) override {
        // Throws for an id that is not in the map.
        MemoryTexture& t = textures.at(id);
        const int bpp = t.BytesPerTexel();
        ++t.updates;
        // Source rows are `width` texels apart but the texture's rows are desc.width apart, so
        // each row is copied by itself. In an R8 texture 100 wide, a patch at x 5, y 2 starts at
        // byte 205.
        for (int row = 0; row < height; ++row)
            std::memcpy(t.texels.data() + (static_cast<size_t>(y + row) * t.desc.width + x) * bpp,
                        static_cast<const uint8_t*>(pixels) + static_cast<size_t>(row) * width * bpp,
                        static_cast<size_t>(width) * bpp);
    }
    void DestroyTexture(eng::TextureId id) override { textures.erase(id); }
    glm::ivec2 TextureSize(eng::TextureId id) const override {
        auto it = textures.find(id);
        return it == textures.end() ? glm::ivec2(0)
                                    : glm::ivec2(it->second.desc.width, it->second.desc.height);
    }

    std::map<eng::TextureId, MemoryTexture> textures;
    // Only counts up, so the id of a destroyed texture is not given out again, and 0 is not used.
    eng::TextureId next = 1;
};

}  // namespace testing_text

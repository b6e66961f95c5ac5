/*
 * Draws text layouts into a pixel array on the CPU and saves them as a PNG. The constructor sets
 * the background, Paint and Fill then mix colours in through Blend, so later calls lie on top of
 * earlier ones. Row 0 is the bottom row, as in the layouts, until SavePng turns the picture over.
 */
#pragma once
// Paints laid-out quads into an RGBA image the way the canvas draws them: coverage pages tinted by
// the quad's colour, sprites as they are. Nearest texel, since quads map texels one to one.
#include <SDL_image.h>

#include <string>
#include <vector>

#include "MemoryTextureStore.h"
#include "engine/text/TextTypes.h"

namespace testing_text {

class QuadPainter {
public:
    QuadPainter(int width, int height, glm::u8vec4 background) : width_(width), height_(height) {
        pixels_.resize(static_cast<size_t>(width) * height * 4);
        for (size_t i = 0; i < pixels_.size(); i += 4)
            for (int c = 0; c < 4; ++c) pixels_[i + c] = background[c];
    }

    // `origin` is the box's bottom-left corner in image pixels (y up from the bottom).
    void Paint(const MemoryTextureStore& store, const eng::TextLayout& layout, glm::vec2 origin,
               float scale) {
        for (const eng::GlyphQuad& q : layout.quads) {
            const auto it = store.textures.find(q.texture);
            // A quad whose texture is no longer in the store is left out.
            if (it == store.textures.end()) continue;
            const MemoryTexture& t = it->second;
            // Quads are in canvas units from the box's corner, the image in pixels. With origin 10
            // and scale 0.5, a quad edge at 40 lands on pixel 30.
            const glm::vec2 lo = origin + q.min * scale, hi = origin + q.max * scale;
            // Takes in every pixel the quad touches: an extent of 10 to 14 gives pixels 10 to 13.
            for (int py = static_cast<int>(std::floor(lo.y)); py < static_cast<int>(std::ceil(hi.y)); ++py) {
                for (int px = static_cast<int>(std::floor(lo.x)); px < static_cast<int>(std::ceil(hi.x));
                     ++px) {
                    if (px < 0 || py < 0 || px >= width_ || py >= height_) continue;
                    // Samples at the pixel's centre. For an extent of 10 to 14, pixel 10 gives 0.5
                    // / 4 = 0.125, the middle of the first of four texels.
                    const glm::vec2 f = (glm::vec2(px, py) + 0.5f - lo) / (hi - lo);
                    const glm::vec2 uv = q.uvMin + f * (q.uvMax - q.uvMin);
                    // A partly covered edge pixel can have its centre outside the quad, so the
                    // index is kept on the page.
                    const int tx = std::clamp(static_cast<int>(uv.x * t.desc.width), 0, t.desc.width - 1);
                    const int ty = std::clamp(static_cast<int>(uv.y * t.desc.height), 0, t.desc.height - 1);
                    const size_t texel = static_cast<size_t>(ty) * t.desc.width + tx;
                    glm::vec4 src;
                    if (q.coverage) {
                        src = glm::vec4(q.color) / 255.0f;
                        // The page's single byte only scales alpha; the colour comes from the
                        // quad.
                        src.a *= t.texels[texel] / 255.0f;
                    } else {
                        src = glm::vec4(t.texels[texel * 4], t.texels[texel * 4 + 1], t.texels[texel * 4 + 2],
                                        t.texels[texel * 4 + 3]) /
                              255.0f;
                        // White leaves the sprite unchanged, and a lower alpha in the quad's
                        // colour fades it.
                        src *= glm::vec4(q.color) / 255.0f;
                    }
                    Blend(px, py, src);
                }
            }
        }
    }

    // `max` is exclusive, and parts outside the image are dropped.
    void Fill(glm::ivec2 min, glm::ivec2 max, glm::u8vec4 color) {
        for (int y = min.y; y < max.y; ++y)
            for (int x = min.x; x < max.x; ++x)
                if (x >= 0 && y >= 0 && x < width_ && y < height_) Blend(x, y, glm::vec4(color) / 255.0f);
    }

    bool SavePng(const std::string& path) const {
        // Image rows run top-down.
        std::vector<uint8_t> rows(pixels_.size());
        const size_t stride = static_cast<size_t>(width_) * 4;
        // Output row 0 takes the last stored row: for a height of 800, row 799.
        for (int y = 0; y < height_; ++y)
            std::copy_n(pixels_.data() + static_cast<size_t>(height_ - 1 - y) * stride, stride,
                        rows.data() + static_cast<size_t>(y) * stride);
        // The surface uses the memory of `rows` without copying it, so `rows` has to live until
        // the surface is freed.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            rows.data(), width_, height_, 32, static_cast<int>(stride), SDL_PIXELFORMAT_RGBA32);
        if (!surface) return false;
        const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
        SDL_FreeSurface(surface);
        return ok;
    }

    // Does no range check: x and y must lie inside the image, with y counted from the bottom.
    glm::u8vec4 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }

private:
    // Mixes by the source's alpha, which is not multiplied into its colour beforehand. White at
    // alpha 0.5 over 200 gives 100 + 127.5 = 227.5, stored as 228. Callers check the range first.
    void Blend(int x, int y, glm::vec4 src) {
        uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint8_t>(std::lround(p[c] * (1 - src.a) + src[c] * 255 * src.a));
        // Alpha moves towards 255 and an opaque background stays opaque; the limit keeps the value
        // within a byte.
        p[3] = static_cast<uint8_t>(std::lround(std::min(255.0f, p[3] + src.a * (255 - p[3]))));
    }

    int width_, height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace testing_text

#pragma once
// Glyph coverage bitmaps packed into R8 atlas pages, cached by font, glyph and pixel size. Pages are
// textures of a TextureStore; rows of glyphs of similar height are filled left to right. When every
// page is full the atlas starts over (its generation changes), so that an animation through many
// sizes cannot exhaust memory.
#include <glm/glm.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace eng {

class FontFace;
class TextureStore;

struct AtlasGlyph {
    TextureId texture = kNoTexture;  // kNoTexture: the glyph has no ink
    glm::vec2 uvMin{0}, uvMax{0};
    glm::ivec2 size{0};    // pixels
    glm::ivec2 offset{0};  // from the pen position to the bitmap's bottom-left corner, pixels, y up
    bool valid = false;    // false when the glyph could not be rasterised or placed
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 8;

    explicit GlyphAtlas(TextureStore& store);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // fontId distinguishes faces; pixelSize64 is the size in 1/64 pixels.
    const AtlasGlyph& Get(FontFace& face, int fontId, uint32_t glyph, int pixelSize64);

    // Forgets every glyph (the fonts changed); the pages stay for reuse.
    void Clear() { Reset(); }

    uint32_t Generation() const { return generation_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int GlyphCount() const { return static_cast<int>(glyphs_.size()); }
    const std::vector<TextureId>& Pages() const { return pages_; }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int bottom = 0;  // first free row below the shelves
    };
    bool Place(glm::ivec2 size, int& page, glm::ivec2& at);
    bool PlaceOnPage(int page, glm::ivec2 size, glm::ivec2& at);
    void Reset();

    TextureStore& store_;
    std::vector<TextureId> pages_;
    std::vector<Page> layout_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    uint32_t generation_ = 0;
};

}  // namespace eng

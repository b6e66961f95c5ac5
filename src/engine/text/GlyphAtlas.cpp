#include "engine/text/GlyphAtlas.h"

#include "engine/text/FontFace.h"

#include <algorithm>

namespace eng {

namespace {

constexpr int kPadding = 1;  // empty texels around each glyph, so that filtering never bleeds

uint64_t Key(int fontId, uint32_t glyph, int pixelSize64) {
    return (static_cast<uint64_t>(fontId & 0xFF) << 56) |
           (static_cast<uint64_t>(pixelSize64 & 0xFFFFFF) << 32) | glyph;
}

}  // namespace

GlyphAtlas::GlyphAtlas(TextureStore& store) : store_(store) {}

GlyphAtlas::~GlyphAtlas() {
    for (TextureId id : pages_) store_.DestroyTexture(id);
}

const AtlasGlyph& GlyphAtlas::Get(FontFace& face, int fontId, uint32_t glyph, int pixelSize64) {
    const uint64_t key = Key(fontId, glyph, pixelSize64);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    AtlasGlyph entry;
    GlyphBitmap bitmap;
    if (face.Rasterise(glyph, pixelSize64, bitmap)) {
        entry.valid = true;
        entry.size = {bitmap.width, bitmap.height};
        entry.offset = {bitmap.left, bitmap.top - bitmap.height};
        int page = 0;
        glm::ivec2 at{0};
        if (bitmap.width > 0 && bitmap.height > 0) {
            const glm::ivec2 padded = entry.size + 2 * kPadding;
            if (!Place(padded, page, at)) {
                Reset();
                if (!Place(padded, page, at)) entry.valid = false;  // larger than a page
            }
            if (entry.valid) {
                const glm::ivec2 origin = at + kPadding;
                // FreeType rows run top-down; pages are stored bottom-up like every other texture, so
                // that v grows with y. The padding is written too: after a reset it may hold old texels.
                std::vector<uint8_t> texels(static_cast<size_t>(padded.x) * padded.y, 0);
                for (int row = 0; row < bitmap.height; ++row)
                    std::copy_n(bitmap.coverage.data() + static_cast<size_t>(row) * bitmap.width,
                                bitmap.width,
                                texels.data() +
                                    static_cast<size_t>(padded.y - 1 - kPadding - row) * padded.x + kPadding);
                store_.UpdateTexture(pages_[page], at.x, at.y, padded.x, padded.y, texels.data());
                entry.texture = pages_[page];
                entry.uvMin = glm::vec2(origin) / static_cast<float>(kPageSize);
                entry.uvMax = glm::vec2(origin + entry.size) / static_cast<float>(kPageSize);
            }
        }
    }
    return glyphs_.emplace(key, entry).first->second;
}

bool GlyphAtlas::Place(glm::ivec2 size, int& page, glm::ivec2& at) {
    if (size.x > kPageSize || size.y > kPageSize) return false;
    for (page = 0; page < static_cast<int>(pages_.size()); ++page)
        if (PlaceOnPage(page, size, at)) return true;
    if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
    const std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
    TextureDesc desc;
    desc.width = desc.height = kPageSize;
    desc.format = TextureFormat::R8;
    pages_.push_back(store_.CreateTexture(desc, clear.data()));
    layout_.emplace_back();
    page = static_cast<int>(pages_.size()) - 1;
    return PlaceOnPage(page, size, at);
}

bool GlyphAtlas::PlaceOnPage(int page, glm::ivec2 size, glm::ivec2& at) {
    Page& p = layout_[page];
    // The first shelf tall enough, but not much taller, with room left on the row.
    for (Shelf& shelf : p.shelves) {
        if (size.y <= shelf.height && size.y * 4 >= shelf.height * 3 && shelf.x + size.x <= kPageSize) {
            at = {shelf.x, shelf.y};
            shelf.x += size.x;
            return true;
        }
    }
    if (p.bottom + size.y > kPageSize) return false;
    p.shelves.push_back({p.bottom, size.y, size.x});
    at = {0, p.bottom};
    p.bottom += size.y;
    return true;
}

void GlyphAtlas::Reset() {
    // The page textures stay; their old texels are overwritten as glyphs are placed again.
    for (Page& p : layout_) p = Page{};
    glyphs_.clear();
    ++generation_;
}

}  // namespace eng

#pragma once
// One opened font: HarfBuzz shapes with it in font units, FreeType rasterises its glyphs at a given
// pixel size. Layout works in unhinted font units so that a text measures the same at every
// resolution; only the coverage bitmaps depend on the pixel size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontTable.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace eng {

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // from the pen position to the bitmap's left edge and top row, y up
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    // Null with the reason when the file cannot be opened.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const ResolvedFont& font,
                                          std::string& why);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool HasGlyph(char32_t cp) const;
    // May this face draw cp at all (a Latin-only face leaves other scripts to the next in the chain)?
    bool Covers(char32_t cp) const { return (!latinOnly_ || cp < 0x2000) && HasGlyph(cp); }
    hb_font_t* Shaper() const { return hb_; }
    float UnitsPerEm() const { return unitsPerEm_; }
    // Font units, y up: ascender positive, descender negative.
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; }
    float LineGap() const { return lineGap_; }
    const ResolvedFont& Info() const { return info_; }

    // Rasterises glyph at pixelSize (in 1/64 pixels). False when FreeType fails; an empty bitmap for
    // glyphs without ink.
    bool Rasterise(uint32_t glyph, int pixelSize64, GlyphBitmap& out);

private:
    FontFace() = default;
    ResolvedFont info_;
    FT_FaceRec_* ft_ = nullptr;
    hb_font_t* hb_ = nullptr;
    bool latinOnly_ = false;
    float unitsPerEm_ = 1000, ascender_ = 800, descender_ = -200, lineGap_ = 0;
    int currentSize64_ = 0;
};

}  // namespace eng

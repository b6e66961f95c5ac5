/*
 * Opens one font file twice, once in FreeType for bitmaps and once in HarfBuzz for shaping and
 * metrics, and keeps both handles for the life of the face. Both are opened with the same file and
 * face index, so a glyph number from shaping names the same glyph in Rasterise. Rasterise changes
 * the size set on the FreeType face and remembers it between calls.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <cstring>

namespace eng {

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const ResolvedFont& font,
                                         std::string& why) {
    // From here the destructor cleans up a half-built face, so each failure below can simply
    // return.
    std::unique_ptr<FontFace> face(new FontFace);
    face->info_ = font;
    face->latinOnly_ = font.source.latinOnly;
    if (FT_New_Face(library, font.file.c_str(), font.faceIndex, &face->ft_) != 0) {
        face->ft_ = nullptr;
        why = "FreeType cannot open " + font.file;
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(font.file.c_str());
    if (!blob) {
        why = "HarfBuzz cannot read " + font.file;
        return nullptr;
    }
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(font.faceIndex));
    // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face,
    // so only the local references are dropped here.
    hb_blob_destroy(blob);
    face->hb_ = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    const unsigned upem = hb_face_get_upem(hb_font_get_face(face->hb_));
    if (upem == 0 || hb_face_get_glyph_count(hb_font_get_face(face->hb_)) == 0) {
        why = "no glyphs in " + font.file;
        return nullptr;
    }
    // Scale = units per em, so shaping results come out in font units.
    hb_font_set_scale(face->hb_, static_cast<int>(upem), static_cast<int>(upem));
    face->unitsPerEm_ = static_cast<float>(upem);
    hb_font_extents_t extents{};
    if (hb_font_get_h_extents(face->hb_, &extents) && extents.ascender > 0) {
        face->ascender_ = static_cast<float>(extents.ascender);
        face->descender_ = static_cast<float>(extents.descender);
        face->lineGap_ = static_cast<float>(extents.line_gap);
    } else {
        // Without usable metrics the line is split 80/20: 1000 units per em give 800 and -200, and
        // the line gap stays 0.
        face->ascender_ = 0.8f * face->unitsPerEm_;
        face->descender_ = -0.2f * face->unitsPerEm_;
    }
    return face;
}

FontFace::~FontFace() {
    if (hb_) hb_font_destroy(hb_);
    if (ft_) FT_Done_Face(ft_);
}

bool FontFace::HasGlyph(char32_t cp) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's "missing glyph" box, so it does not count as coverage.
    return hb_font_get_nominal_glyph(hb_, cp, &glyph) && glyph != 0;
}

bool FontFace::Rasterise(uint32_t glyph, int pixelSize64, GlyphBitmap& out) {
    out = GlyphBitmap{};
    if (pixelSize64 != currentSize64_) {
        // At 72 dpi a point is one pixel, so 24 pixels are passed as 1536.
        if (FT_Set_Char_Size(ft_, 0, pixelSize64, 72, 72) != 0) return false;
        currentSize64_ = pixelSize64;
    }
    // Light hinting snaps only vertically, which keeps the unhinted advances that layout uses true.
    if (FT_Load_Glyph(ft_, glyph, FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(ft_->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = ft_->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = ft_->glyph->bitmap_left;
    out.top = ft_->glyph->bitmap_top;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    // Rows in FreeType's buffer are pitch bytes apart, which may exceed the width; the copy packs
    // them without gaps, top row first.
    for (int row = 0; row < out.height; ++row)
        std::memcpy(out.coverage.data() + static_cast<size_t>(row) * out.width,
                    bitmap.buffer + row * bitmap.pitch, static_cast<size_t>(out.width));
    return true;
}

}  // namespace eng

#pragma once
// Lays out text for the canvas: picks fonts per character along the role's fallback chain, shapes
// with HarfBuzz, breaks lines with libunibreak, aligns within the box and turns glyphs into quads on
// atlas pages rasterised at the real pixel size. Layouts are cached by text, style, box and scale, so
// laying out a screen of unchanged text each frame costs a lookup per label.
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextTypes.h"

namespace eng {

class FontFace;
class FontTable;
class GlyphAtlas;
class TextureStore;

class TextEngine {
public:
    explicit TextEngine(TextureStore& store);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // Resolves and opens the table's fonts for one language and logs what was chosen. False with a
    // message naming the role, language and font when a font that is not optional cannot be found, or
    // the table has no "body" role. Called again, it replaces the fonts and empties the caches.
    bool Init(const FontTable& table, TextLanguage language, std::string& error);
    bool Ready() const;
    TextLanguage Language() const;

    // Registers the resolver behind TextStyle::sprites == name ("" is the default sheet). Replacing a
    // sheet empties the layout cache, so that texts pick up the new pictures.
    void SetSpriteSheet(const std::string& name, InlineSpriteResolver resolver);
    bool HasSpriteSheet(const std::string& name) const;

    // Lays text out in a box of `box` layout units drawn at `pixelScale` pixels per unit. A box width
    // of 0 or less does not wrap and aligns to the widest line; a height of 0 or less never overflows.
    // preferredSize is the widest line unwrapped and the height at this box's width. Glyph quads start
    // on whole pixels from the box's corner and map texels one to one: put the corner on a whole pixel
    // and the text is as sharp as the font allows.
    std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style, glm::vec2 box,
                                             float pixelScale);

    // Unwrapped size, margins included, without rasterising anything.
    glm::vec2 PreferredSize(std::string_view text, const TextStyle& style);

    // The faces of a role's chain, first choice first (for tests and diagnostics).
    std::vector<const FontFace*> Chain(const std::string& role) const;
    const GlyphAtlas& Atlas() const;

    struct Stats {
        int layoutsBuilt = 0;
        int cacheHits = 0;
    };
    const Stats& GetStats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

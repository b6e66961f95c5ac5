#pragma once
// What text layout takes and gives. The canvas's Text component calls TextEngine::Layout with these.
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace eng {

// The game's four text languages, numbered as the game stores them.
enum class TextLanguage : uint8_t {
    Japanese = 0,
    English = 1,
    SimplifiedChinese = 2,
    TraditionalChinese = 3
};

enum class TextAlignX : uint8_t { Left, Center, Right };
enum class TextAlignY : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    std::string font = "body";   // a font role of the font table ("body", "heading", ...)
    float size = 36;             // em size in layout units (canvas units)
    float lineSpacing = 0;       // extra space between lines, in ems
    float characterSpacing = 0;  // extra space between characters, in ems
    glm::vec4 margins{0};        // left, top, right, bottom, in layout units
    TextAlignX alignX = TextAlignX::Left;
    TextAlignY alignY = TextAlignY::Top;
    bool wrap = true;
    bool literal = false;  // true: tags are shown as written (player names)
    glm::vec4 color{1};
    std::string sprites;  // sprite sheet for <sprite name=...> tags (TextEngine::SetSpriteSheet)
};

// One quad of laid-out text, in layout units with y up, relative to the box's bottom-left corner.
struct GlyphQuad {
    glm::vec2 min, max;
    glm::vec2 uvMin, uvMax;
    TextureId texture = kNoTexture;
    bool coverage = true;  // true: an R8 glyph page tinted by colour; false: an RGBA inline sprite
    glm::u8vec4 color{255};
};

// One laid-out line: its quads are quads[firstQuad, firstQuad + quadCount).
struct TextLine {
    int firstQuad = 0, quadCount = 0;
    float baseline = 0;  // layout units from the box's bottom edge
    float left = 0, width = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;  // filled when laid out in a box (not by PreferredSize)
    glm::vec2 preferredSize{0};   // unwrapped width and the height it needs, margins included
    glm::vec2 usedSize{0};        // size of what was laid out in the box
    int lineCount = 0;
    bool overflows = false;  // did not fit the box
    int missingGlyphs = 0;   // code points no font of the fallback chain has
    int missingSprites = 0;  // sprite tags the style's sprite sheet does not know
};

// Resolves an inline sprite tag ("<sprite name=pad.south>") to a texture region; false when unknown.
struct InlineSprite {
    TextureId texture = kNoTexture;
    glm::vec2 uvMin{0}, uvMax{1};
    float aspect = 1;  // width / height; drawn one line high
};
using InlineSpriteResolver = std::function<bool(const std::string& name, InlineSprite& out)>;

}  // namespace eng

#pragma once
// Text in an element's rectangle, laid out by the text engine with this component's style. The
// layout is kept until the text, the style, the box or the pixel scale changes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/Graphic.h"
#include "engine/text/TextTypes.h"

namespace eng {

// Lays out `text` in a box (layout units) for `pixelScale` target pixels per unit; the text engine's
// Layout has this shape.
using TextLayoutFunction = std::function<std::shared_ptr<const TextLayout>(
    std::string_view text, const TextStyle& style, glm::vec2 box, float pixelScale)>;

class Text : public Graphic {
public:
    std::string text;
    std::string font = "body";
    float fontSize = 36;
    float lineSpacing = 0;
    float characterSpacing = 0;
    glm::vec4 margins{0};
    TextAlignX alignX = TextAlignX::Left;
    TextAlignY alignY = TextAlignY::Top;
    bool wrap = true;
    bool literal = false;
    std::string sprites;  // the sprite sheet of its <sprite name=...> tags ("" the default one)

    static void Fields(FieldList<Text>& f);

    // The text engine's entry point; the host installs it once at start-up.
    static void SetLayoutFunction(TextLayoutFunction layout);
    static bool HasLayoutFunction();
    // Drops every kept layout (after the fonts change, as their glyph pages go with them).
    static void InvalidateAllLayouts();

    void SetText(std::string value) { text = std::move(value); }
    TextStyle Style() const;
    // The layout for the current rectangle and the canvas's pixel scale.
    const TextLayout& Layout();
    glm::vec2 PreferredSize();
    float PreferredWidth() { return PreferredSize().x; }

    void PopulateMesh(UiMeshBuilder& mesh, const UiRect& rect) override;
    // Quads carry their own colour (the style's colour, or a colour tag's).
    glm::vec4 MeshTint() const override { return glm::vec4(1); }
    bool SnapsToPixels() const override { return true; }

private:
    const TextLayout& LayoutFor(glm::vec2 box, float pixelScale);

    std::shared_ptr<const TextLayout> layout_;
    std::string cachedText_;
    TextStyle cachedStyle_;
    glm::vec2 cachedBox_{-1};
    float cachedScale_ = -1;
    bool cached_ = false;
    unsigned generation_ = 0;
};

}  // namespace eng

/*
 * Draws text from glyph quads produced by an installed layout function, shared by all Text
 * components. Measuring and drawing both go through LayoutFor, which keeps the last layout and
 * rebuilds it when the text, style, box, pixel scale or global generation differs. Edits to the
 * public fields therefore need no notification.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

JIFFY_COMPONENT(Text)

void Text::Fields(FieldList<Text>& f) {
    auto base = f.Base<Graphic>();
    Graphic::Fields(base);
    f("text", &Text::text);
    f("font", &Text::font);
    f("fontSize", &Text::fontSize);
    f("lineSpacing", &Text::lineSpacing);
    f("characterSpacing", &Text::characterSpacing);
    f("margins", &Text::margins);
    f.Enum("alignX", &Text::alignX,
           {{"left", TextAlignX::Left}, {"center", TextAlignX::Center}, {"right", TextAlignX::Right}});
    f.Enum("alignY", &Text::alignY,
           {{"top", TextAlignY::Top}, {"middle", TextAlignY::Middle}, {"bottom", TextAlignY::Bottom}});
    f("wrap", &Text::wrap);
    f("literal", &Text::literal);
    f("sprites", &Text::sprites);
}

namespace {

TextLayoutFunction& LayoutFunction() {
    static TextLayoutFunction layout;
    return layout;
}

// Raising this number outdates every Text's cached layout without a list of the components; each
// one notices at its next LayoutFor.
unsigned& Generation() {
    static unsigned generation = 1;
    return generation;
}

// A field added to TextStyle must be compared here as well as copied in Style(), or changing it
// would leave the old layout in use.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.lineSpacing == b.lineSpacing &&
           a.characterSpacing == b.characterSpacing && a.margins == b.margins && a.alignX == b.alignX &&
           a.alignY == b.alignY && a.wrap == b.wrap && a.literal == b.literal && a.color == b.color &&
           a.sprites == b.sprites;
}

}  // namespace

void Text::SetLayoutFunction(TextLayoutFunction layout) {
    LayoutFunction() = std::move(layout);
    InvalidateAllLayouts();
}
void Text::InvalidateAllLayouts() {
    ++Generation();
}
bool Text::HasLayoutFunction() {
    return static_cast<bool>(LayoutFunction());
}

TextStyle Text::Style() const {
    TextStyle s;
    s.font = font;
    s.size = fontSize;
    s.lineSpacing = lineSpacing;
    s.characterSpacing = characterSpacing;
    s.margins = margins;
    s.alignX = alignX;
    s.alignY = alignY;
    s.wrap = wrap;
    s.literal = literal;
    s.sprites = sprites;
    s.color = color;
    return s;
}

// Holds a single layout, so alternating between two boxes or scales rebuilds each time. The
// reference lasts until the next rebuild; copy what must be kept longer.
const TextLayout& Text::LayoutFor(glm::vec2 box, float pixelScale) {
    TextStyle style = Style();
    if (cached_ && generation_ == Generation() && cachedText_ == text && cachedBox_ == box &&
        cachedScale_ == pixelScale && SameStyle(cachedStyle_, style)) {
        return *layout_;
    }
    layout_ = LayoutFunction() ? LayoutFunction()(text, style, box, pixelScale) : nullptr;
    // With no layout function, or a null result, an empty layout stands in, so callers can
    // dereference it and simply draw no quads.
    if (!layout_) layout_ = std::make_shared<const TextLayout>();
    cachedText_ = text;
    cachedStyle_ = style;
    cachedBox_ = box;
    cachedScale_ = pixelScale;
    cached_ = true;
    generation_ = Generation();
    return *layout_;
}

const TextLayout& Text::Layout() {
    RectTransform* rt = Rect();
    // Must come before the matrix is read, since the pixel scale depends on transforms that the
    // layout writes.
    if (rt) rt->ApplyLayoutChain();
    Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    if (!canvas) return LayoutFor(LocalRect().size, 1.0f);
    return LayoutFor(LocalRect().size, PixelScaleOf(rt->CanvasMatrix(), canvas->ScaleFactor()));
}

glm::vec2 Text::PreferredSize() {
    return Layout().preferredSize;
}

void Text::PopulateMesh(UiMeshBuilder& mesh, const UiRect& rect) {
    const TextLayout& layout = LayoutFor(rect.size, mesh.PixelScale());
    for (const GlyphQuad& q : layout.quads) {
        mesh.SetTexture(q.texture);
        glm::vec4 c = glm::vec4(q.color) / 255.0f;
        glm::vec2 lo = rect.min + q.min, hi = rect.min + q.max;
        mesh.AddQuad({{lo.x, hi.y}, {q.uvMin.x, q.uvMax.y}, c}, {{hi.x, hi.y}, {q.uvMax.x, q.uvMax.y}, c},
                     {{lo.x, lo.y}, {q.uvMin.x, q.uvMin.y}, c}, {{hi.x, lo.y}, {q.uvMax.x, q.uvMin.y}, c});
    }
}

}  // namespace eng

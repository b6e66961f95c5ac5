/*
 * Writes a power text, sizes the label to its length and colours it. With a badge the colour goes
 * to the badge and the text turns white; without one the text takes it, and GetColour reads from
 * the same place.
 */
#include "stages/board/PowerLabel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(PowerLabel)

void PowerLabel::Fields(eng::FieldList<PowerLabel>& f) {
    f("text", &PowerLabel::text)("badge", &PowerLabel::badge);
}

void PowerLabel::Awake() {
    if (!badge) badge = Object().GetComponent<eng::Image>();
}

namespace {

// The badge grows with the number: a few canvas units for each character, past a round end.
constexpr float kEndWidth = 56, kCharacterWidth = 30;

// Counts UTF-8 code points, not bytes: continuation bytes (binary 10xxxxxx) are skipped, so a
// three-byte sign widens the label by one character.
int Characters(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void PowerLabel::Set(const std::string& value, glm::vec4 colour) {
    if (auto* rect = Object().GetComponent<eng::RectTransform>()) {
        glm::vec2 size = rect->sizeDelta;
        // Three characters give 56 + 30 x 3 = 146; an empty text leaves 56. The height is kept.
        size.x = kEndWidth + kCharacterWidth * static_cast<float>(Characters(value));
        rect->SetSize(size);
    }
    if (eng::Text* t = text.Get()) {
        t->text = value;
        t->color = badge ? glm::vec4(1) : colour;
    }
    if (eng::Image* b = badge.Get()) b->color = colour;
}

std::string PowerLabel::GetText() const {
    const eng::Text* t = text.Get();
    return t ? t->text : std::string();
}

glm::vec4 PowerLabel::GetColour() const {
    if (const eng::Image* b = badge.Get()) return b->color;
    const eng::Text* t = text.Get();
    return t ? t->color : glm::vec4(0);
}

}  // namespace jiffy

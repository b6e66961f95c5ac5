/*
 * Copies the source label's text and layout onto this object's own Text in LateUpdate, leaving its
 * red, green and blue alone.
 */
#include "ui/framework/TextShadow.h"

#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void TextShadow::Start() {
    if (eng::Text* to = Object().GetComponent<eng::Text>()) alpha_ = to->color.a;
}

void TextShadow::LateUpdate() {
    eng::Text* from = source.Get();
    eng::Text* to = Object().GetComponent<eng::Text>();
    if (!from || !to) return;
    to->text = from->text;
    to->font = from->font;
    to->fontSize = from->fontSize;
    to->lineSpacing = from->lineSpacing;
    to->characterSpacing = from->characterSpacing;
    to->margins = from->margins;
    to->alignX = from->alignX;
    to->alignY = from->alignY;
    to->wrap = from->wrap;
    // Taken once, if Start found no Text, since the next line overwrites it: own 0.5 under source
    // 0.4 stays 0.2 every frame instead of shrinking.
    if (alpha_ < 0) alpha_ = to->color.a;
    to->color.a = alpha_ * from->color.a;  // a label that fades takes its shadow with it
}

JIFFY_COMPONENT(TextShadow)

}  // namespace jiffy

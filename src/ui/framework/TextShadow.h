#pragma once
// A soft drop shadow under a label: the text of its object follows the source text (words, font,
// size, alignment) every frame, in its own colour, so light type stays legible on painted wood.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class Text;
}

namespace jiffy {

class TextShadow : public eng::Component {
public:
    eng::Handle<eng::Text> source;
    static void Fields(eng::FieldList<TextShadow>& f) { f("source", &TextShadow::source); }
    void Start() override;
    void LateUpdate() override;

private:
    float alpha_ = -1;  // the shadow's own alpha, scaled by the source's
};

}  // namespace jiffy

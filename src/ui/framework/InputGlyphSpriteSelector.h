#pragma once
// Keeps the button glyphs written inline in its object's text (a button token of the text table
// becomes <sprite name=ACTION>) those of the device in use: when the device kind changes it points
// the text at that kind's sprite sheet, so the same tag draws the new device's button.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Text;
}

namespace jiffy {

class InputGlyphSpriteSelector : public eng::Component {
public:
    int AppliedKind = 0;

    static void Fields(eng::FieldList<InputGlyphSpriteSelector>&) {}
    void Awake() override;
    void Update() override { Refresh(); }
    void Refresh();

private:
    eng::Handle<eng::Text> text_;
    bool refreshed_ = false;
};

}  // namespace jiffy

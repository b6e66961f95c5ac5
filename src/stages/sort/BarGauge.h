#pragma once
// One unit slot of a sorting-by-units column: a value of 0 to 100 shown as the filled share of its
// rectangle's height (it fills from its pivot), tinted with its colour from the units palette.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Graphic;
class RectTransform;
}  // namespace eng

namespace jiffy {

class BarGauge : public eng::Component {
public:
    static constexpr int kFull = 100;

    eng::Handle<eng::Graphic> graphic;
    eng::Handle<eng::RectTransform> rectangle;
    glm::vec2 fullSize{0};
    int value = 0;
    int colour = 0;

    static void Fields(eng::FieldList<BarGauge>& f);
    void Awake() override;
    void Update() override { Apply(); }

    void Apply();
    void ApplySize();
    void ApplyColour();
    void Clear() {
        value = 0;
        colour = 0;
    }
    glm::vec2 GetFullSize() const { return fullSize; }
    void SetFullSize(glm::vec2 size) { fullSize = size; }
    // The units palette's entry, white outside it.
    static glm::vec4 PaletteColour(int index);
};

}  // namespace jiffy

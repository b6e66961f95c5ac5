#pragma once
// The floating power label of a board piece: one text on the stage canvas, written and coloured by
// its piece, on a badge that takes the same colour.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class PowerLabel : public eng::Component {
public:
    eng::Handle<eng::Text> text;
    eng::Handle<eng::Image> badge;  // tinted with the label's colour: the object's own image unless given

    static void Fields(eng::FieldList<PowerLabel>& f);
    void Awake() override;
    void Set(const std::string& value, glm::vec4 colour);
    std::string GetText() const;
    glm::vec4 GetColour() const;
};

}  // namespace jiffy

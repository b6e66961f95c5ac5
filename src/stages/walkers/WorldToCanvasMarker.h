#pragma once
// The selection marker: an element of its own screen canvas placed over a world point as the main
// camera sees it.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class WorldToCanvasMarker : public eng::Component {
public:
    eng::Handle<eng::GameObject> Display;

    static void Fields(eng::FieldList<WorldToCanvasMarker>& f);
    void SetVisible(bool visible);
    void PlaceOver(glm::vec3 world);
};

}  // namespace jiffy

#pragma once
// Keeps a label of the stage canvas over a point of the course (a pickup's sign), as the main
// camera sees it; it folds away while the point is behind the camera or gone.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class CourseLabelPin : public eng::Component {
public:
    eng::Handle<eng::GameObject> target;
    glm::vec3 offset{0};

    static void Fields(eng::FieldList<CourseLabelPin>& f);
    void LateUpdate() override;
};

}  // namespace jiffy

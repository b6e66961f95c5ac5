#pragma once
// Slides the texture of its object's mesh at a steady speed in scaled time (water running, a belt
// moving), from the offset the mesh starts with plus an extra offset that code or animation may set.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class MeshRenderer;
}

namespace jiffy {

class MaterialScroller : public eng::Component {
public:
    float scrollSpeedX = 0, scrollSpeedY = 0;  // texture units a second
    float extraOffsetX = 0, extraOffsetY = 0;

    static void Fields(eng::FieldList<MaterialScroller>& f);
    void Start() override;
    void Update() override;

    glm::vec2 AccumulatedOffset() const { return accumulated_; }

private:
    eng::Handle<eng::MeshRenderer> renderer_;
    glm::vec2 accumulated_{0};
};

}  // namespace jiffy

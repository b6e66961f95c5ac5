#pragma once
// Lets a sprite grow with its parent by its size, not by its transform: the object's world scale is
// held at its start scale and the sprite's size becomes its start size times the parent's scale, so
// that a framed picture (a badge, a tag) widens without its border and corners stretching.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class SpriteRenderer;
}

namespace jiffy {

class SpriteScaleCompensator : public eng::Component {
public:
    void Start() override;
    void Update() override;
    // Sets the sprite's size from the world and local scales.
    void UpdateSize();

private:
    void KeepWorldScale();

    glm::vec3 startScale_{0};
    glm::vec2 nativeSize_{0};
    eng::Handle<eng::SpriteRenderer> renderer_;
};

}  // namespace jiffy

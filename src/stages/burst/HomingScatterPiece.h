#pragma once
// A piece of the burst stage that flies at its speed straight towards the spawner, every frame.
#include <glm/glm.hpp>

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class Rigidbody;
}

namespace jiffy {

class HomingScatterPiece : public AnimatedActor {
public:
    eng::Handle<eng::Rigidbody> Body;
    glm::vec3 Unused{0};
    float Speed = 4.0f;

    static void Fields(eng::FieldList<HomingScatterPiece>& f);
    void Start() override;
    void Update() override;
    void Home();
};

}  // namespace jiffy

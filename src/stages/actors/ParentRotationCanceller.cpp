/*
 * Start keeps the object's own local angles, and LateUpdate subtracts the parent's current ones
 * from them each frame; without a parent the rotation is left alone.
 */
#include "stages/actors/ParentRotationCanceller.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace jiffy {

JIFFY_COMPONENT(ParentRotationCanceller)

float ParentRotationCanceller::Wrap360(float degrees) {
    // The remainder keeps the sign of the input, so -30 stays -30 and needs a full turn added to
    // become 330, while 370 gives 10 directly.
    const float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

namespace {
glm::vec3 Wrapped(const glm::vec3& e) {
    return {ParentRotationCanceller::Wrap360(e.x), ParentRotationCanceller::Wrap360(e.y),
            ParentRotationCanceller::Wrap360(e.z)};
}
}  // namespace

void ParentRotationCanceller::Start() {
    startEuler_ = Wrapped(GetTransform().LocalEuler());
}

void ParentRotationCanceller::LateUpdate() {
    eng::Transform& t = GetTransform();
    const eng::Transform* parent = t.Parent();
    if (!parent) return;
    // The difference may be negative: a start of 10 with a parent at 350 gives -340, the same turn
    // as 20.
    t.SetLocalEuler(startEuler_ - Wrapped(parent->LocalEuler()));
}

}  // namespace jiffy

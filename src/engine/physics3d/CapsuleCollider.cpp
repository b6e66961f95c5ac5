/*
 * Builds a Bullet capsule along the chosen local axis from radius, height and scale, and lists the
 * fields that shape depends on.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace eng {

void CapsuleCollider::Fields(FieldList<CapsuleCollider>& f) {
    auto base = f.Base<Collider>();
    Collider::Fields(base);
    f("radius", &CapsuleCollider::radius)("height", &CapsuleCollider::height);
    f.Enum("direction", &CapsuleCollider::direction,
           {{"x", CapsuleAxis::X}, {"y", CapsuleAxis::Y}, {"z", CapsuleAxis::Z}});
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& scale) const {
    glm::vec3 s = glm::abs(scale);
    // Relies on CapsuleAxis counting X, Y, Z as 0, 1, 2, the order of the vector's components.
    const int axis = static_cast<int>(direction);
    float along = s[axis];
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(0.001f, std::abs(radius) * across);
    // Bullet's height runs between the centres of the two caps, so both radii come off. Radius
    // 0.5, height 2 and scale (2, 3, 1) along y give r = 1 and straight = 6 - 2 = 4.
    float straight = std::max(0.0f, std::abs(height) * along - 2 * r);
    switch (direction) {
        case CapsuleAxis::X:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case CapsuleAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        default:
            return std::make_unique<btCapsuleShape>(r, straight);
    }
}

void CapsuleCollider::Describe(std::vector<float>& out) const {
    out.insert(out.end(), {radius, height, static_cast<float>(direction)});
}

JIFFY_COMPONENT(CapsuleCollider)

}  // namespace eng

/*
 * Supplies the sphere's field list, its Bullet shape and the value that describes it to the
 * collider base.
 */
#include "engine/physics3d/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace eng {

void SphereCollider::Fields(FieldList<SphereCollider>& f) {
    auto base = f.Base<Collider>();
    Collider::Fields(base);
    f("radius", &SphereCollider::radius);
}

// Takes absolute values, so mirrored scales work: radius 0.5 at scale (1, -3, 2) gives 1.5. The
// 0.001 floor keeps a zero radius or scale from making an empty sphere.
std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) const {
    glm::vec3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(std::max(0.001f, std::abs(radius) * std::max({s.x, s.y, s.z})));
}

void SphereCollider::Describe(std::vector<float>& out) const {
    out.push_back(radius);
}

JIFFY_COMPONENT(SphereCollider)

}  // namespace eng

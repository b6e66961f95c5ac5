/*
 * Turns the box's size and scale into a Bullet box shape and lists the numbers that shape depends
 * on.
 */
#include "engine/physics3d/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace eng {

void BoxCollider::Fields(FieldList<BoxCollider>& f) {
    auto base = f.Base<Collider>();
    Collider::Fields(base);
    f("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) const {
    // Bullet takes half extents. Size (2, 1, 0) at scale 1 gives (1, 0.5, 0.005), and the margin
    // below becomes 0.0025.
    glm::vec3 h = glm::max(glm::abs(size * scale) * 0.5f, glm::vec3(0.005f));
    auto box = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
    // The margin lies inside the box; a thin box needs a thin margin.
    box->setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
    return box;
}

void BoxCollider::Describe(std::vector<float>& out) const {
    out.insert(out.end(), {size.x, size.y, size.z});
}

JIFFY_COMPONENT(BoxCollider)

}  // namespace eng

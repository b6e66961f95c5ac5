/*
 * Describes a capsule collider as a segment with a radius, worked out from its overall size and
 * direction, and lists its fields after those of the base.
 */
#include "engine/physics2d/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace eng {

void CapsuleCollider2D::Fields(FieldList<CapsuleCollider2D>& f) {
    auto base = f.Base<Collider2D>();
    Collider2D::Fields(base);
    f("size", &CapsuleCollider2D::size);
    f.Enum("direction", &CapsuleCollider2D::direction,
           {{"vertical", CapsuleDirection2D::Vertical}, {"horizontal", CapsuleDirection2D::Horizontal}});
}

void CapsuleCollider2D::Describe(std::vector<LocalShape2D>& out) const {
    glm::vec2 s = glm::abs(size);
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    float across = vertical ? s.x : s.y;
    float along = vertical ? s.y : s.x;
    float radius = across * 0.5f;
    // A capsule shorter than it is wide is a circle.
    float reach = std::max(0.0f, along * 0.5f - radius);
    glm::vec2 axis = vertical ? glm::vec2(0, 1) : glm::vec2(1, 0);
    LocalShape2D shape;
    shape.kind = LocalShape2D::Kind::Capsule;
    // The points are the centres of the round ends, not the tips. A vertical size of (0.5, 1)
    // gives radius 0.25 and reach 0.25, so the tips lie 0.5 from the offset.
    shape.points = {offset - axis * reach, offset + axis * reach};
    shape.radius = radius;
    out.push_back(std::move(shape));
}

JIFFY_COMPONENT(CapsuleCollider2D)

}  // namespace eng

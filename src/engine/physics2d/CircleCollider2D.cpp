/*
 * Describes a circle collider as one centre point with a radius, and lists that radius after the
 * base fields.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace eng {

void CircleCollider2D::Fields(FieldList<CircleCollider2D>& f) {
    auto base = f.Base<Collider2D>();
    Collider2D::Fields(base);
    f("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::Describe(std::vector<LocalShape2D>& out) const {
    LocalShape2D s;
    s.kind = LocalShape2D::Kind::Circle;
    s.points = {offset};
    // A negative radius counts as its magnitude: -2 gives 2.
    s.radius = glm::abs(radius);
    out.push_back(std::move(s));
}

JIFFY_COMPONENT(CircleCollider2D)

}  // namespace eng

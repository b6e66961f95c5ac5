/*
 * Describes a box collider to the shared collider code as a four-point polygon in local space, and
 * lists its size after the base fields.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/scene/ComponentRegistry.h"

namespace eng {

void BoxCollider2D::Fields(FieldList<BoxCollider2D>& f) {
    auto base = f.Base<Collider2D>();
    Collider2D::Fields(base);
    f("size", &BoxCollider2D::size);
}

void BoxCollider2D::Describe(std::vector<LocalShape2D>& out) const {
    // A negative size gives the same box, with its corners still counter-clockwise.
    glm::vec2 h = glm::abs(size) * 0.5f;
    LocalShape2D s;
    s.kind = LocalShape2D::Kind::Polygon;
    s.points = {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y), offset + glm::vec2(h.x, h.y),
                offset + glm::vec2(-h.x, h.y)};
    out.push_back(std::move(s));
}

JIFFY_COMPONENT(BoxCollider2D)

}  // namespace eng

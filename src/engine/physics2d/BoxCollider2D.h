#pragma once
// A rectangle of `size` around `offset`, turned, scaled and mirrored with its transform.
#include "engine/physics2d/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1, 1};
    static void Fields(FieldList<BoxCollider2D>& f);

protected:
    void Describe(std::vector<LocalShape2D>& out) const override;
    std::array<float, 4> ShapeFields() const override { return {size.x, size.y, 0, 0}; }
};

}  // namespace eng

#pragma once
// A rounded rectangle of `size` around `offset`: the ends along `direction` are half circles, so a
// vertical capsule of size (w, h) is a stadium of radius w/2 and overall height h.
#include "engine/physics2d/Collider2D.h"

namespace eng {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    glm::vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    static void Fields(FieldList<CapsuleCollider2D>& f);

protected:
    void Describe(std::vector<LocalShape2D>& out) const override;
    std::array<float, 4> ShapeFields() const override {
        return {size.x, size.y, static_cast<float>(direction), 0};
    }
};

}  // namespace eng

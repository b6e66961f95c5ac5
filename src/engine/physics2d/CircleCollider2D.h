#pragma once
// A circle of `radius` around `offset`; the radius grows with the larger of the transform's scales.
#include "engine/physics2d/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    static void Fields(FieldList<CircleCollider2D>& f);

protected:
    void Describe(std::vector<LocalShape2D>& out) const override;
    std::array<float, 4> ShapeFields() const override { return {radius, 0, 0, 0}; }
};

}  // namespace eng

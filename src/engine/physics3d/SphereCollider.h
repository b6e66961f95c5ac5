#pragma once
// A sphere of `radius` around `center`; the radius grows with the largest of the transform's scales.
#include "engine/physics3d/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    static void Fields(FieldList<SphereCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    void Describe(std::vector<float>& out) const override;
    std::array<float, 4> ShapeFields() const override { return {radius, 0, 0, 0}; }
};

}  // namespace eng

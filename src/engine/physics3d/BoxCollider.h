#pragma once
// A box of `size` around `center`, turned and scaled with its transform.
#include "engine/physics3d/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1};
    static void Fields(FieldList<BoxCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    void Describe(std::vector<float>& out) const override;
    std::array<float, 4> ShapeFields() const override { return {size.x, size.y, size.z, 0}; }
};

}  // namespace eng

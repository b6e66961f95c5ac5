#pragma once
// A capsule around `center` along one local axis: `height` from end to end (ends included), `radius`
// across. A capsule shorter than twice its radius is a sphere.
#include "engine/physics3d/Collider.h"

namespace eng {

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis direction = CapsuleAxis::Y;
    static void Fields(FieldList<CapsuleCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    void Describe(std::vector<float>& out) const override;
    std::array<float, 4> ShapeFields() const override {
        return {radius, height, static_cast<float>(direction), 0};
    }
};

}  // namespace eng

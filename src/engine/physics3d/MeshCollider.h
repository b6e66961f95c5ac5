#pragma once
// A fixed surface of triangles (three indices each into `vertices`), in the object's local space.
// It never becomes part of a body: it stays where its transform puts it, like a static collider.
#include "engine/physics3d/Collider.h"

namespace eng {

class MeshCollider : public Collider {
public:
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    static void Fields(FieldList<MeshCollider>& f);
    MeshCollider();
    ~MeshCollider() override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    void Describe(std::vector<float>& out) const override;
    std::array<float, 4> ShapeFields() const override;
    bool CanJoinBody() const override { return false; }

private:
    mutable std::unique_ptr<btTriangleMesh> mesh_;  // what the shape reads its triangles from
};

}  // namespace eng

/*
 * Builds a static triangle surface for Bullet from the vertex and index lists, with the scale
 * worked into the vertices, and boils both lists down to numbers by which a change is noticed.
 */
#include "engine/physics3d/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace eng {

void MeshCollider::Fields(FieldList<MeshCollider>& f) {
    auto base = f.Base<Collider>();
    Collider::Fields(base);
    f("vertices", &MeshCollider::vertices)("indices", &MeshCollider::indices);
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const glm::vec3& scale) const {
    auto mesh = std::make_unique<btTriangleMesh>();
    const int count = static_cast<int>(vertices.size());
    // One or two indices left over at the end are ignored: seven indices make two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            Log::Error("mesh collider of '{}': triangle {} names a vertex that does not exist",
                       Object().Name(), i / 3);
            continue;
        }
        auto at = [&](int k) {
            glm::vec3 v = vertices[k] * scale;
            return btVector3(v.x, v.y, v.z);
        };
        mesh->addTriangle(at(a), at(b), at(c));
    }
    if (mesh->getNumTriangles() == 0) {
        // An empty mesh would give the broadphase nothing to hold; stand in a point-sized sphere.
        mesh_.reset();
        return std::make_unique<btSphereShape>(0.001f);
    }
    // The shape reads its triangles from the mesh without owning it, so mesh_ must live as long as
    // the shape. Replacing mesh_ frees the previous mesh; SyncCollider has dropped the previous
    // shape by then.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    mesh_ = std::move(mesh);
    return shape;
}

std::array<float, 4> MeshCollider::ShapeFields() const {
    float sum = 0;
    for (const auto& v : vertices) sum += v.x + 3 * v.y + 7 * v.z;
    long weighted = 0;
    // The weight depends on the position, so order counts: indices 0, 1, 2 give 0 + 2 + 6 = 8,
    // while 0, 2, 1 give 0 + 4 + 3 = 7.
    for (size_t i = 0; i < indices.size(); ++i) weighted += static_cast<long>(i % 7 + 1) * indices[i];
    return {static_cast<float>(vertices.size()), static_cast<float>(indices.size()), sum,
            static_cast<float>(weighted)};
}

void MeshCollider::Describe(std::vector<float>& out) const {
    for (const auto& v : vertices) out.insert(out.end(), {v.x, v.y, v.z});
    for (int i : indices) out.push_back(static_cast<float>(i));
}

JIFFY_COMPONENT(MeshCollider)

}  // namespace eng

#pragma once
// Base of the 3D colliders. A collider that is not a trigger belongs to the nearest Rigidbody on its
// object or above it and becomes part of that body's shape; with none it is static. It follows its
// transform (moved by code or animation), and changes to its fields (size, centre, trigger,
// material, enabled) take effect at the next step or query.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>
#include <vector>

#include "engine/physics3d/PhysicMaterial.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class btCollisionObject;
class btCollisionShape;
class btTriangleMesh;

namespace eng {

class Physics3D;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0};
    PhysicMaterial material;

    static void Fields(FieldList<Collider>& f);

    // The body this collider moves with, or null.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Collider() override;

protected:
    Collider();  // out of line: the members own engine types this header only names

    // The shape at the given scale, centred on the collider's origin (its `center` is placed for it),
    // and the numbers it was made from, to notice changes.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const = 0;
    virtual void Describe(std::vector<float>& out) const = 0;
    // Up to four numbers that change whenever the shape's own fields do (a cheap first test).
    virtual std::array<float, 4> ShapeFields() const = 0;
    // Mesh colliders stay apart from bodies.
    virtual bool CanJoinBody() const { return true; }

private:
    friend class Physics3D;

    Physics3D* system_ = nullptr;
    unsigned id_ = 0;
    std::unique_ptr<btCollisionShape> shape_;
    btCollisionObject* object_ = nullptr;  // own object when static or a trigger
    Rigidbody* attached_ = nullptr;        // the body it is part of, or follows as a trigger
    int layer_ = 0;
    std::vector<float> built_;
    Rigidbody* bodyInParent_ = nullptr;  // the nearest body at or above it, found at tree version bodyTree_
    unsigned long long bodyTree_ = ~0ull;
    glm::vec3 childOrigin_{0};  // where the shape sits in its body's frame, when part of a body
    glm::quat childRotation_{1, 0, 0, 0};
    // What the last sync saw; when all of it still holds, the collider is left alone.
    struct Seen {
        bool valid = false;
        unsigned topology = 0, version = 0, bodyVersion = 0;
        Handle<Rigidbody> body;  // a handle: the body may be destroyed meanwhile
        int layer = 0;
        std::array<float, 10> fields{};
        bool operator==(const Seen&) const = default;
    } seen_;
};

}  // namespace eng

#pragma once
// A 3D physics body on the object's transform; the colliders of the object and of its children that
// are not triggers make up its shape. Forces, impulses and velocity changes wait for the next step;
// velocity is read and written at once. A kinematic body follows its transform and pushes others.
// The solver pairs a body by the layer of the body's own object; queries use each collider's layer.
#include <glm/glm.hpp>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class btCompoundShape;
class btRigidBody;

namespace eng {

class Collider;
class Physics3D;

enum class ForceMode {
    Force,           // mass times acceleration, spread over the step
    Acceleration,    // ignores mass, spread over the step
    Impulse,         // mass times velocity change, at once
    VelocityChange,  // ignores mass, at once
};

// Axes a body may not move along or turn about, in world space; combine with |.
namespace freeze {
constexpr unsigned kNone = 0;
constexpr unsigned kPositionX = 1u << 1;
constexpr unsigned kPositionY = 1u << 2;
constexpr unsigned kPositionZ = 1u << 3;
constexpr unsigned kRotationX = 1u << 4;
constexpr unsigned kRotationY = 1u << 5;
constexpr unsigned kRotationZ = 1u << 6;
constexpr unsigned kPosition = kPositionX | kPositionY | kPositionZ;
constexpr unsigned kRotation = kRotationX | kRotationY | kRotationZ;
constexpr unsigned kAll = kPosition | kRotation;
}  // namespace freeze

class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;  // velocity shrinks by 1 / (1 + drag * dt) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    unsigned constraints = freeze::kNone;

    static void Fields(FieldList<Rigidbody>& f);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    glm::vec3 Position() const;
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Rigidbody() override;

private:
    friend class Physics3D;

    Physics3D* system_ = nullptr;
    unsigned id_ = 0;
    btRigidBody* body_ = nullptr;
    btCompoundShape* compound_ = nullptr;
    std::vector<Collider*> children_;  // in the compound's order
    bool shapeDirty_ = true;
    unsigned syncedVersion_ = 0;
    glm::vec3 velocity_{0};  // kept while there is no body
    glm::vec3 angularVelocity_{0};
    glm::vec3 pendingForce_{0};         // newtons
    glm::vec3 pendingAcceleration_{0};  // metres per second squared
    glm::vec3 pendingImpulse_{0};
    glm::vec3 pendingVelocityChange_{0};
    // What the body was last given, to notice changes written straight into the fields.
    bool shownKinematic_ = false;
    float shownMass_ = -1;
    unsigned shownConstraints_ = ~0u;
    int layer_ = 0;
};

}  // namespace eng

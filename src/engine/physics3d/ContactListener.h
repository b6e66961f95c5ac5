#pragma once
// What a component implements to hear about the contacts of the 3D colliders on its object (and, for
// a body, of the colliders attached to it). Messages arrive after each step: Enter once when a pair
// starts touching, Stay on every later step while it still touches (also at rest), Exit on the step
// after it stops. Collision messages need a dynamic body in the pair; trigger messages come for every
// overlap that involves a trigger, with or without bodies.
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0};
    glm::vec3 normal{0};   // points from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
};

// One contact seen from one side: `self` is the listener's collider, `other` the one it touches.
struct Collision {
    Collider* self = nullptr;
    Collider* other = nullptr;
    Rigidbody* selfBody = nullptr;       // null for a collider with no body
    Rigidbody* otherBody = nullptr;      // null for a collider with no body
    std::vector<ContactPoint> contacts;  // empty in Exit
    glm::vec3 relativeVelocity{0};       // velocity of this side minus that of the other

    GameObject& OtherObject() const;
    const std::string& OtherName() const;
};

class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
};

}  // namespace eng

#pragma once
// What a component implements to hear about the contacts of the 2D colliders on its object (and,
// for a body, of the colliders attached to it). Messages arrive after each physics step: Enter once
// when a pair starts touching, Stay on every later step while it still touches (also at rest), Exit
// on the step after it stops. Collision messages need at least one dynamic body in the pair; trigger
// messages come for every overlap that involves a trigger, also with no body at all.
//
//   struct Spikes : eng::Component, eng::ContactListener2D {
//       void OnCollisionEnter2D(const eng::Collision2D& c) override { if (c.OtherName() == "Walker") ... }
//   };
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    glm::vec2 point{0};
    glm::vec2 normal{0};   // points from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
};

// One contact seen from one side: `self` is the listener's collider, `other` the one it touches.
struct Collision2D {
    Collider2D* self = nullptr;
    Collider2D* other = nullptr;
    Rigidbody2D* selfBody = nullptr;       // null for a collider with no body
    Rigidbody2D* otherBody = nullptr;      // null for a collider with no body
    std::vector<ContactPoint2D> contacts;  // empty in Exit
    glm::vec2 relativeVelocity{0};         // velocity of this side minus that of the other

    GameObject& OtherObject() const;
    const std::string& OtherName() const;
};

class ContactListener2D {
public:
    virtual ~ContactListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
};

}  // namespace eng

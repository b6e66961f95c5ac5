#pragma once
// A 2D physics body on the object's transform (x, y and the turn about z). The colliders of the
// object and of its children move with it. Forces and impulses wait for the next step; velocity is
// read and written at once.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

class b2Body;

namespace eng {

class Physics2D;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    BodyType2D bodyType = BodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool simulated = true;  // false: the body and its colliders take no part in physics

    static void Fields(FieldList<Rigidbody2D>& f);

    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    glm::vec2 Position() const;
    // Added before the next step; forces last for that one step.
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    float Speed() const { return glm::length(Velocity()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Rigidbody2D() override;

private:
    friend class Physics2D;

    Physics2D* system_ = nullptr;
    unsigned id_ = 0;
    b2Body* body_ = nullptr;
    unsigned syncedVersion_ = 0;  // transform version the body last matched
    float frameAngle_ = 0;        // radians; the turn about z the body last matched
    bool massDirty_ = true;
    glm::vec2 velocity_{0};  // kept while there is no body
    float angularVelocity_ = 0;
    glm::vec2 pendingForce_{0};
    glm::vec2 pendingImpulse_{0};
    // Settings the body was last given, to notice changes written straight into the fields.
    BodyType2D shownType_ = BodyType2D::Dynamic;
    float shownMass_ = -1, shownGravity_ = -1, shownDrag_ = -1, shownAngularDrag_ = -1;
    bool shownFreezeRotation_ = false;
};

}  // namespace eng

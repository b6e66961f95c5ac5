/*
 * Keeps a 2D body's settings and motion on the component and talks to its Box2D body whenever one
 * exists. Enabling hands the component to the world's Physics2D; disabling, destroying and the
 * destructor take it out again through system_. Velocity calls fall back on stored copies while
 * body_ is null, and forces only gather here until they are taken for a step.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/physics2d/Physics2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Rigidbody2D::Fields(FieldList<Rigidbody2D>& f) {
    f.Enum("bodyType", &Rigidbody2D::bodyType,
           {{"dynamic", BodyType2D::Dynamic},
            {"kinematic", BodyType2D::Kinematic},
            {"static", BodyType2D::Static}});
    f("mass", &Rigidbody2D::mass)("gravityScale", &Rigidbody2D::gravityScale)("linearDrag",
                                                                              &Rigidbody2D::linearDrag);
    f("angularDrag", &Rigidbody2D::angularDrag)("freezeRotation", &Rigidbody2D::freezeRotation);
    f("freezePositionX", &Rigidbody2D::freezePositionX)("freezePositionY", &Rigidbody2D::freezePositionY);
    f("simulated", &Rigidbody2D::simulated);
}

glm::vec2 Rigidbody2D::Velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

// The copy is written even when there is a body, so a velocity set before the body exists is what
// Velocity returns meanwhile.
void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? glm::degrees(body_->GetAngularVelocity()) : angularVelocity_;
}

// Box2D works in radians per second: 180 here reaches the body as about 3.14, and AngularVelocity
// turns it back.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::Position() const {
    if (body_) {
        b2Vec2 p = body_->GetPosition();
        return {p.x, p.y};
    }
    return glm::vec2(GetTransform().Position());
}

// Calls add up: forces (1, 0) and (0, 2) leave (1, 2) pending. Force and impulse have separate
// sums.
void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Force) {
        pendingForce_ += force;
    } else {
        pendingImpulse_ += force;
    }
}

void Rigidbody2D::OnEnable() {
    if (Physics2D* p = Physics2D::Of(GetWorld())) p->Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (system_) system_->Remove(*this);
}

void Rigidbody2D::OnDestroy() {
    if (system_) system_->Remove(*this);
}

Rigidbody2D::~Rigidbody2D() {
    if (system_) system_->Remove(*this);
}

JIFFY_COMPONENT(Rigidbody2D)

}  // namespace eng

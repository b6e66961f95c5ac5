/*
 * Implements the component side of a 3D body: reading its fields, getting and setting its motion,
 * and joining or leaving the physics world. Motion calls go to the Bullet body while one exists
 * and fall back on the component's own copy otherwise. Forces are only summed here, one sum per
 * mode, for the physics world to pick up. Enabling registers the component, and disabling,
 * destroying or deleting it takes it out again through system_.
 */
#include "engine/physics3d/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <string>
#include <utility>

#include "engine/physics3d/Physics3D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

const std::pair<const char*, unsigned> kFreezeNames[] = {
    {"positionX", freeze::kPositionX}, {"positionY", freeze::kPositionY}, {"positionZ", freeze::kPositionZ},
    {"rotationX", freeze::kRotationX}, {"rotationY", freeze::kRotationY}, {"rotationZ", freeze::kRotationZ},
    {"position", freeze::kPosition},   {"rotation", freeze::kRotation},   {"all", freeze::kAll},
};

// Builds the whole mask before touching the body, so a bad entry leaves the old constraints as
// they were. The list replaces earlier flags: an empty one frees every axis. Names are OR-ed
// together, so repeats do no harm; ["positionX", "rotation"] gives 2 | 112 = 114.
bool ReadConstraints(Rigidbody& rb, const Json& j, FieldContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected a list of frozen axes"), false;
    unsigned flags = 0;
    for (const Json& name : j) {
        bool known = false;
        for (const auto& [n, bit] : kFreezeNames) {
            // An entry that is not a string matches no name and ends in the same error as an
            // unknown one.
            if (name.is_string() && name.get<std::string>() == n) {
                flags |= bit;
                known = true;
            }
        }
        if (!known) {
            ctx.Fail(
                "expected one of: positionX, positionY, positionZ, rotationX, rotationY, rotationZ, "
                "position, "
                "rotation, all");
            return false;
        }
    }
    rb.constraints = flags;
    return true;
}

glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace

void Rigidbody::Fields(FieldList<Rigidbody>& f) {
    f("mass", &Rigidbody::mass)("drag", &Rigidbody::drag)("angularDrag", &Rigidbody::angularDrag);
    f("useGravity", &Rigidbody::useGravity)("isKinematic", &Rigidbody::isKinematic);
    f.Custom("constraints", ReadConstraints,
             [](const Rigidbody& from, Rigidbody& to) { to.constraints = from.constraints; });
}

glm::vec3 Rigidbody::Velocity() const {
    return body_ ? ToGlm(body_->getLinearVelocity()) : velocity_;
}

// The copy is stored even when a body exists, but Velocity() then reads the body, whose value the
// solver goes on changing.
void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    if (body_) body_->setLinearVelocity({velocity.x, velocity.y, velocity.z});
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return body_ ? ToGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (body_) body_->setAngularVelocity({radiansPerSecond.x, radiansPerSecond.y, radiansPerSecond.z});
}

// Between steps this can differ from the scene transform, since a living body answers with its
// own.
glm::vec3 Rigidbody::Position() const {
    return body_ ? ToGlm(body_->getWorldTransform().getOrigin()) : GetTransform().Position();
}

// The modes are kept apart because mass and step length enter each of them differently. Two Force
// calls of 10 add up to 20.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingImpulse_ += force;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

// In a world without 3D physics the component stays unregistered and works on its stored values.
void Rigidbody::OnEnable() {
    if (Physics3D* p = Physics3D::Of(GetWorld())) p->Add(*this);
}

void Rigidbody::OnDisable() {
    if (system_) system_->Remove(*this);
}

void Rigidbody::OnDestroy() {
    if (system_) system_->Remove(*this);
}

Rigidbody::~Rigidbody() {
    if (system_) system_->Remove(*this);
}

JIFFY_COMPONENT(Rigidbody)

}  // namespace eng

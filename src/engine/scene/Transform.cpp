/*
 * Keeps an object's local placement and works out its world placement through the chain of
 * parents. The setters write local values and call Invalidate, which marks the subtree;
 * LocalToWorld rebuilds the matrix on demand, ancestors first. World positions and rotations are
 * converted into the parent's space and stored through the local setters. Parent and children are
 * read from the owning GameObject.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/GameObject.h"

namespace eng {

Transform* Transform::Parent() const {
    GameObject* p = owner_->Parent();
    return p ? &p->GetTransform() : nullptr;
}

// LocalToWorld cleans the ancestors before the transform itself, so below a dirty one everything
// is dirty already and the walk can stop.
void Transform::Invalidate() {
    if (dirty_) {
        ++version_;
        return;
    }
    dirty_ = true;
    ++version_;
    for (const auto& child : owner_->Children()) child->GetTransform().Invalidate();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    position_ = p;
    Invalidate();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    rotation_ = glm::normalize(q);
    Invalidate();
}
void Transform::SetLocalEuler(const glm::vec3& degrees) {
    // Applied as z, then x, then y, so that yaw is outermost.
    glm::vec3 r = glm::radians(degrees);
    SetLocalRotation(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                     glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}
glm::vec3 Transform::LocalEuler() const {
    // The inverse of SetLocalEuler: R = Ry * Rx * Rz, read back from the matrix (m[column][row]).
    glm::mat3 m = glm::mat3_cast(rotation_);
    // Rounding can take the sine slightly past 1, where asin gives NaN.
    float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about one axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // At pitch 90 the matrix holds only yaw minus roll: (90, 30, 10) is read back as (90, 20,
        // 0).
        z = 0;
    }
    return glm::degrees(glm::vec3(x, y, z));
}
void Transform::SetLocalScale(const glm::vec3& s) {
    scale_ = s;
    Invalidate();
}
void Transform::SetLocal(const glm::vec3& p, const glm::quat& q, const glm::vec3& s) {
    position_ = p;
    rotation_ = glm::normalize(q);
    scale_ = s;
    Invalidate();
}

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1), position_) * glm::toMat4(rotation_) *
                          glm::scale(glm::mat4(1), scale_);
        Transform* parent = Parent();
        world_ = parent ? parent->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::quat Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * rotation_ : rotation_;
}

// Multiplied axis by axis; rotations between the levels do not enter into it.
glm::vec3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? parent->LossyScale() * scale_ : scale_;
}

void Transform::SetPosition(const glm::vec3& world) {
    Transform* parent = Parent();
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target closer than 1e-6 gives no direction to normalize, so the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" finds the same as "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : at->owner_->Children()) {
            if (child->Name() == part) {
                next = &child->GetTransform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

int Transform::ChildCount() const {
    return static_cast<int>(owner_->Children().size());
}
Transform* Transform::Child(int index) const {
    return &owner_->Children()[index]->GetTransform();
}

// Rebuilding first clears the dirty flag, so the next change above reaches this transform and
// bumps its version; left dirty under a dirty parent, it would not be reached by Invalidate.
unsigned Transform::Version() const {
    LocalToWorld();
    return version_;
}

}  // namespace eng

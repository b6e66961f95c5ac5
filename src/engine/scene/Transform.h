#pragma once
// Position, rotation and (signed) scale of one object relative to its parent, with the world matrix
// worked out lazily and invalidated down the tree.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* Owner() const { return owner_; }
    Transform* Parent() const;

    const glm::vec3& LocalPosition() const { return position_; }
    const glm::quat& LocalRotation() const { return rotation_; }
    const glm::vec3& LocalScale() const { return scale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalEuler(const glm::vec3& degrees);
    glm::vec3 LocalEuler() const;
    void SetLocalScale(const glm::vec3& s);
    void SetLocal(const glm::vec3& p, const glm::quat& q, const glm::vec3& s);

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }

    glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);

    glm::vec3 TransformPoint(const glm::vec3& p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }
    glm::vec3 TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const {
        return glm::vec3(WorldToLocal() * glm::vec4(p, 1));
    }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    // Path of child names below this transform, "a/b/c"; empty yields this transform.
    Transform* Find(std::string_view path) const;
    int ChildCount() const;
    Transform* Child(int index) const;

    // Bumped whenever this transform or an ancestor changes; renderers and colliders compare it.
    unsigned Version() const;

    void Invalidate();

private:
    GameObject* owner_;
    glm::vec3 position_{0};
    glm::quat rotation_{1, 0, 0, 0};
    glm::vec3 scale_{1};
    mutable glm::mat4 world_{1};
    mutable bool dirty_ = true;
    mutable unsigned version_ = 1;
};

}  // namespace eng

#pragma once
// What the two lead walkers share: the 2D body on the actor's own object (its yaw is 0 facing -x or
// 180 facing +x, which mirrors colliders and probes), the model turned separately as the animated
// object, the floor probe, and the capsule that lies down as the character dies.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class CapsuleCollider2D;
class Rigidbody2D;
struct Collision2D;
}  // namespace eng

namespace jiffy {

class TargetSelectStageBuilder;

class WalkerCharacterBase : public AnimatedActor {
public:
    static constexpr float kFloorProbeDistance = 0.1f;
    static constexpr float kTurnRate = 4.0f;

    float StateTimer = 0;
    eng::Handle<eng::Rigidbody2D> Body;
    eng::Handle<eng::CapsuleCollider2D> Capsule;
    glm::vec2 RestOffset{0};
    glm::vec2 RestSize{0};
    glm::vec3 CatchPoint{0};
    glm::quat CatchRotation{1, 0, 0, 0};
    int FacingValue = 0;

    void CacheCollider();
    bool ProbeFloor(std::string& name);
    bool IsGrounded();
    void SetFacing(float direction);
    void FaceToward(glm::vec3 point);
    void TurnVisual(glm::vec3 point);
    glm::quat VisualRotationToward(glm::vec3 point) const;
    float DirectionSign(glm::vec3 point) const;
    glm::vec2 Position2D() const;
    float HalfWidth() const;
    void ReshapeCollider();

    static TargetSelectStageBuilder* GetBuilder();

    // Shared by every walker: the floor probe of an object's own capsule, and the two yaws.
    static bool ProbeFloorOf(const eng::Component& self, float halfWidth, std::string& name);
    // The sound and effect of a deadly hazard's contact with an object's walker, if that hazard has any.
    static void PlayHazardEffect(eng::Component& self, const eng::Collision2D& collision);
    static bool IsYaw180(const glm::quat& q);
    static glm::quat Yaw(float degrees);
};

}  // namespace jiffy

/*
 * Gives the lead walkers their ground test, facing and dying capsule. CacheCollider runs first: it
 * finds the body and capsule and records the rest shape that ReshapeCollider later blends from.
 * Facing has two parts: the root snaps between yaw 0 and 180, while the model is eased towards yaw
 * 90 or -90 over several frames. The static helpers need no lead walker and take the component
 * they work on.
 */
#include "stages/walkers/WalkerCharacterBase.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameManager.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"
#include "stages/walkers/TargetSelectStageBuilder.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

glm::quat WalkerCharacterBase::Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// q and -q are the same rotation, so the dot product is compared by size. The limit allows about
// 0.16 degrees of error.
bool WalkerCharacterBase::IsYaw180(const glm::quat& q) {
    return std::abs(glm::dot(q, Yaw(180))) > 0.999999f || std::abs(glm::dot(q, Yaw(-180))) > 0.999999f;
}

// A hazard name with no branch here, such as kHazardNameC, gives neither sound nor effect.
void WalkerCharacterBase::PlayHazardEffect(eng::Component& self, const eng::Collision2D& collision) {
    eng::GameObject& other = collision.OtherObject();
    const std::string& name = other.Name();
    if (name == walkers::kHazardNameB) {
        // The sound is not restarted while it plays, so many grains landing together sound once;
        // the effect still spawns for each call.
        GameManager::PlaySfxIfNotPlaying(walkers::kHazardSoundB);
        StageEffects::SpawnAt(walkers::kHazardEffectB, other.GetTransform().Position());
    } else if (name == walkers::kHazardNameA) {
        // A collision may carry no contact points; the hazard's own position then stands in.
        const glm::vec3 at = collision.contacts.empty() ? other.GetTransform().Position()
                                                        : glm::vec3(collision.contacts.front().point, 0);
        if (eng::GameObject* e = StageEffects::SpawnAt(walkers::kHazardEffectA, at))
            e->GetTransform().SetRotation(other.GetTransform().LocalRotation());
    } else if (name == walkers::kHazardNameE) {
        GameManager::PlaySfx(walkers::kHazardSoundE);
        StageEffects::Spawn(walkers::kHazardEffectE, &self.Object());
    }
}

// Null without a GameManager, so callers test the result before use.
TargetSelectStageBuilder* WalkerCharacterBase::GetBuilder() {
    return GameManager::Exists() ? GameManager::Instance()->TargetSelectBuilder.Get() : nullptr;
}

// Calls AnimatedActor::Awake itself, so a derived Awake calls this instead. The rest shape must be
// stored before ReshapeCollider first changes the capsule.
void WalkerCharacterBase::CacheCollider() {
    AnimatedActor::Awake();
    Body = Object().GetComponent<eng::Rigidbody2D>();
    Capsule = Object().GetComponent<eng::CapsuleCollider2D>();
    if (eng::CapsuleCollider2D* c = Capsule.Get()) {
        RestOffset = c->offset;
        RestSize = c->size;
    }
    FacingValue = 1;
}

// Sweeps a circle of the given half width 0.1 down. `name` gets the first solid collider that is
// not the object's own, and stays empty when the result is false.
bool WalkerCharacterBase::ProbeFloorOf(const eng::Component& self, float halfWidth, std::string& name) {
    name.clear();
    eng::Physics2D* physics = eng::Physics2D::Of(self.GetWorld());
    if (!physics) return false;
    const glm::vec3 p = self.GetTransform().Position();
    for (const eng::RaycastHit2D& hit :
         physics->CircleCastAll({p.x, p.y}, halfWidth, {0, -1}, kFloorProbeDistance)) {
        if (!hit.collider || &hit.collider->Object() == &self.Object() || hit.collider->isTrigger) continue;
        name = hit.collider->Object().Name();
        return true;
    }
    return false;
}

bool WalkerCharacterBase::ProbeFloor(std::string& name) {
    return ProbeFloorOf(*this, HalfWidth(), name);
}

bool WalkerCharacterBase::IsGrounded() {
    std::string name;
    return ProbeFloor(name);
}

// A direction of 0 counts as left, yaw 0.
void WalkerCharacterBase::SetFacing(float direction) {
    const glm::quat target = direction > 0 ? Yaw(180) : Yaw(0);
    eng::Transform& t = GetTransform();
    const glm::quat current = t.LocalRotation();
    const bool already = direction > 0 ? IsYaw180(current) : std::abs(glm::dot(current, target)) > 0.999999f;
    // Callers may ask for the same side every frame; without this return the model would be turned
    // by 180 degrees each time.
    if (already) return;
    eng::GameObject* model = GetAnimatedObject();
    const glm::quat modelWorld = model ? model->GetTransform().Rotation() : glm::quat(1, 0, 0, 0);
    t.SetLocalRotation(target);
    // The model keeps the way it looked; the turn to the new side is eased by TurnVisual.
    if (model && model != &Object()) model->GetTransform().SetRotation(Yaw(180) * modelWorld);
}

void WalkerCharacterBase::FaceToward(glm::vec3 point) {
    GetTransform().SetLocalRotation(point.x > GetTransform().Position().x ? Yaw(180) : Yaw(0));
}

void WalkerCharacterBase::TurnVisual(glm::vec3 point) {
    eng::GameObject* model = GetAnimatedObject();
    if (!model) return;
    eng::Transform& m = model->GetTransform();
    const float dt = GetWorld().GetTime().deltaTime;
    // Covers a share of the remaining angle: at 60 frames a second 4/60, about 7 percent per
    // frame. The cap keeps a frame longer than 0.25 s from overshooting.
    m.SetRotation(glm::slerp(m.Rotation(), VisualRotationToward(point), std::min(1.0f, dt * kTurnRate)));
}

// The model looks along its +z, so yaw 90 points it at +x and -90 at -x.
glm::quat WalkerCharacterBase::VisualRotationToward(glm::vec3 point) const {
    return point.x > GetTransform().Position().x ? Yaw(90) : Yaw(-90);
}

float WalkerCharacterBase::DirectionSign(glm::vec3 point) const {
    const float d = point.x - GetTransform().Position().x;
    return d > 0 ? 1.0f : d < 0 ? -1.0f : 0.0f;
}

glm::vec2 WalkerCharacterBase::Position2D() const {
    const glm::vec3 p = GetTransform().Position();
    return {p.x, p.y};
}

float WalkerCharacterBase::HalfWidth() const {
    const eng::CapsuleCollider2D* c = Capsule.Get();
    return c ? c->size.x * 0.5f : 0.25f;
}

void WalkerCharacterBase::ReshapeCollider() {
    eng::GameObject* model = GetAnimatedObject();
    if (model) {
        float yaw = glm::degrees(glm::eulerAngles(model->GetTransform().Rotation()).y);
        // Euler y of a quaternion lies in -90..90 with x and z folded in; read the facing instead.
        const glm::vec3 forward = model->GetTransform().Rotation() * glm::vec3(0, 0, 1);
        yaw = glm::degrees(std::atan2(forward.x, forward.z));
        if (yaw < 0) yaw += 360.0f;
        if (yaw >= 170.0f && yaw <= 190.0f) return;  // facing the viewer: it falls towards us
    }
    eng::CapsuleCollider2D* c = Capsule.Get();
    if (!c) return;
    // The capsule is fully down halfway through the animation: progress 0.25 gives t = 0.5, and
    // 0.5 or more gives 1.
    const float t = std::clamp(GetAnimationProgress(0) * 2.0f, 0.0f, 1.0f);
    c->direction = eng::CapsuleDirection2D::Horizontal;
    // Blending from the rest values, not the current ones, lets this run every frame without
    // adding up. At t = 1 the capsule spans local x 0 to 2 and y -0.05 to 0.35.
    c->offset = glm::mix(RestOffset, glm::vec2(1.0f, 0.15f), t);
    c->size = glm::mix(RestSize, glm::vec2(2.0f, 0.4f), t);
    if (eng::Rigidbody2D* b = Body.Get()) b->freezeRotation = false;
}

}  // namespace jiffy

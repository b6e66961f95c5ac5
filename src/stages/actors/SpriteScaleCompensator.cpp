/*
 * Start records the object's scale and the sprite's size. From then on each Update first corrects
 * the local scale to cancel the parent's, and then sizes the sprite by the parent's scale. Without
 * a sprite renderer neither happens.
 */
#include "stages/actors/SpriteScaleCompensator.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace jiffy {

JIFFY_COMPONENT(SpriteScaleCompensator)

void SpriteScaleCompensator::Start() {
    startScale_ = GetTransform().LocalScale();
    auto* r = Object().GetComponent<eng::SpriteRenderer>();
    if (!r) return;
    renderer_ = r;
    // The sprite's size as the prefab gives it stands for the picture's own size.
    nativeSize_ = r->size;
    KeepWorldScale();
    UpdateSize();
}

void SpriteScaleCompensator::Update() {
    if (!renderer_.Get()) return;
    KeepWorldScale();
    UpdateSize();
}

void SpriteScaleCompensator::KeepWorldScale() {
    eng::Transform& t = GetTransform();
    const glm::vec3 world = t.LossyScale();
    if (world.x == 0 || world.y == 0) return;
    // Local over world scale is the inverse of the parent's: under a parent scaled by 2, a start
    // scale of 1 gives a local scale of 0.5.
    glm::vec3 local = t.LocalScale() / world * startScale_;
    // A flat z would have been divided by zero, so z keeps its local scale while x and y are still
    // corrected.
    if (world.z == 0) local.z = t.LocalScale().z;
    t.SetLocalScale(local);
}

void SpriteScaleCompensator::UpdateSize() {
    eng::SpriteRenderer* r = renderer_.Get();
    if (!r) return;
    const glm::vec3 world = GetTransform().LossyScale();
    const glm::vec3 local = GetTransform().LocalScale();
    if (local.x == 0 || local.y == 0) return;
    // World over local is the parent's scale: 1 over 0.5 makes a start width of 3 into 6.
    r->size = {world.x * nativeSize_.x / local.x, world.y * nativeSize_.y / local.y};
}

}  // namespace jiffy

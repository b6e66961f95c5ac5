/*
 * Registers a collider with its world's Physics2D when enabled and takes it out on disable,
 * destroy or destruction; Remove clears system_, so the later calls do nothing.
 */
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Collider2D::Fields(FieldList<Collider2D>& f) {
    f("isTrigger", &Collider2D::isTrigger)("offset", &Collider2D::offset)("friction", &Collider2D::friction);
    f("bounciness", &Collider2D::bounciness);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // While registered, this answers from the last sync and may lag behind a newer change of
    // parent; otherwise it searches the parents.
    if (system_) return attached_;
    return Object().GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(glm::vec2 point) const {
    for (const b2Fixture* f : fixtures_) {
        if (f->TestPoint({point.x, point.y})) return true;
    }
    return false;
}

void Collider2D::OnEnable() {
    if (Physics2D* p = Physics2D::Of(GetWorld())) p->Add(*this);
}

void Collider2D::OnDisable() {
    if (system_) system_->Remove(*this);
}

void Collider2D::OnDestroy() {
    if (system_) system_->Remove(*this);
}

Collider2D::~Collider2D() {
    if (system_) system_->Remove(*this);
}

}  // namespace eng

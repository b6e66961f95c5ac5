/*
 * Reads the fields shared by the 3D colliders and ties each collider to its world's Physics3D.
 * Enabling adds it there; disabling, destroying and the destructor remove it, and since Remove
 * clears system_, the later of these calls do nothing.
 */
#include "engine/physics3d/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <string>
#include <utility>

#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

const std::pair<const char*, MaterialCombine> kCombineNames[] = {
    {"average", MaterialCombine::Average},
    {"minimum", MaterialCombine::Minimum},
    {"multiply", MaterialCombine::Multiply},
    {"maximum", MaterialCombine::Maximum},
};

bool ReadCombine(const Json& j, MaterialCombine& out, FieldContext& ctx) {
    for (const auto& [name, mode] : kCombineNames) {
        if (j.is_string() && j.get<std::string>() == name) {
            out = mode;
            return true;
        }
    }
    ctx.Fail("expected one of: average, minimum, multiply, maximum");
    return false;
}

// Fills a fresh material and copies it over only when every key was read, so a failed read leaves
// the collider's material as it was. Keys left out take the defaults of PhysicMaterial, not the
// collider's current values.
bool ReadMaterial(Collider& c, const Json& j, FieldContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object"), false;
    PhysicMaterial m;
    const std::string base = ctx.pointer;
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        ctx.pointer = base + "/" + key;
        if (key == "dynamicFriction") {
            // Read stands before `&& ok` so that later keys are still read, and their errors
            // reported, after one has failed.
            ok = FieldCodec<float>::Read(value, m.dynamicFriction, ctx) && ok;
        } else if (key == "staticFriction") {
            ok = FieldCodec<float>::Read(value, m.staticFriction, ctx) && ok;
        } else if (key == "bounciness") {
            ok = FieldCodec<float>::Read(value, m.bounciness, ctx) && ok;
        } else if (key == "frictionCombine") {
            ok = ReadCombine(value, m.frictionCombine, ctx) && ok;
        } else if (key == "bounceCombine") {
            ok = ReadCombine(value, m.bounceCombine, ctx) && ok;
        } else {
            ctx.Fail("unknown material key");
            ok = false;
        }
    }
    ctx.pointer = base;
    if (ok) c.material = m;
    return ok;
}

}  // namespace

Collider::Collider() = default;

void Collider::Fields(FieldList<Collider>& f) {
    f("isTrigger", &Collider::isTrigger)("center", &Collider::center);
    f.Custom("material", ReadMaterial,
             [](const Collider& from, Collider& to) { to.material = from.material; });
}

Rigidbody* Collider::AttachedRigidbody() const {
    // While registered, the answer is the body found by the last sync, which is null before the
    // first one. Otherwise the tree is searched.
    if (system_) return attached_;
    return Object().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    if (Physics3D* p = Physics3D::Of(GetWorld())) p->Add(*this);
}

void Collider::OnDisable() {
    if (system_) system_->Remove(*this);
}

void Collider::OnDestroy() {
    if (system_) system_->Remove(*this);
}

Collider::~Collider() {
    if (system_) system_->Remove(*this);
}

}  // namespace eng

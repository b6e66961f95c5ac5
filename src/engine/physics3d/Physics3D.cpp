/*
 * Runs a Bullet world for the 3D bodies and colliders of one World. A step calls the hooks, syncs
 * bodies and colliders with their components, applies what is pending, steps the solver, writes
 * dynamic bodies back to their transforms, then compares the touching pairs with the last step's
 * and delivers the messages. Queries do the same sync first. Bullet objects lead back to their
 * components through a tag and a user pointer, which ColliderAt reads. Two counters drive the
 * caches: topology_ makes colliders look at their body again, shapeEpoch_ drops remembered trigger
 * tests.
 */
#include "engine/physics3d/Physics3D.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/ContactDelivery.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

GameObject& Collision::OtherObject() const {
    return other->Object();
}
const std::string& Collision::OtherName() const {
    return other->Object().Name();
}

namespace {

// Kept in a Bullet object's user index to tell what its user pointer holds: a Rigidbody for the
// first, a Collider for the second. ColliderAt casts by this tag, so tag and pointer must be set
// together.
constexpr int kBodyTag = 1;
constexpr int kColliderTag = 2;
constexpr float kTouch = 0.01f;  // contact points this far apart still count as touching
constexpr float kShapeTolerance = 1e-4f;

btVector3 Bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
// Bullet's constructor takes w last, glm's takes it first; this function and its counterpart below
// must both keep to that.
btQuaternion Bt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

struct Pose {
    glm::vec3 origin{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

// Where a collider's shape stands in `m`'s frame: its centre carried by the whole matrix (mirrors
// included), the turn without the scale, and the size of each axis.
Pose PoseOf(const glm::mat4& m, const glm::vec3& centre) {
    glm::vec3 axes[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
    Pose p;
    for (int i = 0; i < 3; ++i) {
        p.scale[i] = glm::length(axes[i]);
        // An axis scaled to zero has no direction to divide out, so the plain unit axis stands in
        // and the matrix can still become a rotation.
        axes[i] = p.scale[i] > 1e-9f ? axes[i] / p.scale[i] : glm::vec3(i == 0, i == 1, i == 2);
    }
    glm::mat3 r(axes[0], axes[1], axes[2]);
    if (glm::determinant(r) < 0) r[0] = -r[0];  // a mirror: the shapes are symmetric, keep a turn
    p.rotation = glm::normalize(glm::quat_cast(r));
    p.origin = glm::vec3(m * glm::vec4(centre, 1));
    return p;
}

// Bullet's body transform has no scale, so child poses are measured against this one. Under a body
// scaled by 2, a child at local x = 1 stands 2 units away, and that 2 ends up in its origin.
glm::mat4 Unscaled(const Transform& t) {
    return glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
}

// The stored list dates from the last build, not from the last sync, so many tiny changes add up
// and cause a rebuild once their sum passes the tolerance.
bool Same(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > kShapeTolerance) return false;
    }
    return true;
}

// A set flag gives 0, which stops motion on that axis: only the y flag set gives (1, 0, 1).
btVector3 Factors(unsigned flags, unsigned x, unsigned y, unsigned z) {
    return {flags & x ? 0.0f : 1.0f, flags & y ? 0.0f : 1.0f, flags & z ? 0.0f : 1.0f};
}

// Friction and bounce of a new contact point, from the two colliders' materials.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
    const Collider* a = Physics3D::ColliderAt(w0->getCollisionObject(), index0);
    const Collider* b = Physics3D::ColliderAt(w1->getCollisionObject(), index1);
    // With no collider on one side, the values Bullet has already put in the point stay.
    if (!a || !b) return false;
    const PhysicMaterial& ma = a->material;
    const PhysicMaterial& mb = b->material;
    // Frictions 0.6 and 0.2 give 0.4 when both average, but 0.6 as soon as one side asks for
    // Maximum. The floor keeps negative friction from content away from the solver.
    cp.m_combinedFriction = std::max(0.0f, PhysicMaterial::Combine(ma.dynamicFriction, mb.dynamicFriction,
                                                                   ma.frictionCombine, mb.frictionCombine));
    cp.m_combinedRestitution =
        std::clamp(PhysicMaterial::Combine(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine),
                   0.0f, 1.0f);
    return true;
}

bool IsTriggerObject(const btCollisionObject* o) {
    return o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

}  // namespace

// Keeps apart the layers that the matrix separates, and keeps triggers out of the solver's pairs
// (their overlaps are found by a pass of their own).
class Physics3D::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const CollisionMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
            return false;
        }
        auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
        if (IsTriggerObject(a) || IsTriggerObject(b)) return false;
        // User index 2 holds the layer. Bullet asks this when a pair forms, so a body whose layer
        // changes has to leave the world and come back, as RebuildBodyShape makes it do.
        return layers_.Collides(a->getUserIndex2(), b->getUserIndex2());
    }

private:
    const CollisionMatrix& layers_;
};

Physics3D::Physics3D(World& world)
    : world_(world),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>(layers_)),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get())) {
    // This hook is one global for all Bullet worlds in the process. CombineMaterials works only
    // from the two objects it is given, so it serves several Physics3D at once. Bullet calls it
    // for objects that carry the custom material flag.
    gContactAddedCallback = CombineMaterials;
    // The filter holds a reference to layers_, so changes to the matrix count for pairs that form
    // afterwards.
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->setGravity({0, 0, 0});  // each body is given its own, so that it can go without
    world.SetService<Physics3D>(this);
    world.AddSystem(this);
    AddEnabledBefore<Rigidbody, Collider>(world, *this);
}

// Each Remove takes its item off the list, which is what ends the loops, and clears its system_,
// so a component that outlives this system no longer calls into it.
Physics3D::~Physics3D() {
    while (!colliders_.empty()) Remove(*colliders_.back());
    while (!bodies_.empty()) Remove(*bodies_.back());
    world_.RemoveService(this);
    world_.RemoveSystem(this);
}

Physics3D* Physics3D::Of(const World& world) {
    return world.Service<Physics3D>();
}

Collider* Physics3D::ColliderAt(const btCollisionObject* object, int part) {
    if (object->getUserIndex() == kColliderTag) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyTag) return nullptr;
    auto* rb = static_cast<Rigidbody*>(object->getUserPointer());
    // `part` is the compound's child index, which matches children_ because RebuildBodyShape adds
    // the shapes in that order.
    if (part >= 0 && part < static_cast<int>(rb->children_.size())) return rb->children_[part];
    // A body that collides through its only shape reports no usable child index, so its one
    // collider is the answer. With several children and no valid index there is no telling which
    // was hit, hence null.
    return rb->children_.size() == 1 ? rb->children_[0] : nullptr;
}

namespace {

// Every collider that touches or overlaps one collision object, each once, in the order found.
struct TouchingQuery : btCollisionWorld::ContactResultCallback {
    explicit TouchingQuery(const btCollisionObject* s) : self(s) {}
    const btCollisionObject* self;
    std::vector<Collider*> found;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Bullet also reports points that are near but still apart; a positive distance is no
        // touch.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the two objects in either order, so the other side's object and its
        // index have to be picked together.
        const bool first = w0->getCollisionObject() == self;
        Collider* other = Physics3D::ColliderAt(first ? w1->getCollisionObject() : w0->getCollisionObject(),
                                                first ? i1 : i0);
        if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
};

}  // namespace

void Physics3D::FixedStep(float dt) {
    if (mode_ == Mode::FixedUpdate) Simulate(dt);
}

void Physics3D::ObjectDestroyed(GameObject& object) {
    for (auto* c : ItemsOn(colliders_, object)) Remove(*c);
    for (auto* b : ItemsOn(bodies_, object)) Remove(*b);
}

void Physics3D::Add(Rigidbody& body) {
    if (body.system_ == this) return;
    body.system_ = this;
    // The id survives Remove, so a body that is disabled and enabled again returns to its old
    // place in the order. Bodies and colliders draw from the same counter.
    if (!body.id_) body.id_ = nextId_++;
    // Makes the stored topology of every collider stale, so the next sync gets past its early
    // return and checks the body again.
    ++topology_;
    InsertInIdOrder(bodies_, &body, [](const Rigidbody* b) { return b->id_; });
}

void Physics3D::Remove(Rigidbody& body) {
    if (body.system_ != this) return;
    DestroyBody(body);
    body.system_ = nullptr;
    std::erase(bodies_, &body);
    // Needed here as well, because DestroyBody returns before its own bump when the Bullet body
    // was never made.
    ++topology_;
}

void Physics3D::Add(Collider& collider) {
    if (collider.system_ == this) return;
    collider.system_ = this;
    if (!collider.id_) collider.id_ = nextId_++;
    InsertInIdOrder(colliders_, &collider, [](const Collider* c) { return c->id_; });
}

void Physics3D::Remove(Collider& collider) {
    if (collider.system_ != this) return;
    Detach(collider);
    collider.system_ = nullptr;
    // Forgotten so that a collider added again with the same fields and transform is not taken for
    // unchanged and left without a shape.
    collider.seen_ = {};
    std::erase(colliders_, &collider);
}

// Takes a collider out of the simulation while it stays registered. The order matters: its own
// object leaves the world before it is deleted, a body is rebuilt without the shape while the
// shape still exists, and only then is the shape freed. Calling it on a collider that has nothing
// built does no harm.
void Physics3D::Detach(Collider& c) {
    // Remembered trigger tests hold raw object and collider pointers, so they must be dropped
    // before either can go.
    ++shapeEpoch_;
    if (c.object_) {
        dynamics_->removeCollisionObject(c.object_);
        delete c.object_;
        c.object_ = nullptr;
    }
    Rigidbody* rb = c.attached_;
    c.attached_ = nullptr;
    // Triggers and mesh colliders under a body have attached_ set without being among its
    // children; for them the body's shape need not change.
    if (rb && std::find(rb->children_.begin(), rb->children_.end(), &c) != rb->children_.end()) {
        std::erase(rb->children_, &c);
        RebuildBodyShape(*rb);  // before the shape it holds goes
    }
    c.shape_.reset();
    c.built_.clear();
}

void Physics3D::DestroyBody(Rigidbody& rb) {
    if (!rb.body_) return;
    ++shapeEpoch_;
    std::vector<Collider*> riders;
    // Takes in the colliders that only follow the body too, so that none keeps an attached_
    // pointer to it.
    for (auto* c : colliders_)
        if (c->attached_ == &rb) riders.push_back(c);
    for (auto* c : riders) Detach(*c);
    // Saved so that SyncBody can hand them to the next Bullet body: one that is disabled and
    // enabled again goes on at the speed it had.
    rb.velocity_ = ToGlm(rb.body_->getLinearVelocity());
    rb.angularVelocity_ = ToGlm(rb.body_->getAngularVelocity());
    dynamics_->removeRigidBody(rb.body_);
    delete rb.body_;
    delete rb.compound_;
    rb.body_ = nullptr;
    rb.compound_ = nullptr;
    rb.children_.clear();
    ++topology_;
}

// Makes a new compound from the current children and puts the body back in the world with it, also
// renewing mass, inertia, the kinematic flag and the layer. It runs after any change to one of
// these; the shown values record what was used.
void Physics3D::RebuildBodyShape(Rigidbody& rb) {
    rb.shapeDirty_ = false;
    ++shapeEpoch_;
    if (!rb.body_) return;
    auto* compound = new btCompoundShape();
    for (Collider* c : rb.children_) {
        compound->addChildShape(btTransform(Bt(c->childRotation_), Bt(c->childOrigin_)), c->shape_.get());
    }
    // A body of one shape at its own centre collides through that shape: the compound around it
    // would only put a second, costlier test in front of every pair. It still gives the inertia.
    btCollisionShape* shape = compound;
    if (rb.children_.size() == 1 && rb.children_[0]->childOrigin_ == glm::vec3(0) &&
        rb.children_[0]->childRotation_ == glm::quat(1, 0, 0, 0)) {
        shape = rb.children_[0]->shape_.get();
    }
    // Bullet chooses the collision group and forms the pairs when a body is added, so shape,
    // kinematic flag and layer change while it is out. The old compound is deleted only once the
    // body points to the new shape.
    dynamics_->removeRigidBody(rb.body_);
    rb.body_->setCollisionShape(shape);
    delete rb.compound_;
    rb.compound_ = compound;

    int flags = rb.body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb.isKinematic) {
        rb.body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.body_->setMassProps(0, btVector3(0, 0, 0));
    } else {
        rb.body_->setCollisionFlags(flags);
        // A mass of 0 would make Bullet treat the body as immovable, hence the floor.
        const float mass = std::max(1e-4f, rb.mass);
        // Stands in while there are no children, since an empty compound has no extent to work an
        // inertia out from.
        btVector3 inertia(mass, mass, mass);
        if (!rb.children_.empty()) compound->calculateLocalInertia(mass, inertia);
        rb.body_->setMassProps(mass, inertia);
    }
    rb.body_->updateInertiaTensor();
    rb.shownKinematic_ = rb.isKinematic;
    // The raw field is stored, not the floored mass. With mass 0, storing 0.0001 would differ from
    // the field at every sync and rebuild the body each time.
    rb.shownMass_ = rb.mass;
    rb.body_->setUserIndex2(rb.layer_);
    dynamics_->addRigidBody(rb.body_);
}

// Creates the Bullet body on first sight, then carries over only what differs from the shown
// values. Changes of mass, kinematic state or layer merely mark the shape dirty; SyncTransforms
// rebuilds once the colliders are in place.
void Physics3D::SyncBody(Rigidbody& rb) {
    Transform& t = rb.GetTransform();
    const int layer = CollisionMatrix::Clamp(rb.Object().Layer());
    const btTransform pose(Bt(t.Rotation()), Bt(t.Position()));
    if (!rb.body_) {
        rb.compound_ = new btCompoundShape();
        // Mass 1 is provisional: shapeDirty_ is set below, and the rebuild puts in the real mass
        // and inertia.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, rb.compound_);
        rb.body_ = new btRigidBody(info);
        rb.body_->setUserIndex(kBodyTag);
        rb.body_->setUserPointer(&rb);
        // Without this flag, adding the body would give it the world's gravity, which is zero
        // here, in place of the one Simulate sets on each body.
        rb.body_->setFlags(rb.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.body_->setActivationState(DISABLE_DEACTIVATION);  // resting contacts keep reporting
        rb.body_->setCollisionFlags(rb.body_->getCollisionFlags() |
                                    btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        rb.body_->setWorldTransform(pose);
        rb.body_->setInterpolationWorldTransform(pose);
        rb.body_->setLinearVelocity(Bt(rb.velocity_));
        rb.body_->setAngularVelocity(Bt(rb.angularVelocity_));
        rb.layer_ = layer;
        rb.syncedVersion_ = t.Version();
        // No ordinary set of freeze flags equals this value, so the factors are set on the first
        // pass.
        rb.shownConstraints_ = ~0u;
        rb.body_->setUserIndex2(layer);
        dynamics_->addRigidBody(rb.body_);
        rb.shapeDirty_ = true;
        ++topology_;
    }
    if (rb.shownKinematic_ != rb.isKinematic || rb.shownMass_ != rb.mass || rb.layer_ != layer) {
        rb.layer_ = layer;
        rb.shapeDirty_ = true;
    }
    if (rb.shownConstraints_ != rb.constraints) {
        rb.shownConstraints_ = rb.constraints;
        rb.body_->setLinearFactor(
            Factors(rb.constraints, freeze::kPositionX, freeze::kPositionY, freeze::kPositionZ));
        rb.body_->setAngularFactor(
            Factors(rb.constraints, freeze::kRotationX, freeze::kRotationY, freeze::kRotationZ));
    }
    if (t.Version() != rb.syncedVersion_) {
        // Moved by code or animation: a dynamic body jumps there; a kinematic one travels there in
        // the next step, pushing what is in its way.
        rb.body_->setWorldTransform(pose);
        // Bullet works out a kinematic body's velocity from the gap between this transform and the
        // world transform. Left behind by 0.1 units in a step of 0.02 s, the body pushes at 5
        // units per second; moved along too, it would have no speed.
        if (!rb.isKinematic) rb.body_->setInterpolationWorldTransform(pose);
        rb.syncedVersion_ = t.Version();
    }
}

void Physics3D::PlaceStandalone(Collider& c) {
    Pose p = PoseOf(c.Object().GetTransform().LocalToWorld(), c.center);
    btTransform pose(Bt(p.rotation), Bt(p.origin));
    const btTransform& now = c.object_->getWorldTransform();
    if (now.getOrigin() == pose.getOrigin() && now.getRotation() == pose.getRotation()) return;
    c.object_->setWorldTransform(pose);
    // Refreshes the box in the broadphase at once, so that a query made before the next step finds
    // the object at its new place.
    dynamics_->updateSingleAabb(c.object_);
}

// Works through two tests. The first compares a few numbers with the last sync and returns when
// all match. The second compares the full list the shape was built from: if that holds, the
// collider is at most moved; if not, it is detached and built anew as a body's child or as an
// object of its own.
void Physics3D::SyncCollider(Collider& c) {
    GameObject& object = c.Object();
    Collider::Seen seen;
    seen.valid = true;
    seen.topology = topology_;
    seen.version = object.GetTransform().Version();
    // Read through the handle, so a body destroyed since the last sync gives null here instead of
    // a dangling pointer.
    const Rigidbody* seenBody = c.seen_.body.Get();
    seen.bodyVersion = seenBody ? seenBody->GetTransform().Version() : 0;
    seen.layer = object.Layer();
    auto own = c.ShapeFields();
    const PhysicMaterial& mat = c.material;
    // The last two entries each pack two values to fit the array. Combine modes run from 0 to 3,
    // so Multiply with Minimum gives 2 * 4 + 1 = 9, and each pairing has its own number.
    seen.fields = {own[0],
                   own[1],
                   own[2],
                   own[3],
                   c.center.x,
                   c.center.y,
                   c.center.z,
                   c.isTrigger ? 1.0f : 0.0f,
                   mat.dynamicFriction * 1000 + mat.bounciness,
                   static_cast<float>(mat.frictionCombine) * 4 + static_cast<float>(mat.bounceCombine)};
    // The same body as before, by definition: it is looked for again below only when something changed.
    const Collider::Seen& was = c.seen_;
    if (was.valid && was.topology == seen.topology && was.version == seen.version &&
        was.bodyVersion == seen.bodyVersion && was.layer == seen.layer && was.fields == seen.fields) {
        return;
    }
    seen.body = was.body;

    const int layer = CollisionMatrix::Clamp(object.Layer());
    if (c.bodyTree_ != TreeVersion()) {  // which body it belongs to changes only with the tree
        c.bodyInParent_ = object.GetComponentInParent<Rigidbody>();
        c.bodyTree_ = TreeVersion();
    }
    Rigidbody* rb = c.bodyInParent_;
    seen.body = rb;
    seen.bodyVersion = rb ? rb->GetTransform().Version() : 0;
    // Stored ahead of the returns below, so that a collider left out for a disabled body or a
    // vanishing scale is also skipped until something changes.
    c.seen_ = seen;
    // When the body gets its Bullet body, topology_ goes up, and that brings the collider back
    // here.
    if (rb && !(rb->system_ == this && rb->body_)) {
        Detach(c);  // a collider on a disabled body takes no part
        return;
    }
    // Three outcomes: part of the body's compound with a pose in the body's frame, an object of
    // its own that follows the body (a trigger or a mesh), or a static object with no body.
    const bool child = rb && !c.isTrigger && c.CanJoinBody();
    const glm::mat4& world = object.GetTransform().LocalToWorld();
    Pose pose = child ? PoseOf(glm::inverse(Unscaled(rb->GetTransform())) * world, c.center)
                      : PoseOf(world, c.center);

    std::vector<float> key;
    c.Describe(key);
    const PhysicMaterial& m = c.material;
    key.insert(key.end(),
               {pose.scale.x, pose.scale.y, pose.scale.z, c.isTrigger ? 1.0f : 0.0f, m.dynamicFriction,
                m.bounciness, static_cast<float>(m.frictionCombine), static_cast<float>(m.bounceCombine),
                child ? 1.0f : 0.0f, rb ? static_cast<float>(rb->id_) : 0.0f});
    // A child's pose is part of the key because moving it within the body changes the compound. A
    // standalone collider leaves its pose out, so a move only re-places its object. Its layer is
    // in the key instead, as it sits in the object; for a child the solver goes by the body's
    // layer.
    if (child) {
        key.insert(key.end(), {pose.origin.x, pose.origin.y, pose.origin.z, pose.rotation.w, pose.rotation.x,
                               pose.rotation.y, pose.rotation.z});
    } else {
        key.push_back(static_cast<float>(layer));
    }
    if (c.shape_ && Same(key, c.built_)) {
        if (c.object_) PlaceStandalone(c);
        // Child colliders can change layer without a rebuild; queries and triggers read this
        // field.
        c.layer_ = layer;
        return;
    }

    Detach(c);
    c.layer_ = layer;
    // All three axes must be this small. A collider flat on one axis still gets a shape.
    if (std::max({pose.scale.x, pose.scale.y, pose.scale.z}) < 1e-6f) return;  // scaled to nothing
    c.shape_ = c.MakeShape(pose.scale);
    c.built_ = std::move(key);
    c.attached_ = rb;
    if (child) {
        c.childOrigin_ = pose.origin;
        c.childRotation_ = pose.rotation;
        // Keeps children in id order whatever order they were attached in. From here until the
        // rebuild, children_ and the compound's indices disagree, which is why SyncTransforms
        // rebuilds dirty bodies before it returns.
        auto at = std::lower_bound(rb->children_.begin(), rb->children_.end(), &c,
                                   [](Collider* x, Collider* y) { return x->id_ < y->id_; });
        rb->children_.insert(at, &c);
        // Only marked, so a body that gains ten colliders in one sync is rebuilt once for all ten
        // additions.
        rb->shapeDirty_ = true;
        return;
    }
    // Owned by the collider through object_; Detach removes it from the world and deletes it.
    auto* o = new btCollisionObject();
    o->setCollisionShape(c.shape_.get());
    o->setUserIndex(kColliderTag);
    o->setUserIndex2(layer);
    o->setUserPointer(&c);
    o->setWorldTransform(btTransform(Bt(pose.rotation), Bt(pose.origin)));
    o->setFriction(m.dynamicFriction);
    o->setRestitution(m.bounciness);
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    c.object_ = o;
    if (c.isTrigger) {
        dynamics_->addCollisionObject(o, btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
    } else {
        // The mask leaves out the static group, so two static colliders do not form a pair.
        dynamics_->addCollisionObject(o, btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
}

// Bodies come first because a collider needs its body's Bullet object and pose. Dirty shapes come
// last, when every child has been placed.
void Physics3D::SyncTransforms() {
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->shapeDirty_) RebuildBodyShape(*bodies_[i]);
}

void Physics3D::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        // For a kinematic body the transform leads and the body follows, so nothing is written
        // back.
        if (!rb->body_ || rb->isKinematic) continue;
        Transform& t = rb->GetTransform();
        const btTransform& pose = rb->body_->getWorldTransform();
        glm::vec3 p = ToGlm(pose.getOrigin());
        glm::quat q = ToGlm(pose.getRotation());
        // Writing only real changes leaves the transform of a resting body alone, so its colliders
        // can still pass the quick test in SyncCollider.
        if (t.Position() != p) t.SetPosition(p);
        if (t.Rotation() != q) t.SetRotation(q);
        // Marks the write as the system's own. Without it the next SyncBody would take it for a
        // move by code and set the body's pose again.
        rb->syncedVersion_ = t.Version();
    }
    // Triggers carried by a body follow it.
    for (Collider* c : colliders_)
        if (c->object_ && c->attached_) PlaceStandalone(*c);
}

int Physics3D::AddStepHook(std::function<void(float)> hook) {
    stepHooks_[nextHook_] = std::move(hook);
    // Numbers only go up, so a late RemoveStepHook with an old number cannot remove a newer hook.
    return nextHook_++;
}

void Physics3D::RemoveStepHook(int id) {
    stepHooks_.erase(id);
}

void Physics3D::Simulate(float dt) {
    // Besides being pointless, a step of zero would divide by zero in the damping below. stepping_
    // refuses a nested call while Bullet is stepping.
    if (dt <= 0 || stepping_) return;
    // A hook may remove itself or others: walk a copy of the ids.
    std::vector<int> hooks;
    for (const auto& [id, hook] : stepHooks_) hooks.push_back(id);
    for (int id : hooks)
        if (auto it = stepHooks_.find(id); it != stepHooks_.end()) it->second(dt);
    // Comes after the hooks, so that what they move or change already counts in this step.
    SyncTransforms();
    for (Rigidbody* rb : bodies_) {
        // Taken out before the test below, so forces put on a kinematic body, or on one without a
        // Bullet body, are dropped and do not burst out later.
        glm::vec3 force = std::exchange(rb->pendingForce_, glm::vec3(0));
        glm::vec3 accel = std::exchange(rb->pendingAcceleration_, glm::vec3(0));
        glm::vec3 impulse = std::exchange(rb->pendingImpulse_, glm::vec3(0));
        glm::vec3 change = std::exchange(rb->pendingVelocityChange_, glm::vec3(0));
        if (!rb->body_ || rb->isKinematic) continue;
        btRigidBody* b = rb->body_;
        const float mass = std::max(1e-4f, rb->mass);
        b->setGravity(rb->useGravity ? Bt(gravity_) : btVector3(0, 0, 0));
        // Drag as v / (1 + drag dt) per step, in the solver's own form of damping.
        auto damping = [dt](float drag) {
            // Bullet multiplies the velocity by (1 - damping)^dt, and this solves that for the
            // damping. With drag 1 and dt 0.02 the factor should be 1 / 1.02 = 0.980; the damping
            // comes out near 0.628, and 0.372^0.02 is 0.980 again.
            return std::clamp(1.0f - std::pow(1.0f / (1.0f + std::max(0.0f, drag) * dt), 1.0f / dt), 0.0f,
                              1.0f);
        };
        b->setDamping(damping(rb->drag), damping(rb->angularDrag));
        // An acceleration is multiplied by the mass because Bullet divides it out again: 3 on a
        // mass of 2 goes in as a force of 6.
        if (force != glm::vec3(0) || accel != glm::vec3(0)) b->applyCentralForce(Bt(force + accel * mass));
        // An impulse of 10 on a mass of 2 adds 5 to the speed, while a velocity change counts as
        // it is. The linear factor then keeps the kick off frozen axes.
        glm::vec3 kick = impulse / mass + change;
        if (kick != glm::vec3(0))
            b->setLinearVelocity(b->getLinearVelocity() + Bt(kick) * b->getLinearFactor());
    }
    stepping_ = true;
    // With no substeps allowed, Bullet takes one step of exactly dt and carries no remainder over
    // to the next call.
    dynamics_->stepSimulation(dt, 0, dt);
    stepping_ = false;
    WriteBack();

    std::map<uint64_t, Pair> now;
    GatherPairs(now);
    const std::vector<Event> events = ContactEvents(pairs_, now);
    // Replaced before any listener runs, so a listener that calls Simulate compares its step with
    // this one and not with the step before.
    pairs_ = std::move(now);
    for (const Event& e : events) Deliver(e);
}

// Collects what touches after a step from two sources: Bullet's contact manifolds for solid pairs,
// and a separate overlap test for each trigger, since PairFilter keeps triggers out of the
// manifolds.
void Physics3D::GatherPairs(std::map<uint64_t, Pair>& out) {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            if (p.getDistance() > kTouch) continue;
            Collider* a = ColliderAt(m->getBody0(), p.m_index0);
            Collider* b = ColliderAt(m->getBody1(), p.m_index1);
            if (!a || !b || a == b || a->isTrigger || b->isTrigger) continue;
            glm::vec3 normal = ToGlm(p.m_normalWorldOnB);  // from body 1 toward body 0
            // The lower id goes first, so two colliders come out as the same (a, b) in every step,
            // whichever way round Bullet holds them. The normal points from b toward a and has to
            // turn with the swap.
            if (a->id_ > b->id_) {
                std::swap(a, b);
                normal = -normal;
            }
            Pair& pair = PairEntry(out, a, a->id_, b, b->id_);
            // Each shape has its own contact point on its surface; the one reported lies halfway
            // between them.
            glm::vec3 at = (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB())) * 0.5f;
            pair.points.push_back({at, normal, p.getDistance()});
        }
    }

    for (Collider* c : colliders_) {
        if (!c->isTrigger || !c->object_) continue;
        for (Collider* other : TriggerTouching(*c)) {
            // A trigger says nothing about colliders that belong to the same body as itself.
            if (other == c || (c->attached_ && other->attached_ == c->attached_)) continue;
            // MayReport lets a whole body through when any one child qualifies, so the layers are
            // checked again for each collider found.
            if (!layers_.Collides(c->layer_, other->layer_)) continue;
            // Two overlapping triggers find each other from both sides; ordering by id makes both
            // finds name the same pair.
            Collider* a = c->id_ < other->id_ ? c : other;
            Collider* b = a == c ? other : c;
            Pair& pair = PairEntry(out, a, a->id_, b, b->id_);
            pair.trigger = true;
        }
    }
}

// Whether a collision object holds any collider that a trigger's contacts would report: not one of the
// trigger's own body, and one on a layer the trigger's layer meets.
bool Physics3D::MayReport(const Collider& trigger, const btCollisionObject* o) const {
    // Spares the exact contact test for objects whose result GatherPairs would throw away anyway.
    auto reported = [&](const Collider* other) {
        return other && !(trigger.attached_ && other->attached_ == trigger.attached_) &&
               layers_.Collides(trigger.layer_, other->layer_);
    };
    if (o->getUserIndex() == kColliderTag) return reported(static_cast<const Collider*>(o->getUserPointer()));
    if (o->getUserIndex() != kBodyTag) return true;
    const auto* rb = static_cast<const Rigidbody*>(o->getUserPointer());
    return std::any_of(rb->children_.begin(), rb->children_.end(), reported);
}

// The colliders touching a trigger, as the world's contact test would find them: the collision
// objects whose boxes overlap its box, in the broadphase's order, each tested against the trigger
// unless neither has moved since the last step's test of that pair.
std::vector<Collider*> Physics3D::TriggerTouching(Collider& trigger) {
    // Holds only when Bullet's scalar is a float, which the cache relies on: each matrix below
    // fills 16 floats, the trigger's first and the other object's after it.
    static_assert(sizeof(btTransform) == 16 * sizeof(float));
    // Any attach, detach or rebuild since may have deleted objects or colliders that the cache
    // points to, so it is emptied whole.
    if (touchesEpoch_ != shapeEpoch_) {
        triggerTouches_.clear();
        touchesEpoch_ = shapeEpoch_;
    }
    btCollisionObject* self = trigger.object_;
    TouchingQuery query(self);
    struct Near : btBroadphaseAabbCallback {
        const btCollisionObject* self = nullptr;
        TouchingQuery* query = nullptr;
        std::vector<btCollisionObject*> objects;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // Applies the callback's group and mask test here, since walking the broadphase
            // directly does not.
            if (o != self && query->needsCollision(o->getBroadphaseHandle())) objects.push_back(o);
            return true;
        }
    } near;
    near.self = self;
    near.query = &query;
    btVector3 lo, hi;
    self->getCollisionShape()->getAabb(self->getWorldTransform(), lo, hi);
    broadphase_->aabbTest(lo, hi, near);

    std::vector<TriggerTouch>& before = triggerTouches_[&trigger];
    std::vector<TriggerTouch> now;
    now.reserve(near.objects.size());
    for (btCollisionObject* o : near.objects) {
        if (!MayReport(trigger, o)) continue;
        TriggerTouch touch;
        touch.other = o;
        self->getWorldTransform().getOpenGLMatrix(touch.poses.data());
        o->getWorldTransform().getOpenGLMatrix(touch.poses.data() + 16);
        // Both poses must match exactly, so the slightest move means a fresh test. Two things at
        // rest reuse the last answer step after step.
        auto kept = std::find_if(before.begin(), before.end(), [&](const TriggerTouch& t) {
            return t.other == o && t.poses == touch.poses;
        });
        if (kept != before.end()) {
            touch.found = std::move(kept->found);
        } else {
            // A query of its own, so that the remembered list holds what this one object gave and
            // nothing found earlier.
            TouchingQuery pair(self);
            dynamics_->contactPairTest(self, o, pair);
            touch.found = std::move(pair.found);
        }
        for (Collider* c : touch.found)
            if (std::find(query.found.begin(), query.found.end(), c) == query.found.end())
                query.found.push_back(c);
        now.push_back(std::move(touch));
    }
    // Only objects near the trigger in this step stay remembered; one that leaves its box and
    // comes back is tested again.
    before = std::move(now);
    return std::move(query.found);
}

void Physics3D::Deliver(const Event& e) {
    static const ContactMessages<ContactListener, Collider, Collision> kMessages = {
        {&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay,
         &ContactListener::OnCollisionExit},
        {&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay, &ContactListener::OnTriggerExit}};
    auto bodyOf = [](Collider* c) { return c->attached_; };
    // One event is told twice, once from each collider's side.
    DeliverEventSide(e, true, bodyOf, kMessages, listeners_);
    DeliverEventSide(e, false, bodyOf, kMessages, listeners_);
}

// The test goes by the collider's own layer, not its body's, so the children of one body can be
// filtered apart. Null is refused, which lets callers pass on the result of ColliderAt unchecked.
bool Physics3D::Accepts(const Collider* c, uint32_t mask, QueryTriggers triggers) const {
    if (!c || !(mask & CollisionMatrix::Bit(c->layer_))) return false;
    return !(triggers == QueryTriggers::Ignore && c->isTrigger);
}

// Callers must have synced first. The probe is never added to the world: contactTest compares it
// with what is there, and it ends with the call. Sorting by id makes the result independent of the
// broadphase's order.
std::vector<Collider*> Physics3D::Overlapping(btCollisionShape& shape, const glm::vec3& at,
                                              const glm::quat& rotation, uint32_t mask,
                                              QueryTriggers triggers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(Bt(rotation), Bt(at)));
    TouchingQuery query(&probe);
    dynamics_->contactTest(&probe, query);
    std::vector<Collider*> out;
    for (Collider* c : query.found)
        if (Accepts(c, mask, triggers)) out.push_back(c);
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->id_ < b->id_; });
    return out;
}

std::vector<Collider*> Physics3D::OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask,
                                                QueryTriggers triggers) {
    SyncTransforms();
    // A radius of zero or less is treated as a tiny sphere, so the call then works as a point
    // test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Overlapping(sphere, centre, glm::quat(1, 0, 0, 0), layerMask, triggers);
}

std::vector<Collider*> Physics3D::OverlapBox(const glm::vec3& centre, const glm::vec3& halfExtents,
                                             const glm::quat& rotation, uint32_t layerMask,
                                             QueryTriggers triggers) {
    SyncTransforms();
    // These are half extents already, unlike BoxCollider's full size, but the floor and margin are
    // the same: (1, 1, 0) becomes (1, 1, 0.005) with a margin of 0.0025.
    glm::vec3 h = glm::max(glm::abs(halfExtents), glm::vec3(0.005f));
    btBoxShape box(Bt(h));
    box.setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
    return Overlapping(box, centre, rotation, layerMask, triggers);
}

// Does the work of all rays and sweeps: a radius of 0 casts a ray, a larger one sweeps a sphere.
// Bullet's raw hits are gathered first, then cut to the nearest accepted hit for each collider,
// sorted, and trimmed to one if asked.
std::vector<RaycastHit> Physics3D::Cast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                        float distance, uint32_t mask, QueryTriggers triggers,
                                        bool closestOnly) {
    SyncTransforms();
    std::vector<RaycastHit> hits;
    const float len = glm::length(direction);
    distance = std::clamp(distance, 0.0f, kNoLimit);
    // A direction with no length points nowhere, so there are no hits and no division by zero
    // below.
    if (len < 1e-9f || distance <= 0) return hits;
    // The length of `direction` has no influence: (0, 0, 5) with distance 10 ends 10 units away,
    // not 50.
    const glm::vec3 dir = direction / len;
    const glm::vec3 end = origin + dir * distance;
    std::map<Collider*, RaycastHit> best;
    auto offer = [&](const btCollisionObject* o, int part, const glm::vec3& point, const glm::vec3& normal,
                     float fraction) {
        Collider* c = ColliderAt(o, part);
        if (!Accepts(c, mask, triggers)) return;
        auto it = best.find(c);
        // Bullet gives hits as a fraction of the way: 0.25 along a cast of 8 is a distance of 2.
        float at = fraction * distance;
        if (it != best.end() && it->second.distance <= at) return;
        best[c] = {c, c->attached_, point, normal, at};
    };

    if (radius <= 0) {
        struct Ray : btCollisionWorld::RayResultCallback {
            std::vector<std::tuple<const btCollisionObject*, int, btVector3, float>> found;
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
                // For a compound Bullet puts the child's index in this field; -1 says there was
                // none.
                int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
                btVector3 n = normalInWorldSpace
                                  ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
                found.emplace_back(r.m_collisionObject, part, n, r.m_hitFraction);
                m_collisionObject = r.m_collisionObject;
                return m_closestHitFraction;  // keep going: every collider along the ray
            }
        };
        Ray ray;
        dynamics_->rayTest(Bt(origin), Bt(end), ray);
        for (auto& [o, part, n, fraction] : ray.found) {
            const btCollisionObject* hitObject = o;
            // A compound child's index comes with a body; a mesh reports a triangle, not a part.
            int index = hitObject->getUserIndex() == kBodyTag ? part : -1;
            offer(hitObject, index, origin + dir * (fraction * distance), glm::normalize(ToGlm(n)), fraction);
        }
    } else {
        // What the sphere already holds at its start is not hit.
        btSphereShape sphere(radius);
        // Asks for every layer and for triggers because the list only serves to skip hits; the
        // mask is applied later, in offer.
        std::vector<Collider*> inside = Overlapping(sphere, origin, glm::quat(1, 0, 0, 0),
                                                    CollisionMatrix::kAllLayers, QueryTriggers::Collide);
        struct Sweep : btCollisionWorld::ConvexResultCallback {
            std::vector<std::tuple<const btCollisionObject*, int, btVector3, btVector3, float>> found;
            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                                     bool normalInWorldSpace) override {
                int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
                btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                                 : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                       r.m_hitNormalLocal;
                found.emplace_back(r.m_hitCollisionObject, part, r.m_hitPointLocal, n, r.m_hitFraction);
                // Returning the unchanged fraction keeps the sweep from being shortened to the
                // first hit, so colliders behind it are found as well.
                return m_closestHitFraction;
            }
        };
        Sweep sweep;
        btTransform from(btQuaternion::getIdentity(), Bt(origin));
        btTransform to(btQuaternion::getIdentity(), Bt(end));
        dynamics_->convexSweepTest(&sphere, from, to, sweep, 0);
        for (auto& [o, part, point, n, fraction] : sweep.found) {
            int index = o->getUserIndex() == kBodyTag ? part : -1;
            Collider* c = ColliderAt(o, index);
            if (std::find(inside.begin(), inside.end(), c) != inside.end()) continue;
            glm::vec3 normal = glm::normalize(ToGlm(n));
            // The normal is made to face against the sweep, whichever way Bullet reported it.
            if (glm::dot(normal, dir) > 0) normal = -normal;
            offer(o, index, ToGlm(point), normal, fraction);
        }
    }

    for (auto& [c, hit] : best) hits.push_back(hit);
    // The map is ordered by address, which can differ from run to run; distance and then id give a
    // repeatable order.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->id_ < b.collider->id_;
    });
    // Cut only after sorting, so what remains is the nearest hit.
    if (closestOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

RaycastHit Physics3D::Raycast(const glm::vec3& origin, const glm::vec3& direction, float distance,
                              uint32_t layerMask, QueryTriggers triggers) {
    auto hits = Cast(origin, 0, direction, distance, layerMask, triggers, true);
    return hits.empty() ? RaycastHit{} : hits[0];
}

std::vector<RaycastHit> Physics3D::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float distance, uint32_t layerMask, QueryTriggers triggers) {
    return Cast(origin, 0, direction, distance, layerMask, triggers, false);
}

RaycastHit Physics3D::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                 float distance, uint32_t layerMask, QueryTriggers triggers) {
    // The floor keeps the radius above 0, which Cast would otherwise take as a request for a ray.
    auto hits = Cast(origin, std::max(radius, 1e-4f), direction, distance, layerMask, triggers, true);
    return hits.empty() ? RaycastHit{} : hits[0];
}

std::vector<RaycastHit> Physics3D::SphereCastAll(const glm::vec3& origin, float radius,
                                                 const glm::vec3& direction, float distance,
                                                 uint32_t layerMask, QueryTriggers triggers) {
    return Cast(origin, std::max(radius, 1e-4f), direction, distance, layerMask, triggers, false);
}

}  // namespace eng

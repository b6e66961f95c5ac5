/*
 * Keeps a Box2D world in step with the scene's Rigidbody2D and Collider2D components. Steps and
 * queries first run SyncTransforms, which brings bodies, then fixtures, then masses up to date
 * with transforms and fields. Simulate then applies the pending forces, advances the world, writes
 * poses back to the transforms and delivers messages found by comparing the touching pairs with
 * those of the step before. Casts and overlap queries filter by layer and trigger, and return hits
 * in a repeatable order. Components are held by plain pointer, so each must be removed before it
 * dies.
 */
#include "engine/physics2d/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ContactDelivery.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

// Needs `other` to be set; a default-made Collision2D holds null there.
GameObject& Collision2D::OtherObject() const {
    return other->Object();
}
const std::string& Collision2D::OtherName() const {
    return other->Object().Name();
}

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kShapeTolerance = 1e-4f;
// The least radius a circle or capsule gets after scaling, and the least half size of the box in
// OverlapBox.
constexpr float kMinExtent = 0.005f;

// Where a body stands in the plane: its position and its turn about z.
struct Frame2D {
    glm::vec2 position{0};
    float angle = 0;
};

// The turn about z of a rotation, read from where it takes the up axis, so that a turn about y
// (a character facing the other way) leaves the angle alone and shows up as a mirrored shape.
float PlaneAngle(const glm::quat& q) {
    // A quarter turn about z takes up to (-1, 0, 0), and atan2(1, 0) gives 90 degrees. A half turn
    // about y leaves up at (0, 1, 0), so the angle stays 0.
    glm::vec3 up = q * glm::vec3(0, 1, 0);
    if (up.x * up.x + up.y * up.y > 1e-8f) return std::atan2(-up.x, up.y);
    // Up points along z here, as after a quarter turn about x, and has no direction left in the
    // plane, so the right axis gives the angle.
    glm::vec3 right = q * glm::vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

Frame2D FrameOf(const Transform& t) {
    return {glm::vec2(t.Position()), PlaneAngle(t.Rotation())};
}

// x' = linear * x + shift: a collider's local plane expressed in the frame of its body.
struct Affine2 {
    glm::mat2 linear{1};
    glm::vec2 shift{0};
    glm::vec2 Apply(glm::vec2 p) const { return linear * p + shift; }
};

// Takes the frame's position and turn out of the world matrix but leaves scale, tilt and mirroring
// in, since a Box2D body cannot carry those and the shapes must. With a frame at (2, 0) turned 90
// degrees, a world origin at (2, 1) becomes the shift (1, 0).
Affine2 InFrame(const Frame2D& frame, const glm::mat4& world) {
    float c = std::cos(frame.angle), s = std::sin(frame.angle);
    glm::mat2 unturn(c, -s, s, c);
    glm::mat2 linear{glm::vec2(world[0]), glm::vec2(world[1])};
    return {unturn * linear, unturn * (glm::vec2(world[3]) - frame.position)};
}

// A primitive in the body's frame, ready to become a fixture.
struct Prim {
    bool circle = true;
    std::vector<glm::vec2> points;
    float radius = 0;
};

float PolygonArea(const std::vector<glm::vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec2& u = p[i];
        const glm::vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    // The sign of the sum only tells the winding, which a mirrored transform flips, so it is
    // dropped.
    return std::abs(a) * 0.5f;
}

void AddPolygon(std::vector<glm::vec2> points, std::vector<Prim>& out) {
    // The solver needs a polygon with some area and no short edges. A sliver (a box squashed flat)
    // becomes a thin strip between its two farthest corners; a speck becomes nothing.
    bool usable = points.size() >= 3 && points.size() <= b2_maxPolygonVertices && PolygonArea(points) > 1e-4f;
    for (size_t i = 0; usable && i < points.size(); ++i) {
        if (glm::distance(points[i], points[(i + 1) % points.size()]) < 4 * b2_linearSlop) usable = false;
    }
    if (usable) {
        out.push_back({false, std::move(points), 0});
        return;
    }
    // Both ends start on the same corner, so an empty list or one of equal points gives distance 0
    // and adds nothing. A box of 1 by 0 yields a strip 1 long and 4 * b2_linearSlop thick, half of
    // it on each side of the line.
    glm::vec2 a = points.empty() ? glm::vec2(0) : points[0], b = a;
    for (auto& p : points)
        for (auto& q : points)
            if (glm::distance(p, q) > glm::distance(a, b)) a = p, b = q;
    if (glm::distance(a, b) < 4 * b2_linearSlop) return;
    glm::vec2 d = glm::normalize(b - a);
    glm::vec2 n = glm::vec2(-d.y, d.x) * (2 * b2_linearSlop);
    out.push_back({false, {a - n, b - n, b + n, a + n}, 0});
}

void BuildPrims(const std::vector<LocalShape2D>& shapes, const Affine2& m, std::vector<Prim>& out) {
    // A circle cannot be stretched, so radii grow by the larger axis: with scale (2, 1) a radius
    // of 0.5 becomes 1. Centres and corners go through the full matrix instead.
    float grow = std::max(glm::length(m.linear[0]), glm::length(m.linear[1]));
    if (grow < 1e-6f) return;  // scaled to nothing: takes no part
    for (const LocalShape2D& s : shapes) {
        switch (s.kind) {
            case LocalShape2D::Kind::Circle:
                out.push_back({true, {m.Apply(s.points[0])}, std::max(kMinExtent, s.radius * grow)});
                break;
            case LocalShape2D::Kind::Polygon: {
                std::vector<glm::vec2> pts;
                for (auto& p : s.points) pts.push_back(m.Apply(p));
                AddPolygon(std::move(pts), out);
                break;
            }
            case LocalShape2D::Kind::Capsule: {
                // A capsule becomes two end circles and a box between them. Ends (0, -0.5) and (0,
                // 0.5) with radius 0.5 give two circles and a box of 1 by 1. When the ends nearly
                // meet, one circle is enough and the direction between them would be unreliable.
                glm::vec2 a = m.Apply(s.points[0]), b = m.Apply(s.points[1]);
                float r = std::max(kMinExtent, s.radius * grow);
                out.push_back({true, {a}, r});
                if (glm::distance(a, b) > 4 * b2_linearSlop) {
                    out.push_back({true, {b}, r});
                    glm::vec2 d = glm::normalize(b - a);
                    glm::vec2 n = glm::vec2(-d.y, d.x) * r;
                    AddPolygon({a - n, b - n, b + n, a + n}, out);
                }
                break;
            }
        }
    }
}

// Turns the primitives into a flat list that Same can compare. The kind and the point count go in
// as well, so that different shapes do not read alike: a circle of radius 0.5 at (1, 0) becomes 1,
// 0.5, 1, 1, 0.
void Flatten(const std::vector<Prim>& prims, std::vector<float>& out) {
    for (const Prim& p : prims) {
        out.push_back(p.circle ? 1.0f : 2.0f);
        out.push_back(p.radius);
        out.push_back(static_cast<float>(p.points.size()));
        for (auto& q : p.points) {
            out.push_back(q.x);
            out.push_back(q.y);
        }
    }
}

// Allows a small difference, because the same shape worked out from a moved or turned body comes
// back with rounding noise. An exact test would rebuild the fixtures of moving bodies again and
// again, and their contacts would be lost each time.
bool Same(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > kShapeTolerance) return false;
    }
    return true;
}

Collider2D* ColliderOf(const b2Fixture* f) {
    // SyncCollider puts this pointer on each fixture it creates. It holds only while the collider
    // lives, which is why Remove destroys the fixtures first.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

b2BodyType ToB2(BodyType2D t) {
    switch (t) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace

// Keeps the layers apart that the collision matrix says should not meet.
class Physics2D::Filter : public b2ContactFilter {
public:
    explicit Filter(const CollisionMatrix& layers) : layers_(layers) {}
    // Box2D asks this before it makes a contact, and again after Refilter. It reads the clamped
    // layer_ from the last sync, so a layer change counts once SyncCollider has seen it.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return layers_.Collides(ColliderOf(a)->layer_, ColliderOf(b)->layer_);
    }

private:
    const CollisionMatrix& layers_;
};

Physics2D::Physics2D(World& world)
    : world_(world),
      filter_(std::make_unique<Filter>(layers_)),
      b2world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    b2world_->SetAllowSleeping(false);  // resting contacts keep reporting, moved statics wake nothing
    b2world_->SetContactFilter(filter_.get());
    world.SetService<Physics2D>(this);
    world.AddSystem(this);
    // A collider enabled while the world had no Physics2D found none in OnEnable and was not added
    // then, so such components are handed over here.
    AddEnabledBefore<Rigidbody2D, Collider2D>(world, *this);
}

// Components may outlive this object, and the collider's destructor calls Remove through system_,
// so the back pointers are cleared. Bodies and fixtures are not destroyed one by one: they go with
// b2world_, and the components just forget them.
Physics2D::~Physics2D() {
    for (auto* c : colliders_) {
        c->system_ = nullptr;
        c->fixtures_.clear();
        c->ownBody_ = nullptr;
        c->attached_ = nullptr;
    }
    for (auto* b : bodies_) {
        b->system_ = nullptr;
        b->body_ = nullptr;
    }
    world_.RemoveService(this);
    world_.RemoveSystem(this);
}

Physics2D* Physics2D::Of(const World& world) {
    return world.Service<Physics2D>();
}

glm::vec2 Physics2D::Gravity() const {
    b2Vec2 g = b2world_->GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(glm::vec2 gravity) {
    b2world_->SetGravity({gravity.x, gravity.y});
}

void Physics2D::FixedStep(float dt) {
    if (mode_ == Mode::FixedUpdate) Simulate(dt);
}

void Physics2D::ObjectDestroyed(GameObject& object) {
    for (auto* c : ItemsOn(colliders_, object)) Remove(*c);
    for (auto* b : ItemsOn(bodies_, object)) Remove(*b);
}

// The id is given once and kept through Remove and a later Add, so a body that is switched off and
// on returns to its old place in the order. Raising topology_ makes the colliders look for their
// body again at the next sync.
void Physics2D::Add(Rigidbody2D& body) {
    if (body.system_ == this) return;
    body.system_ = this;
    if (!body.id_) body.id_ = nextId_++;
    body.syncedVersion_ = 0;
    ++topology_;
    InsertInIdOrder(bodies_, &body, [](const Rigidbody2D* b) { return b->id_; });
}

void Physics2D::Remove(Rigidbody2D& body) {
    if (body.system_ != this) return;
    // Must come before the body leaves the list and loses system_: it strips the fixtures of the
    // attached colliders and keeps the velocities for a later Add.
    DestroyBody(body);
    body.system_ = nullptr;
    std::erase(bodies_, &body);
    ++topology_;
    RenewIfEmpty();
}

void Physics2D::Add(Collider2D& collider) {
    if (collider.system_ == this) return;
    collider.system_ = this;
    if (!collider.id_) collider.id_ = nextId_++;
    InsertInIdOrder(colliders_, &collider, [](const Collider2D* c) { return c->id_; });
}

// Fixtures go before the static body, since destroying the body frees them and would leave
// fixtures_ dangling. Clearing seen_ makes the next sync after a new Add build everything, even if
// nothing about the collider changed meanwhile.
void Physics2D::Remove(Collider2D& collider) {
    if (collider.system_ != this) return;
    DestroyFixtures(collider);
    if (collider.ownBody_) {
        b2world_->DestroyBody(collider.ownBody_);
        collider.ownBody_ = nullptr;
    }
    collider.system_ = nullptr;
    collider.seen_ = {};
    std::erase(colliders_, &collider);
    RenewIfEmpty();
}

// A world that has held bodies keeps traces of them (its broad phase's recycled proxies, its contact
// list), which change the order in which later contacts are found and solved. Once the last body and
// collider are gone, a fresh world takes its place, so that a stage plays the same whatever was played
// before it.
void Physics2D::RenewIfEmpty() {
    // Box2D must not be replaced while it is inside Step. The new world gets the old gravity and
    // the same settings as in the constructor, so a setting added there belongs here too.
    if (!bodies_.empty() || !colliders_.empty() || stepping_) return;
    const b2Vec2 gravity = b2world_->GetGravity();
    b2world_ = std::make_unique<b2World>(gravity);
    b2world_->SetAllowSleeping(false);
    b2world_->SetContactFilter(filter_.get());
    pairs_.clear();
}

// Also marks the body's mass as stale, so attached_ is cleared last. seen_ is left as it was: a
// caller that wants the collider rebuilt must also change something SyncCollider compares, as
// DestroyBody does by raising topology_.
void Physics2D::DestroyFixtures(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
    c.fixtures_.clear();
    c.built_.clear();
    if (c.attached_) c.attached_->massDirty_ = true;
    c.attached_ = nullptr;
}

// The colliders let go of their fixtures first, because Box2D frees those with the body. The
// velocities are saved, the angular one in degrees, so that a body created later goes on at the
// same speed. Without a body it returns early and leaves topology_ alone, so an unsimulated body
// does not force a full sync each time.
void Physics2D::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    for (auto* c : colliders_)
        if (c->attached_ == &rb) DestroyFixtures(*c);
    b2Vec2 v = rb.body_->GetLinearVelocity();
    rb.velocity_ = {v.x, v.y};
    rb.angularVelocity_ = glm::degrees(rb.body_->GetAngularVelocity());
    b2world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    ++topology_;
}

void Physics2D::SyncBody(Rigidbody2D& rb) {
    // Switching simulated off removes the Box2D body but keeps the component registered; switching
    // it on again takes the creation path below, from the current transform and the saved
    // velocity.
    if (!rb.simulated) {
        DestroyBody(rb);
        return;
    }
    Transform& t = rb.GetTransform();
    if (!rb.body_) {
        Frame2D frame = FrameOf(t);
        b2BodyDef def;
        def.type = ToB2(rb.bodyType);
        def.position = {frame.position.x, frame.position.y};
        def.angle = frame.angle;
        def.linearVelocity = {rb.velocity_.x, rb.velocity_.y};
        def.angularVelocity = glm::radians(rb.angularVelocity_);
        def.fixedRotation = rb.freezeRotation;
        def.gravityScale = rb.gravityScale;
        def.linearDamping = rb.linearDrag;
        def.angularDamping = rb.angularDrag;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
        rb.body_ = b2world_->CreateBody(&def);
        // Colliders that were left out while there was no body now compare unequal and get their
        // fixtures in the same sync.
        ++topology_;
        rb.frameAngle_ = frame.angle;
        rb.syncedVersion_ = t.Version();
        rb.massDirty_ = true;
        // The shown values record what Box2D was last told. Later syncs compare the public fields
        // with them and call a setter only where one differs.
        rb.shownType_ = rb.bodyType;
        rb.shownMass_ = rb.mass;
        rb.shownGravity_ = rb.gravityScale;
        rb.shownDrag_ = rb.linearDrag;
        rb.shownAngularDrag_ = rb.angularDrag;
        rb.shownFreezeRotation_ = rb.freezeRotation;
        return;
    }
    b2Body* body = rb.body_;
    if (rb.shownType_ != rb.bodyType) {
        body->SetType(ToB2(rb.bodyType));
        rb.shownType_ = rb.bodyType;
        // Box2D works out the mass from the fixtures again when the type or the fixed rotation
        // changes, which overwrites the mass set by UpdateMass, so it has to be set anew.
        rb.massDirty_ = true;
    }
    if (rb.shownFreezeRotation_ != rb.freezeRotation) {
        body->SetFixedRotation(rb.freezeRotation);
        rb.shownFreezeRotation_ = rb.freezeRotation;
        rb.massDirty_ = true;
    }
    if (rb.shownMass_ != rb.mass) {
        rb.shownMass_ = rb.mass;
        rb.massDirty_ = true;
    }
    if (rb.shownGravity_ != rb.gravityScale) body->SetGravityScale(rb.shownGravity_ = rb.gravityScale);
    if (rb.shownDrag_ != rb.linearDrag) body->SetLinearDamping(rb.shownDrag_ = rb.linearDrag);
    if (rb.shownAngularDrag_ != rb.angularDrag)
        body->SetAngularDamping(rb.shownAngularDrag_ = rb.angularDrag);
    if (t.Version() != rb.syncedVersion_) {
        // Moved by code or animation since the body last wrote it: the body follows.
        Frame2D frame = FrameOf(t);
        body->SetTransform({frame.position.x, frame.position.y}, frame.angle);
        rb.frameAngle_ = frame.angle;
        rb.syncedVersion_ = t.Version();
    }
}

// Brings one collider up to date in three stages: return if nothing it depends on has changed,
// find the body and compute the shapes in its frame, then rebuild the fixtures only if those
// shapes or the material differ. SyncBody must have run for the bodies first, or a new body would
// look unsimulated here.
void Physics2D::SyncCollider(Collider2D& c) {
    GameObject& object = c.Object();
    Collider2D::Seen seen;
    seen.valid = true;
    seen.topology = topology_;
    seen.version = object.GetTransform().Version();
    // The body of the last sync stands in for a search through the parents, which then runs only
    // when something changed. If that body has been destroyed the handle gives null and the
    // version counts as 0.
    seen.body = c.seen_.body;
    const Rigidbody2D* seenBody = seen.body.Get();
    seen.bodyVersion = seenBody ? seenBody->GetTransform().Version() : 0;
    seen.layer = object.Layer();
    auto own = c.ShapeFields();
    seen.fields = {own[0],
                   own[1],
                   own[2],
                   own[3],
                   c.offset.x,
                   c.offset.y,
                   c.isTrigger ? 1.0f : 0.0f,
                   c.friction * 1000 + c.bounciness};
    if (seen == c.seen_) return;

    // layer_ is overwritten at once, so the old value is kept to tell below whether the contacts
    // need filtering again.
    const int prevLayer = c.layer_;
    c.layer_ = CollisionMatrix::Clamp(object.Layer());
    Rigidbody2D* rb = object.GetComponentInParent<Rigidbody2D>();
    seen.body = rb;
    seen.bodyVersion = rb ? rb->GetTransform().Version() : 0;
    // Stored before the early return below, so a collider on an unsimulated body is also skipped
    // until something changes; creating the body raises topology_ and brings it back.
    c.seen_ = seen;
    // A collider on a body that is not simulated takes no part at all.
    if (rb && !(rb->system_ == this && rb->body_)) {
        DestroyFixtures(c);
        if (c.ownBody_) {
            b2world_->DestroyBody(c.ownBody_);
            c.ownBody_ = nullptr;
        }
        return;
    }
    // A static collider uses its own transform as the frame, so moving or turning it changes only
    // the pose of ownBody_ while its shapes stay the same. On a body, the shapes hold the
    // collider's place relative to that body.
    Frame2D frame = rb ? FrameOf(rb->GetTransform()) : FrameOf(object.GetTransform());
    std::vector<LocalShape2D> shapes;
    c.Describe(shapes);
    std::vector<Prim> prims;
    BuildPrims(shapes, InFrame(frame, object.GetTransform().LocalToWorld()), prims);
    std::vector<float> built;
    Flatten(prims, built);
    built.push_back(c.isTrigger ? 1.0f : 0.0f);
    built.push_back(c.friction);
    built.push_back(c.bounciness);
    // Ids tell bodies apart, and 0 stands for none, so a change of body shows up in the comparison
    // as well.
    built.push_back(rb ? static_cast<float>(rb->id_) : 0.0f);

    // The collider has come under a body and its static body is no longer needed; the fixtures go
    // first, as they are part of it.
    if (rb && c.ownBody_) {
        DestroyFixtures(c);
        b2world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    if (!rb) {
        if (!c.ownBody_) {
            // Any fixtures left at this point sit on a body the collider no longer belongs to.
            DestroyFixtures(c);
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {frame.position.x, frame.position.y};
            def.angle = frame.angle;
            c.ownBody_ = b2world_->CreateBody(&def);
        } else {
            b2Vec2 p = c.ownBody_->GetPosition();
            // An exact test is enough, since the pose was set from these same values; an unmoved
            // collider costs Box2D no broad-phase update.
            if (p.x != frame.position.x || p.y != frame.position.y || c.ownBody_->GetAngle() != frame.angle) {
                c.ownBody_->SetTransform({frame.position.x, frame.position.y}, frame.angle);
            }
        }
    }
    // A body that moved gets here on each sync because its transform version changed, but its
    // shapes in the body's frame are the same, so fixtures and contacts survive. A change of layer
    // alone needs no new fixtures; Refilter makes Box2D ask the filter about them again.
    if (!c.fixtures_.empty() && c.attached_ == rb && Same(built, c.built_)) {
        if (c.layer_ != prevLayer)
            for (b2Fixture* f : c.fixtures_) f->Refilter();
        return;
    }

    DestroyFixtures(c);
    b2Body* body = rb ? rb->body_ : c.ownBody_;
    for (const Prim& p : prims) {
        // These can live on the stack, because CreateFixture copies the shape.
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef def;
        if (p.circle) {
            circle.m_p = {p.points[0].x, p.points[0].y};
            circle.m_radius = p.radius;
            def.shape = &circle;
        } else {
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t i = 0; i < p.points.size(); ++i) v[i] = {p.points[i].x, p.points[i].y};
            polygon.Set(v, static_cast<int32>(p.points.size()));
            def.shape = &polygon;
        }
        // Density 1 only sets how the mass is spread over the shapes; UpdateMass scales it to the
        // body's mass. Triggers weigh nothing and so do not shift the centre of mass.
        def.density = c.isTrigger ? 0.0f : 1.0f;
        def.friction = std::max(0.0f, c.friction);
        def.restitution = std::max(0.0f, c.bounciness);
        def.isSensor = c.isTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixtures_.push_back(body->CreateFixture(&def));
    }
    // Set after DestroyFixtures, which clears both the stored shape and the attachment.
    c.built_ = std::move(built);
    c.attached_ = rb;
    if (rb) rb->massDirty_ = true;
}

// The flag is dropped even for a body that is not dynamic, since SyncBody raises it again when the
// type changes.
void Physics2D::UpdateMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    if (!rb.body_ || rb.bodyType != BodyType2D::Dynamic) return;
    b2Body* body = rb.body_;
    // Goes back to the mass given by the densities; otherwise the values read next would be those
    // set by the last call.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    const float mass = std::max(1e-4f, rb.mass);
    bool shaped = false;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) shaped = shaped || f->GetDensity() > 0;
    if (shaped && md.mass > 0) {
        // Keep the shape's spread of mass but give the body the mass it asks for.
        float c2 = b2Dot(md.center, md.center);
        // Box2D gives the inertia about the body's origin, so the part due to the centre's
        // distance is taken off, the rest scaled, and that part added back for the new mass. With
        // mass 4, inertia 6 and the centre 1 away, 2 is left about the centre; for a mass of 2 the
        // result is 2 * 0.5 + 2 * 1 = 3.
        float aboutCentre = md.I - md.mass * c2;
        md.I = aboutCentre * (mass / md.mass) + mass * c2;
    } else {
        // With no solid shape there is nothing to spread the mass over, so it sits at the origin,
        // and without inertia contacts and torques do not turn the body.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    body->SetMassData(&md);
}

// The order matters: colliders need their Box2D body to exist, and masses need the final fixtures.
// Both earlier passes can set massDirty_, so it is read last.
void Physics2D::SyncTransforms() {
    for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->massDirty_) UpdateMass(*bodies_[i]);
}

void Physics2D::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->body_ || rb->bodyType == BodyType2D::Static) continue;
        Transform& t = rb->GetTransform();
        b2Vec2 p = rb->body_->GetPosition();
        float angle = rb->body_->GetAngle();
        glm::vec3 was = t.Position();
        // Physics knows no depth, so z keeps its value. Writing only on a change leaves the
        // version of a resting body's transform alone, and its colliders can then be skipped at
        // the next sync.
        if (was.x != p.x || was.y != p.y) t.SetPosition({p.x, p.y, was.z});
        if (angle != rb->frameAngle_) {
            // Only the turn since the last sync is added, in front of the present rotation, so a
            // tilt or a half turn about y is kept. If frameAngle_ is 0.5 and the body now stands
            // at 0.7, the transform turns by 0.2 radians about the world's z.
            t.SetRotation(glm::angleAxis(angle - rb->frameAngle_, glm::vec3(0, 0, 1)) * t.Rotation());
            rb->frameAngle_ = angle;
        }
        // Read after the writes above, so that SyncBody does not take them for a move made by code
        // and set the body again.
        rb->syncedVersion_ = t.Version();
    }
}

void Physics2D::Simulate(float dt) {
    // A call made from inside the step is ignored, as Box2D cannot be stepped or changed then.
    if (dt <= 0 || stepping_) return;
    SyncTransforms();
    struct Pin {
        Rigidbody2D* rb;
        b2Vec2 at;
    };
    std::vector<Pin> pins;
    for (Rigidbody2D* rb : bodies_) {
        // Taken out before the checks below, so what was asked of a body that is static, kinematic
        // or unsimulated is dropped and does not burst out later. A force works over the step and
        // an impulse at once: on mass 1 with dt 0.02, a force of 10 adds 0.2 to the speed and an
        // impulse of 10 adds 10.
        glm::vec2 force = std::exchange(rb->pendingForce_, glm::vec2(0));
        glm::vec2 impulse = std::exchange(rb->pendingImpulse_, glm::vec2(0));
        if (!rb->body_ || rb->bodyType != BodyType2D::Dynamic) continue;
        if (force != glm::vec2(0)) rb->body_->ApplyForceToCenter({force.x, force.y}, true);
        if (impulse != glm::vec2(0)) rb->body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
        // Box2D has no lock for a single axis, so the position before the step is noted and
        // restored afterwards on the frozen axis. It is read after SyncTransforms, so code can
        // still move a frozen body.
        if (rb->freezePositionX || rb->freezePositionY) pins.push_back({rb, rb->body_->GetPosition()});
    }
    stepping_ = true;
    b2world_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    for (const Pin& pin : pins) {
        b2Body* b = pin.rb->body_;
        b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        if (pin.rb->freezePositionX) p.x = pin.at.x, v.x = 0;
        if (pin.rb->freezePositionY) p.y = pin.at.y, v.y = 0;
        b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
    // Comes after the pins, or the transforms would show frozen bodies where the solver pushed
    // them.
    WriteBack();

    std::map<uint64_t, Pair> now;
    GatherPairs(now);
    const std::vector<Event> events = ContactEvents(pairs_, now);
    // Replaced before delivery, so listeners run when the transforms and the remembered pairs
    // already describe the finished step.
    pairs_ = std::move(now);
    for (const Event& e : events) Deliver(e);
}

void Physics2D::GatherPairs(std::map<uint64_t, Pair>& out) {
    for (b2Contact* contact = b2world_->GetContactList(); contact; contact = contact->GetNext()) {
        // A contact exists as soon as the bounding boxes meet, so most of the meaning lies in
        // IsTouching.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        // Triggers are left to the overlap search below, which also finds the pairs Box2D makes no
        // contact for.
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D* a = ColliderOf(fa);
        Collider2D* b = ColliderOf(fb);
        if (a == b) continue;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from a to b; ours, seen from the lower id, points toward it.
        glm::vec2 normal(-wm.normal.x, -wm.normal.y);
        // The lower id goes first, so two colliders give the same entry whichever way Box2D orders
        // them. Say the first has id 7, the second id 3, and Box2D's normal is (0, 1): it is
        // turned to (0, -1), toward 7, and after the swap back to (0, 1), toward 3.
        if (a->id_ > b->id_) {
            std::swap(a, b);
            normal = -normal;
        }
        // Colliders with several fixtures can touch through more than one contact, as when a
        // capsule's circle and box both rest on a floor; their points gather in one pair.
        Pair& pair = PairEntry(out, a, a->id_, b, b->id_);
        const int count = contact->GetManifold()->pointCount;
        for (int i = 0; i < count; ++i) {
            pair.points.push_back({{wm.points[i].x, wm.points[i].y}, normal, wm.separations[i]});
        }
    }

    // Triggers by overlap, so that they also meet colliders without bodies and other triggers.
    struct Overlaps : b2QueryCallback {
        const Physics2D* self;
        b2Fixture* trigger;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* mine = ColliderOf(trigger);
            Collider2D* other = ColliderOf(f);
            // A trigger does not report colliders on its own body, which overlap it for good.
            // Colliders without a Rigidbody2D have a static body each, so they do meet.
            if (other == mine || f->GetBody() == trigger->GetBody()) return true;
            // An AABB query does not go through the contact filter, so the layers are checked
            // here.
            if (!self->layers_.Collides(mine->layer_, other->layer_)) return true;
            // The query goes by bounding boxes that Box2D keeps somewhat enlarged, so the true
            // shapes have to be tested too.
            if (b2TestOverlap(trigger->GetShape(), 0, f->GetShape(), 0, trigger->GetBody()->GetTransform(),
                              f->GetBody()->GetTransform())) {
                found.push_back(other);
            }
            return true;
        }
    };
    for (Collider2D* c : colliders_) {
        if (!c->isTrigger) continue;
        for (b2Fixture* f : c->fixtures_) {
            Overlaps query;
            query.self = this;
            query.trigger = f;
            b2world_->QueryAABB(&query, f->GetAABB(0));
            // The same collider may be listed once per fixture, and two overlapping triggers find
            // each other from both sides; each time it is the same pair, so it is reported once.
            for (Collider2D* other : query.found) {
                Collider2D* a = c->id_ < other->id_ ? c : other;
                Collider2D* b = a == c ? other : c;
                Pair& pair = PairEntry(out, a, a->id_, b, b->id_);
                pair.trigger = true;
            }
        }
    }
}

void Physics2D::Deliver(const Event& e) {
    static const ContactMessages<ContactListener2D, Collider2D, Collision2D> kMessages = {
        {&ContactListener2D::OnCollisionEnter2D, &ContactListener2D::OnCollisionStay2D,
         &ContactListener2D::OnCollisionExit2D},
        {&ContactListener2D::OnTriggerEnter2D, &ContactListener2D::OnTriggerStay2D,
         &ContactListener2D::OnTriggerExit2D}};
    auto bodyOf = [](Collider2D* c) { return c->attached_; };
    // Runs once for each side of the pair, so both colliders' listeners hear of it from their own
    // point of view.
    DeliverEventSide(e, true, bodyOf, kMessages, listeners_);
    DeliverEventSide(e, false, bodyOf, kMessages, listeners_);
}

bool Physics2D::Accepts(const b2Fixture* f, uint32_t mask, QueryTriggers triggers) const {
    const Collider2D* c = ColliderOf(f);
    if (!(mask & CollisionMatrix::Bit(c->layer_))) return false;
    return !(triggers == QueryTriggers::Ignore && c->isTrigger);
}

// The work of all casts: collects what holds the start at distance 0, then what the ray or circle
// meets on its way, keeps the nearest hit per collider and sorts. closestOnly trims the sorted
// list and does not shorten the search.
std::vector<RaycastHit2D> Physics2D::Cast(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                          uint32_t mask, QueryTriggers triggers, bool closestOnly) {
    SyncTransforms();
    const float len = glm::length(direction);
    const glm::vec2 dir = len > 1e-9f ? direction / len : glm::vec2(0);
    // The direction's length does not count: (0, 5) with distance 3 ends 3 units up. Without a
    // direction the distance becomes 0, and only colliders holding the start are found.
    distance = len > 1e-9f ? std::clamp(distance, 0.0f, kNoLimit) : 0.0f;
    radius = std::max(0.0f, radius);
    std::map<Collider2D*, RaycastHit2D> best;
    auto offer = [&](b2Fixture* f, glm::vec2 point, glm::vec2 normal, float at) {
        Collider2D* c = ColliderOf(f);
        auto it = best.find(c);
        // A collider made of several fixtures is offered more than once; the nearest hit stays,
        // and on a tie the first.
        if (it != best.end() && it->second.distance <= at) return;
        best[c] = {c, c->attached_, point, normal, at};
    };

    // What already holds the start.
    b2CircleShape probe;
    // For a ray this small circle only gives the query box some size; TestPoint then decides.
    probe.m_radius = std::max(radius, 1e-4f);
    b2Transform at;
    at.Set({origin.x, origin.y}, 0);
    struct Collect : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    Collect start;
    b2AABB box;
    box.lowerBound = {origin.x - probe.m_radius, origin.y - probe.m_radius};
    box.upperBound = {origin.x + probe.m_radius, origin.y + probe.m_radius};
    b2world_->QueryAABB(&start, box);
    std::vector<b2Fixture*> inside;
    for (b2Fixture* f : start.found) {
        if (!Accepts(f, mask, triggers)) continue;
        // Needed as a stage of its own, because Box2D's ray cast does not report a shape that the
        // ray starts in.
        bool holds = radius > 0 ? b2TestOverlap(&probe, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())
                                : f->TestPoint({origin.x, origin.y});
        if (holds) {
            inside.push_back(f);
            // There is no surface point to report, so the hit lies at the origin with its normal
            // against the cast.
            offer(f, origin, -dir, 0);
        }
    }

    if (distance > 1e-5f) {  // the broadphase refuses a ray of no length
        glm::vec2 end = origin + dir * distance;
        if (radius <= 0) {
            struct Ray : b2RayCastCallback {
                std::vector<std::tuple<b2Fixture*, glm::vec2, glm::vec2, float>> hits;
                float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
                    hits.emplace_back(f, glm::vec2(p.x, p.y), glm::vec2(n.x, n.y), fraction);
                    // Returning 1 leaves the ray at full length, so fixtures come in whatever
                    // order the tree gives and none is cut off by a nearer one that the filter
                    // rejects later.
                    return 1;
                }
            };
            Ray ray;
            b2world_->RayCast(&ray, {origin.x, origin.y}, {end.x, end.y});
            for (auto& [f, p, n, fraction] : ray.hits) {
                // The fraction is a share of the way: 0.25 of distance 8 is a hit at 2.
                if (Accepts(f, mask, triggers)) offer(f, p, n, fraction * distance);
            }
        } else {
            // The box covers the whole sweep, so for a slanting cast it holds many fixtures the
            // circle never reaches; the shape cast sorts those out.
            Collect swept;
            box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
            box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
            b2world_->QueryAABB(&swept, box);
            b2CircleShape ball;
            ball.m_radius = radius;
            for (b2Fixture* f : swept.found) {
                if (!Accepts(f, mask, triggers) ||
                    std::find(inside.begin(), inside.end(), f) != inside.end()) {
                    continue;
                }
                b2ShapeCastInput in;
                // The fixture stands still as A and the ball moves as B, starting from `at`, which
                // is the origin of the cast. lambda is the share of the translation covered at the
                // touch.
                in.proxyA.Set(f->GetShape(), 0);
                in.proxyB.Set(&ball, 0);
                in.transformA = f->GetBody()->GetTransform();
                in.transformB = at;
                in.translationB = {dir.x * distance, dir.y * distance};
                b2ShapeCastOutput out;
                if (!b2ShapeCast(&out, &in)) continue;
                glm::vec2 n(out.normal.x, out.normal.y);
                // Makes the normal face against the cast, as it does for rays.
                if (glm::dot(n, dir) > 0) n = -n;
                offer(f, {out.point.x, out.point.y}, n, out.lambda * distance);
            }
        }
    }

    std::vector<RaycastHit2D> hits;
    hits.reserve(best.size());
    for (auto& [c, hit] : best) hits.push_back(hit);
    // The map is ordered by address, which can differ from run to run. Sorting by distance, then
    // id, gives equal hits a fixed order.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->id_ < b.collider->id_;
    });
    if (closestOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask,
                                QueryTriggers triggers) {
    auto hits = Cast(origin, 0, direction, distance, layerMask, triggers, true);
    return hits.empty() ? RaycastHit2D{} : hits[0];
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance,
                                                uint32_t layerMask, QueryTriggers triggers) {
    return Cast(origin, 0, direction, distance, layerMask, triggers, false);
}

RaycastHit2D Physics2D::CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                   uint32_t layerMask, QueryTriggers triggers) {
    // The least radius keeps Cast on its circle path, as a radius of 0 would make it a ray.
    auto hits = Cast(origin, std::max(radius, 1e-4f), direction, distance, layerMask, triggers, true);
    return hits.empty() ? RaycastHit2D{} : hits[0];
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(glm::vec2 origin, float radius, glm::vec2 direction,
                                                   float distance, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    return Cast(origin, std::max(radius, 1e-4f), direction, distance, layerMask, triggers, false);
}

namespace {

// Colliders whose fixtures overlap `shape` placed at `where`, in the order they were added.
template <typename Accept>
std::vector<Collider2D*> OverlapShape(b2World& world, const b2Shape& shape, const b2Transform& where,
                                      const Accept& accept) {
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    Query q;
    b2AABB box;
    shape.ComputeAABB(&box, where, 0);
    world.QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        // Only colliders already accepted as overlapping are skipped, so if one fixture misses,
        // the collider's other fixtures are still tried.
        if (!accept(f) || std::find(out.begin(), out.end(), c) != out.end()) continue;
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, where, f->GetBody()->GetTransform())) out.push_back(c);
    }
    return out;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircle(glm::vec2 centre, float radius, uint32_t layerMask,
                                                  QueryTriggers triggers) {
    SyncTransforms();
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 1e-4f);
    b2Transform where;
    where.Set({centre.x, centre.y}, 0);
    auto out =
        OverlapShape(*b2world_, circle, where, [&](b2Fixture* f) { return Accepts(f, layerMask, triggers); });
    // Fixtures come in the order of Box2D's tree, which depends on past movement; ids make the
    // result repeatable.
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->id_ < b->id_; });
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapBox(glm::vec2 centre, glm::vec2 size, float angleDegrees,
                                               uint32_t layerMask, QueryTriggers triggers) {
    SyncTransforms();
    b2PolygonShape box;
    // A negative size counts as positive, and a flat box keeps a little thickness: size (2, 0)
    // gives half sizes of 1 and kMinExtent.
    glm::vec2 h = glm::max(glm::abs(size) * 0.5f, glm::vec2(kMinExtent));
    box.SetAsBox(h.x, h.y);
    b2Transform where;
    where.Set({centre.x, centre.y}, glm::radians(angleDegrees));
    auto out =
        OverlapShape(*b2world_, box, where, [&](b2Fixture* f) { return Accepts(f, layerMask, triggers); });
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->id_ < b->id_; });
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapPoint(glm::vec2 point, uint32_t layerMask,
                                                 QueryTriggers triggers) {
    SyncTransforms();
    std::vector<Collider2D*> out;
    // Goes through the colliders themselves, which are kept in id order, so the result needs no
    // sorting and no collider appears twice.
    for (Collider2D* c : colliders_) {
        if (!(layerMask & CollisionMatrix::Bit(c->layer_))) continue;
        if (triggers == QueryTriggers::Ignore && c->isTrigger) continue;
        if (c->OverlapPoint(point)) out.push_back(c);
    }
    return out;
}

}  // namespace eng

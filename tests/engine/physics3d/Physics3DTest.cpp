/*
 * Checks 3D physics the way a game uses it: contact and trigger messages, layers, ray and shape
 * queries, forces, materials, mesh colliders and prefab loading. The fixture's helpers place boxes
 * and balls, Steps advances the simulation, and a Recorder component logs the messages its object
 * receives. A world frame does not step this system until its mode is set to FixedUpdate, so most
 * tests step by hand. Exact comparisons are used where nothing may move or where two runs must
 * agree; results of the solver get a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace {

using eng::Collision;

// Step counts convert to seconds by dividing by 60, so 30 steps are half a second.
constexpr float kStep = 1.0f / 60.0f;

// Logs each message as a phase and the other object's name. Trigger phases carry a leading t, so
// the log tells them from solid contacts.
struct Recorder : eng::Component, eng::ContactListener {
    std::vector<std::string> log;
    // Holds the newest enter or stay data; an exit does not overwrite it.
    Collision last;
    // Makes the enter callback destroy both objects while the step's messages are still going out.
    bool destroyBoth = false;
    std::vector<std::string>* outlives = nullptr;  // a copy of the log that survives the component

    void Note(const std::string& what, const std::string& other) {
        log.push_back(what + " " + other);
        // The log dies with its component, so this copy is what a test reads after the objects are
        // destroyed.
        if (outlives) outlives->push_back(Object().Name() + ": " + log.back());
    }
    void OnCollisionEnter(const Collision& c) override {
        Note("enter", c.OtherName());
        last = c;
        if (destroyBoth) {
            GetWorld().Destroy(c.OtherObject());
            // The object is still whole after this call, since destruction waits for the frame's
            // end, and it goes on receiving messages from later steps in the same frame.
            GetWorld().Destroy(Object());
        }
    }
    void OnCollisionStay(const Collision& c) override { Note("stay", c.OtherName()), last = c; }
    void OnCollisionExit(const Collision& c) override { Note("exit", c.OtherName()); }
    void OnTriggerEnter(eng::Collider& o) override { Note("tenter", o.Object().Name()); }
    void OnTriggerStay(eng::Collider& o) override { Note("tstay", o.Object().Name()); }
    void OnTriggerExit(eng::Collider& o) override { Note("texit", o.Object().Name()); }
    // Matches complete entries, which keeps "enter zone" apart from "tenter zone".
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

// Member order matters: the physics system refers to the world, so the world must be built before
// it and outlive it.
class Physics3DTest : public ::testing::Test {
protected:
    eng::World world;
    eng::Physics3D physics{world};

    // Leaving out the body makes a static collider. The size is full edge length, so a unit box at
    // height 0.5 stands on y = 0.
    eng::GameObject& Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool body = false) {
        auto& o = world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        if (body) o.AddComponent<eng::Rigidbody>();
        o.AddComponent<eng::BoxCollider>().size = size;
        return o;
    }
    // The top face lies at y = 0, since the box is 1 tall and centred at -0.5.
    eng::GameObject& Ground() { return Box("ground", {0, -0.5f, 0}, {20, 1, 20}); }
    // Always has a body, so the ball falls unless a test switches gravity off.
    eng::GameObject& Ball(const std::string& name, glm::vec3 at, float radius) {
        auto& o = world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<eng::Rigidbody>();
        o.AddComponent<eng::SphereCollider>().radius = radius;
        return o;
    }
    // Moves the physics on without a world frame, so objects marked for destruction stay until a
    // test calls RunFrame.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) physics.Simulate(kStep);
    }
};

TEST_F(Physics3DTest, SteppedOnlyByHandUnlessToldOtherwise) {
    auto& ball = Ball("ball", {0, 5, 0}, 0.5f);
    for (int i = 0; i < 30; ++i) world.RunFrame(kStep);
    // Compared exactly, because a single step would already have moved the ball.
    EXPECT_EQ(ball.GetTransform().Position().y, 5);  // the fixed step leaves it alone
    Steps(30);
    float y = ball.GetTransform().Position().y;
    // Half a second of free fall covers 0.5 * 9.81 * 0.25 = 1.23. The tolerance leaves room for
    // the small error of stepping.
    EXPECT_NEAR(y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    physics.SetMode(eng::Physics3D::Mode::FixedUpdate);
    // Two steps' worth of frame time is now enough to move the ball further down.
    world.RunFrame(kStep * 2);
    EXPECT_LT(ball.GetTransform().Position().y, y);
}

TEST_F(Physics3DTest, CollisionEnterStayAtRestAndExitReachBothSidesWithPoints) {
    auto& ground = Ground();
    auto& crate = Box("crate", {0, 2, 0}, {1, 1, 1}, true);
    auto& onCrate = crate.AddComponent<Recorder>();
    auto& onGround = ground.AddComponent<Recorder>();
    // The drop of 1.5 takes about 33 steps, so over 100 of the 150 are spent at rest, where stay
    // messages must keep coming.
    Steps(150);
    EXPECT_EQ(onCrate.Count("enter ground"), 1);
    EXPECT_EQ(onGround.Count("enter crate"), 1);
    EXPECT_GT(onCrate.Count("stay ground"), 60);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    ASSERT_FALSE(onCrate.last.contacts.empty());
    EXPECT_NEAR(onCrate.last.contacts[0].normal.y, 1, 1e-3);
    EXPECT_NEAR(onCrate.last.contacts[0].point.y, 0, 0.02f);
    // Null because the ground has no Rigidbody. Each side gets the normal pointing from the other
    // object toward itself, hence the opposite signs.
    EXPECT_EQ(onCrate.last.otherBody, nullptr);
    EXPECT_NEAR(onGround.last.contacts[0].normal.y, -1, 1e-3);

    crate.GetTransform().SetPosition({0, 5, 0});
    onCrate.log.clear();
    // The new position breaks the contact, and this step sends the exit alone, with no last stay
    // before it.
    Steps(1);
    EXPECT_EQ(onCrate.log, std::vector<std::string>{"exit ground"});
}

TEST_F(Physics3DTest, TriggersMeetBodiesStaticCollidersAndOtherTriggers) {
    auto& zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<eng::BoxCollider>()->isTrigger = true;
    auto& onZone = zone.AddComponent<Recorder>();
    auto& ball = Ball("ball", {0, 2, 0}, 0.25f);
    auto& onBall = ball.AddComponent<Recorder>();
    auto& probe = Box("probe", {0.9f, 0, 0}, {0.5f, 0.5f, 0.5f});
    probe.GetComponent<eng::BoxCollider>()->isTrigger = true;
    Box("post", {-0.9f, 0, 0}, {0.5f, 0.5f, 0.5f});
    // After 1.5 s the ball is far below the zone, whose bottom is at -1, so both its enter and its
    // exit have been sent.
    Steps(90);
    EXPECT_EQ(onBall.Count("tenter zone"), 1);
    EXPECT_EQ(onBall.Count("texit zone"), 1);
    EXPECT_GT(onBall.Count("tstay zone"), 1);
    EXPECT_EQ(onZone.Count("tenter ball"), 1);
    EXPECT_EQ(onZone.Count("tenter probe"), 1);
    EXPECT_EQ(onZone.Count("tenter post"), 1);
    // The probe overlaps from the start: one enter, then a stay in each of the remaining 89 steps.
    EXPECT_EQ(onZone.Count("tstay probe"), 89);
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f);
    EXPECT_EQ(onBall.Count("enter zone"), 0);

    auto* probeBox = probe.GetComponent<eng::BoxCollider>();
    probeBox->SetEnabled(false);
    // Emptied after disabling, so the exit logged next must come from the step itself.
    onZone.log.clear();
    Steps(1);
    EXPECT_EQ(onZone.log, (std::vector<std::string>{"texit probe", "tstay post"}));  // in the order added
    probeBox->SetEnabled(true);
    onZone.log.clear();
    Steps(1);
    EXPECT_EQ(onZone.Count("tenter probe"), 1);
}

// Overlaps between things that stand still are kept from step to step: a reshape, a new listener, a body
// at rest on the spot and a trigger carried by a body must all still be seen.
TEST_F(Physics3DTest, TriggersOverStillThingsSeeReshapesNewListenersAndTheirOwnBody) {
    auto& zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone.GetComponent<eng::BoxCollider>()->isTrigger = true;
    auto& onZone = zone.AddComponent<Recorder>();
    // The post spans x 0.7 to 1.7 and so reaches 0.3 into the zone, whose side is at 1.
    auto& post = Box("post", {1.2f, 0, 0}, {1, 1, 1});
    Steps(3);
    // Three steps over an unchanging pair give one enter and two stays.
    EXPECT_EQ(onZone.Count("tstay post"), 2);

    auto& onPost = post.AddComponent<Recorder>();  // added while the pair holds still
    Steps(1);
    // A late listener joins an overlap that is already under way, so its first message is a stay,
    // not an enter.
    EXPECT_EQ(onPost.log, std::vector<std::string>{"tstay zone"});
    // With half a width of 0.1, the post now begins at x = 1.1, just past the zone.
    post.GetComponent<eng::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};  // now clear of the zone
    onZone.log.clear();
    Steps(1);
    EXPECT_EQ(onZone.log, std::vector<std::string>{"texit post"});
    post.GetComponent<eng::BoxCollider>()->size = {1, 1, 1};
    onZone.log.clear();
    Steps(1);
    EXPECT_EQ(onZone.log, std::vector<std::string>{"tenter post"});

    // A sensor on a crate reports the ground it rests on, never the crate's own collider.
    Ground();
    auto& crate = Box("crate", {5, 0.5f, 0}, {1, 1, 1}, true);
    // The sensor has no body of its own and rides on the crate's, so the crate's collider must not
    // count as something it meets.
    auto& sensor = world.CreateObject("sensor", &crate);
    auto& sensorBox = sensor.AddComponent<eng::BoxCollider>();
    // At 1.2 on a side it sticks out 0.1 below the crate and so dips into the ground while the
    // crate itself only rests on it.
    sensorBox.size = {1.2f, 1.2f, 1.2f};
    sensorBox.isTrigger = true;
    auto& onSensor = sensor.AddComponent<Recorder>();
    Steps(30);
    EXPECT_EQ(onSensor.Count("tenter ground"), 1);
    EXPECT_EQ(onSensor.Count("tenter crate"), 0);
    crate.GetTransform().SetPosition({5, 3, 0});
    onSensor.log.clear();
    // At height 3 the sensor's underside is at 2.4, clear of the ground. The exact log also shows
    // that the crate is not mentioned.
    Steps(1);
    EXPECT_EQ(onSensor.log, std::vector<std::string>{"texit ground"});
}

TEST_F(Physics3DTest, ColliderTurnedTriggerReshapedAndMovedAtRunTime) {
    auto& ground = Ground();
    auto& crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    auto& rec = crate.AddComponent<Recorder>();
    Steps(10);
    ASSERT_EQ(rec.Count("enter ground"), 1);
    ground.GetComponent<eng::BoxCollider>()->isTrigger = true;
    rec.log.clear();
    Steps(1);
    // The solid contact is closed before the trigger overlap opens, both within one step.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"exit ground", "tenter ground"}));
    Steps(30);
    EXPECT_LT(crate.GetTransform().Position().y, 0.0f);

    // Placed at height 10, away from the ground and the falling crate, so the rays below can meet
    // nothing but the wall.
    auto& wall = Box("wall", {5, 10, 0}, {1, 1, 1});
    // Asks again on each call and never steps, so every change to the wall has to be visible to
    // the query straight away.
    auto ray = [&] { return physics.Raycast({0, 10, 0}, {1, 0, 0}, 20, ~0u, eng::QueryTriggers::Ignore); };
    EXPECT_NEAR(ray().distance, 4.5f, 1e-3);
    wall.GetComponent<eng::BoxCollider>()->size = {3, 1, 1};
    EXPECT_NEAR(ray().distance, 3.5f, 1e-3);
    wall.GetTransform().SetPosition({8, 10, 0});
    EXPECT_NEAR(ray().distance, 6.5f, 1e-3);
    wall.GetTransform().SetLocalScale({2, 1, 1});
    // A size of 3 scaled by 2 is 6 wide, so around x = 8 the near face is at 5.
    EXPECT_NEAR(ray().distance, 5, 1e-3);
    wall.GetTransform().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(ray());
    // Brought back and checked with a hit first, so that the next miss can only come from
    // disabling the collider.
    wall.GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_TRUE(ray());
    wall.GetComponent<eng::BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(ray());

    // A disabled body takes its colliders out with it; enabled again it carries on.
    auto& rb = *crate.GetComponent<eng::Rigidbody>();
    // Disabling the body both halts the crate and removes its collider from queries; it does not
    // turn the collider static.
    rb.SetEnabled(false);
    glm::vec3 at = crate.GetTransform().Position();
    Steps(10);
    EXPECT_EQ(crate.GetTransform().Position(), at);
    EXPECT_TRUE(physics.OverlapSphere(at, 0.1f, ~0u, eng::QueryTriggers::Ignore).empty());
    rb.SetEnabled(true);
    Steps(10);
    EXPECT_LT(crate.GetTransform().Position().y, at.y);

    // A disabled body destroyed later leaves a static collider behind.
    rb.SetEnabled(false);
    Steps(1);
    world.Destroy(rb);
    // Runs the pending destruction with no time passing. The reference rb is dead after this line.
    world.RunFrame(0);
    at = crate.GetTransform().Position();
    Steps(5);
    EXPECT_EQ(crate.GetTransform().Position(), at);
    // The single hit is the crate's own collider. It now stands without a body, and the ground is
    // a trigger that the query ignores.
    EXPECT_EQ(physics.OverlapSphere(at, 0.1f, ~0u, eng::QueryTriggers::Ignore).size(), 1u);
}

TEST_F(Physics3DTest, ABodyReshapedWhileItMovesKeepsItsVelocity) {
    // With no gravity the speed along z has nothing to change it, so any loss would come from
    // rebuilding the shape.
    physics.SetGravity({0, 0, 0});
    auto& runner = world.CreateObject("runner");
    auto& rb = runner.AddComponent<eng::Rigidbody>();
    auto& capsule = runner.AddComponent<eng::CapsuleCollider>();
    capsule.center = {0, 1, 0};
    rb.SetVelocity({0, 0, 2});
    Steps(1);
    // Lying down, as a falling figure does: along z, low and thin.
    capsule.direction = eng::CapsuleAxis::Z;
    capsule.center = {0, 0.15f, -0.9f};
    // The lying capsule reaches from 1.8 behind the object's position up to it, and from -0.05 to
    // 0.35 in height.
    capsule.radius = 0.2f;
    capsule.height = 1.8f;
    Steps(1);
    EXPECT_NEAR(rb.Velocity().z, 2, 1e-4);
    glm::vec3 at = runner.GetTransform().Position();
    // Comes from behind at the capsule's own height, so it must meet the rounded end 1.8 behind
    // the object.
    auto hit = physics.Raycast(at + glm::vec3(0, 0.15f, -5), {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.z, at.z - 1.8f, 1e-2);
    // Passes well above the lying capsule's top at 0.35; a hit here would mean the upright shape
    // was still in place.
    EXPECT_FALSE(physics.Raycast(at + glm::vec3(0, 1.5f, -5), {0, 0, 1}, 10));
}

TEST_F(Physics3DTest, LayerMatrixKeepsLayersApart) {
    constexpr int kGhosts = 6;
    // The ignored pair covers trigger overlaps too, which is why the ghost's log stays empty after
    // it has passed the zone.
    physics.Layers().SetIgnore(kGhosts, 0, true);
    Ground();
    auto& ghost = Box("ghost", {0, 1, 0}, {1, 1, 1}, true);
    ghost.SetLayer(kGhosts);
    auto& rec = ghost.AddComponent<Recorder>();
    auto& zone = Box("zone", {0, -3, 0}, {4, 1, 4});
    zone.GetComponent<eng::BoxCollider>()->isTrigger = true;
    // The fall of about 4.9 in one second ends near y = -3.9, below the ground and the zone.
    Steps(60);
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0f);
    EXPECT_TRUE(rec.log.empty());
    ghost.SetLayer(0);
    ghost.GetTransform().SetPosition({0, 1, 0});
    // Clears the speed from the first fall, so the ghost starts its second one from rest.
    ghost.GetComponent<eng::Rigidbody>()->SetVelocity({0, 0, 0});
    Steps(60);
    EXPECT_EQ(rec.Count("enter ground"), 1);
}

TEST_F(Physics3DTest, RaysAndSphereCastsHitMissMaskAndOrder) {
    // Seen from the origin along x, the zone begins at 1.25, near at 2.5 and far at 5.5. Only far
    // is on layer 3.
    Box("near", {3, 0, 0}, {1, 1, 1});
    Box("far", {6, 0, 0}, {1, 1, 1}).SetLayer(3);
    auto& zone = Box("zone", {1.5f, 0, 0}, {0.5f, 4, 4});
    zone.GetComponent<eng::BoxCollider>()->isTrigger = true;
    const uint32_t all = eng::CollisionMatrix::kAllLayers;
    // A null hit marks a row that must miss, and its distance is then not looked at.
    struct Case {
        const char* what;
        glm::vec3 dir;
        float length;
        uint32_t mask;
        eng::QueryTriggers triggers;
        const char* hit;
        float distance;
    };
    const Case cases[] = {
        {"closest", {1, 0, 0}, 100, all, eng::QueryTriggers::Ignore, "near", 2.5f},
        {"trigger counts", {1, 0, 0}, 100, all, eng::QueryTriggers::Collide, "zone", 1.25f},
        {"mask", {1, 0, 0}, 100, eng::CollisionMatrix::Bit(3), eng::QueryTriggers::Ignore, "far", 5.5f},
        {"miss", {0, 1, 0}, 100, all, eng::QueryTriggers::Collide, nullptr, 0},
        {"too short", {1, 0, 0}, 2, all, eng::QueryTriggers::Ignore, nullptr, 0},
    };
    for (const Case& c : cases) {
        // In the short row the ray ends at 2, between the ignored zone and near's face at 2.5.
        auto hit = physics.Raycast({0, 0, 0}, c.dir, c.length, c.mask, c.triggers);
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.what;
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider->Object().Name(), c.hit) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3) << c.what;
    }
    // Triggers are included by default, and the hits are ordered from nearest to farthest.
    auto hits = physics.RaycastAll({0, 0, 0}, {1, 0, 0}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Object().Name(), "zone");
    EXPECT_EQ(hits[2].collider->Object().Name(), "far");
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-3);
    EXPECT_NEAR(hits[1].point.x, 2.5f, 1e-3);

    auto sweep = physics.SphereCast({0, 0.7f, 0}, 0.3f, {1, 0, 0}, 100, all, eng::QueryTriggers::Ignore);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep.collider->Object().Name(), "near");
    // The sphere's centre passes 0.2 above near's top edge, so a radius of 0.3 touches it about
    // 0.224 before x = 2.5.
    EXPECT_NEAR(sweep.distance, 2.5f - std::sqrt(0.3f * 0.3f - 0.2f * 0.2f), 0.03f);
    // Raised to 0.9, the sphere's underside is at 0.6 and misses the top of near at 0.5.
    EXPECT_FALSE(physics.SphereCast({0, 0.9f, 0}, 0.3f, {1, 0, 0}, 100, all, eng::QueryTriggers::Ignore));

    // Reaches from 3.4 to 5.6 along x, just past the facing sides of near at 3.5 and far at 5.5.
    auto around = physics.OverlapSphere({4.5f, 0, 0}, 1.1f);
    ASSERT_EQ(around.size(), 2u);
    EXPECT_EQ(around[0]->Object().Name(), "near");
    // Even 0.8 to each side covers only 3.7 to 5.3, which lies inside the gap.
    EXPECT_EQ(physics.OverlapBox({4.5f, 0, 0}, {0.8f, 0.1f, 0.1f}).size(), 0u);
    // This box is inside the zone and nothing else, so ignoring triggers must leave the result
    // empty.
    EXPECT_EQ(physics
                  .OverlapBox({1.5f, 1.8f, 0}, {0.1f, 0.1f, 0.1f}, glm::quat(1, 0, 0, 0), all,
                              eng::QueryTriggers::Ignore)
                  .size(),
              0u);
}

TEST_F(Physics3DTest, GroundTestSphereCastSkipsTheCasterAndTriggers) {
    Ground();
    // The trigger floats between the runner's middle and the ground, right in the path of the
    // cast.
    auto& pickup = Box("pickup", {0, 0.3f, 0}, {0.2f, 0.2f, 0.2f});
    pickup.GetComponent<eng::BoxCollider>()->isTrigger = true;
    auto& runner = world.CreateObject("runner");
    auto& rb = runner.AddComponent<eng::Rigidbody>();
    // Keeps the capsule upright, so its centre stays straight above the object's position.
    rb.constraints = eng::freeze::kRotation;
    auto& capsule = runner.AddComponent<eng::CapsuleCollider>();
    capsule.center = {0, 1, 0};
    Steps(30);
    // The cast starts in the middle of the runner's own capsule, and still the answer has to be
    // the ground.
    glm::vec3 from = runner.GetTransform().Position() + glm::vec3(0, capsule.center.y, 0);
    auto grounded = [&] {
        // The sphere's centre travels half the capsule's height, to the level of the feet, so its
        // underside ends half a radius below them. That is enough to find ground the runner is
        // standing on.
        return physics.SphereCast(from, capsule.radius * 0.5f, {0, -1, 0}, capsule.height * 0.5f, ~0u,
                                  eng::QueryTriggers::Ignore);
    };
    auto hit = grounded();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Object().Name(), "ground");
    // The lambda reads this variable by reference, so the same cast now starts one unit higher and
    // ends before the ground.
    from.y += 1;
    EXPECT_FALSE(grounded());
}

TEST_F(Physics3DTest, ForcesOfEveryModeWaitForTheNextStep) {
    physics.SetGravity({0, 0, 0});
    auto& puck = Box("puck", {0, 0, 0}, {1, 1, 1}, true);
    auto& rb = *puck.GetComponent<eng::Rigidbody>();
    // A mass far from 1 separates the modes that divide by it from those that do not.
    rb.mass = 80;
    rb.constraints = eng::freeze::kRotation;
    Steps(1);
    struct Case {
        eng::ForceMode mode;
        glm::vec3 push;
        glm::vec3 change;  // velocity change after one step
    };
    // Impulse gives 640 / 80 = 8 and Force gives 4800 / 80 / 60 = 1. VelocityChange and
    // Acceleration leave mass out, so the last row is simply -50 / 60.
    const Case cases[] = {
        {eng::ForceMode::Impulse, {0, 80 * 8, 0}, {0, 8, 0}},
        {eng::ForceMode::VelocityChange, {3, 0, 0}, {3, 0, 0}},
        {eng::ForceMode::Force, {0, 0, 80 * 60}, {0, 0, 1}},
        {eng::ForceMode::Acceleration, {0, -50, 0}, {0, -50 * kStep, 0}},
    };
    for (const Case& c : cases) {
        // Starts each row from rest, so no row carries over speed from the one before.
        rb.SetVelocity({0, 0, 0});
        rb.AddForce(c.push, c.mode);
        EXPECT_EQ(rb.Velocity(), glm::vec3(0));
        Steps(1);
        glm::vec3 v = rb.Velocity();
        EXPECT_NEAR(v.x, c.change.x, 1e-3);
        EXPECT_NEAR(v.y, c.change.y, 1e-3);
        EXPECT_NEAR(v.z, c.change.z, 1e-3);
        Steps(1);  // a force lasts one step, an impulse is given once
        EXPECT_NEAR(glm::length(rb.Velocity() - v), 0, 1e-3);
    }

    rb.SetVelocity({0, 0, 0});
    // Assigning replaces the whole set, so rotation has to be named again to stay frozen.
    rb.constraints = eng::freeze::kPositionY | eng::freeze::kRotation;
    rb.AddForce({5, 5, 0}, eng::ForceMode::VelocityChange);
    float y = puck.GetTransform().Position().y;
    // Ten steps at speed 5 cover about 0.83 in x. The height is compared exactly, since a frozen
    // axis may not drift.
    Steps(10);
    EXPECT_EQ(puck.GetTransform().Position().y, y);
    EXPECT_GT(puck.GetTransform().Position().x, 0.5f);

    rb.constraints = eng::freeze::kNone;
    rb.drag = 1;
    rb.SetVelocity({6, 0, 0});
    Steps(1);
    // Drag divides the speed by 1 + drag * dt in each step: 6 / 1.0167 is about 5.90.
    EXPECT_NEAR(rb.Velocity().x, 6 / (1 + kStep), 1e-3);
}

TEST_F(Physics3DTest, KinematicBodyPushesAndMaterialsCombine) {
    auto& ground = Ground();
    ground.GetComponent<eng::BoxCollider>()->material = {0.6f, 0.6f, 0, eng::MaterialCombine::Average,
                                                         eng::MaterialCombine::Average};
    // A crate with a frictionless, minimum-combined material slides on; one with the default stops.
    auto& slider = Box("slider", {-3, 0.5f, 0}, {1, 1, 1}, true);
    // The ground asks for an average but the slider for the minimum. The slider keeps its speed,
    // so the minimum decides, and min(0, 0.6) is no friction at all.
    slider.GetComponent<eng::BoxCollider>()->material = {0, 0, 0, eng::MaterialCombine::Minimum,
                                                         eng::MaterialCombine::Minimum};
    // Set 4 to the side in z, so the two crates slide along separate lanes.
    auto& sticker = Box("sticker", {-3, 0.5f, 4}, {1, 1, 1}, true);
    Steps(5);
    slider.GetComponent<eng::Rigidbody>()->SetVelocity({2, 0, 0});
    sticker.GetComponent<eng::Rigidbody>()->SetVelocity({2, 0, 0});
    Steps(60);
    EXPECT_NEAR(slider.GetComponent<eng::Rigidbody>()->Velocity().x, 2, 0.05f);
    EXPECT_NEAR(sticker.GetComponent<eng::Rigidbody>()->Velocity().x, 0, 0.05f);

    // A kinematic paddle moved by its transform shoves a free ball, and meets no static collider.
    auto& paddle = Box("paddle", {5, 1, 0}, {0.5f, 2, 2}, true);
    paddle.GetComponent<eng::Rigidbody>()->isKinematic = true;
    auto& onPaddle = paddle.AddComponent<Recorder>();
    auto& ball = Ball("ball", {6, 0.5f, 0}, 0.5f);
    Steps(5);
    for (int i = 0; i < 20; ++i) {
        // Moving in small pieces with a step after each lets the paddle push the ball. Its face
        // goes from 5.25 to 6.25, so a ball of radius 0.5 has to end near 6.75 or beyond.
        paddle.GetTransform().SetPosition(paddle.GetTransform().Position() + glm::vec3(0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_GT(ball.GetTransform().Position().x, 6.3f);
    EXPECT_EQ(onPaddle.Count("enter ball"), 1);
    EXPECT_EQ(onPaddle.Count("enter ground"), 0);
    EXPECT_NEAR(paddle.GetTransform().Position().y, 1, 1e-6);  // kinematic: gravity does nothing
}

TEST_F(Physics3DTest, MeshColliderHoldsABallAndAnswersRays) {
    auto& floor = world.CreateObject("floor");
    auto& mesh = floor.AddComponent<eng::MeshCollider>();
    mesh.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Two triangles make one flat square. Both are wound so that their normals point up, toward
    // the ball and the ray.
    mesh.indices = {0, 2, 1, 0, 3, 2};
    auto& ball = Ball("ball", {0, 2, 0}, 0.5f);
    auto& rec = ball.AddComponent<Recorder>();
    Steps(120);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(rec.Count("enter floor"), 1);
    // Aimed away from the ball, which rests at the origin, so only the mesh can be hit, 3 below
    // the start.
    auto hit = physics.Raycast({2, 3, 2}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &mesh);
    EXPECT_NEAR(hit.distance, 3, 1e-3);
}

TEST_F(Physics3DTest, DestroyingBothObjectsInsideAContactMessageIsSafe) {
    // Destruction needs a world frame, and the frame has to step the physics as well, which this
    // system does only in FixedUpdate mode.
    physics.SetMode(eng::Physics3D::Mode::FixedUpdate);
    auto& ground = Ground();
    auto& crate = Box("crate", {0, 0.5f, 0}, {1, 1, 1}, true);
    std::vector<std::string> heard;
    auto& killer = crate.AddComponent<Recorder>();
    killer.destroyBoth = true;
    killer.outlives = &heard;
    ground.AddComponent<Recorder>().outlives = &heard;
    // The frame holds two steps. The second still reports a stay to both sides, since the objects
    // marked in the first are removed only when the frame ends.
    world.RunFrame(kStep * 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"ground: enter crate", "crate: enter ground",
                                               "ground: stay crate", "crate: stay ground"}));
    EXPECT_EQ(world.LiveObjectCount(), 0u);
    world.RunFrame(kStep);
    // A hit here would mean that a collider had outlived its object.
    EXPECT_FALSE(physics.Raycast({0, 5, 0}, {0, -1, 0}));
}

TEST_F(Physics3DTest, PrefabFieldsAndRepeatableResults) {
    std::string error;
    auto prefab = eng::Prefab::Parse(
        R"({"name": "block", "position": [0, 3, 0], "components": [
              {"type": "Rigidbody", "mass": 2, "constraints": ["positionX", "rotation"]},
              {"type": "BoxCollider", "size": [1, 1, 1],
               "material": {"dynamicFriction": 0, "bounciness": 0.5, "frictionCombine": "minimum"}}]})",
        "block.json", {}, error);
    ASSERT_TRUE(prefab) << error;
    // An unknown constraint name must make the whole parse fail, with the file named in the error.
    auto bad = eng::Prefab::Parse(R"({"components": [{"type": "Rigidbody", "constraints": ["sideways"]}]})",
                                  "bad.json", {}, error);
    EXPECT_FALSE(bad);
    EXPECT_NE(error.find("bad.json"), std::string::npos);

    // Builds a new world each time from the same parsed prefab, so the runs differ in nothing but
    // the moment they are made.
    auto run = [&] {
        eng::World w;
        eng::Physics3D p(w);
        auto& ground = w.CreateObject("ground");
        ground.GetTransform().SetLocalEuler({0, 0, 8});
        ground.AddComponent<eng::BoxCollider>().size = {20, 1, 20};
        std::vector<eng::GameObject*> blocks;
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* b = prefab->Instantiate(w);
            // Replaces the position from the prefab. Blocks 1 tall are spaced 1.1 apart, so the
            // stack starts without overlaps and tumbles on the slope.
            b->GetTransform().SetPosition({i * 0.3f, 2 + i * 1.1f, i * 0.2f});
            blocks.push_back(b);
        }
        for (int i = 0; i < 120; ++i) p.Simulate(kStep);
        // Read after the run, so the two constraints named in the prefab must have been combined
        // and also kept through the simulation.
        EXPECT_EQ(blocks[0]->GetComponent<eng::Rigidbody>()->constraints,
                  eng::freeze::kPositionX | eng::freeze::kRotation);
        EXPECT_EQ(blocks[0]->GetComponent<eng::BoxCollider>()->material.frictionCombine,
                  eng::MaterialCombine::Minimum);
        std::vector<glm::vec3> out;
        for (auto* b : blocks) out.push_back(b->GetTransform().Position());
        return out;
    };
    auto a = run(), b = run();
    EXPECT_EQ(a, b);
    // Block 1 starts at 1 * 0.3 and must keep exactly that x, although the ground slopes along x
    // and other blocks knock against it.
    EXPECT_EQ(a[1].x, 0.3f);  // x frozen
}

}  // namespace

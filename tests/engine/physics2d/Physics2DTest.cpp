/*
 * Checks 2D physics from contact and trigger messages through queries, forces and body handling to
 * prefab loading. The fixture pairs a world with a physics system; tests place boxes and bodies,
 * advance the simulation step by step, and read transforms, velocities or the log kept by a
 * Recorder component. Messages are sent during a step, while queries see changes to colliders at
 * once, so several tests query without stepping first. Destruction takes effect at the end of a
 * world frame, not of a physics step, and tests that destroy something run a frame for that
 * reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace {

using eng::Collision2D;

// Sixty steps make one second, which is the scale behind the step counts and fall distances below.
constexpr float kStep = 1.0f / 60.0f;

// Writes every contact message it hears as "phase kind other-name".
struct Recorder : eng::Component, eng::ContactListener2D {
    std::vector<std::string> log;
    // A copy of the latest enter or stay message. Exit leaves it alone, so the contact points can
    // still be read after the objects part.
    Collision2D last;
    // When set, the first enter message destroys both objects from within the callback.
    bool destroyBoth = false;
    std::vector<std::string>* outlives = nullptr;  // a copy of the log that survives the component

    void Note(const std::string& what, const std::string& other) {
        log.push_back(what + " " + other);
        // Destroying the object takes its log along, so the copy goes to a list owned by the test,
        // with the object's own name in front to tell the two sides apart.
        if (outlives) outlives->push_back(Object().Name() + ": " + log.back());
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("enter", c.OtherName());
        last = c;
        if (destroyBoth) {
            // Both calls only mark the objects. They stay usable until the frame ends, so Object()
            // on the next line still works.
            GetWorld().Destroy(c.OtherObject());
            GetWorld().Destroy(Object());
        }
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("stay", c.OtherName()), last = c; }
    void OnCollisionExit2D(const Collision2D& c) override { Note("exit", c.OtherName()); }
    void OnTriggerEnter2D(eng::Collider2D& o) override { Note("tenter", o.Object().Name()); }
    void OnTriggerStay2D(eng::Collider2D& o) override { Note("tstay", o.Object().Name()); }
    void OnTriggerExit2D(eng::Collider2D& o) override { Note("texit", o.Object().Name()); }

    // Compares whole entries, so "enter ground" does not also count "tenter ground".
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

// The physics system is built on the world, so it is declared second and goes away first.
class Physics2DTest : public ::testing::Test {
protected:
    eng::World world;
    eng::Physics2D physics{world};

    // Without a body the box is a static collider. The size is the full width and height, not half
    // of it.
    eng::GameObject& Box(const std::string& name, glm::vec2 at, glm::vec2 size, bool body = false) {
        auto& o = world.CreateObject(name);
        o.GetTransform().SetPosition({at, 0});
        if (body) o.AddComponent<eng::Rigidbody2D>();
        o.AddComponent<eng::BoxCollider2D>().size = size;
        return o;
    }
    // Centred at -0.5 and 1 tall, so its top lies at y = 0 and a unit crate rests with its centre
    // at 0.5.
    eng::GameObject& Ground() { return Box("ground", {0, -0.5f}, {20, 1}); }
    // Steps the physics directly without running a world frame, so pending destruction is not
    // carried out here.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) physics.Simulate(kStep);
    }
};

TEST_F(Physics2DTest, CollisionEnterStayAtRestAndExitReachBothSidesWithPoints) {
    auto& ground = Ground();
    auto& crate = Box("crate", {0, 2}, {1, 1}, true);
    auto& onCrate = crate.AddComponent<Recorder>();
    auto& onGround = ground.AddComponent<Recorder>();
    // The crate's underside starts 1.5 above the ground, a fall of about 0.55 s or 33 steps. That
    // leaves more than 80 steps at rest for the stay count.
    Steps(120);  // falls, lands and rests
    EXPECT_EQ(onCrate.Count("enter ground"), 1);
    EXPECT_EQ(onGround.Count("enter crate"), 1);
    EXPECT_GT(onCrate.Count("stay ground"), 60);  // at rest the stays keep coming
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    ASSERT_FALSE(onCrate.last.contacts.empty());
    EXPECT_NEAR(onCrate.last.contacts[0].normal.y, 1, 1e-4);  // from the ground toward the crate
    EXPECT_NEAR(onCrate.last.contacts[0].point.y, 0, 0.02f);
    // The ground has a collider but no Rigidbody2D, so there is no other body to report. The
    // ground's own message has the normal turned round.
    EXPECT_EQ(onCrate.last.otherBody, nullptr);
    EXPECT_NEAR(onGround.last.contacts[0].normal.y, -1, 1e-4);

    crate.GetTransform().SetPosition({0, 5, 0});  // moved by code: the body follows
    // Cleared after the move because the exit is sent by the next step, not by setting the
    // position. That one step lets the crate fall about 0.003, well within the tolerance on its
    // height.
    onCrate.log.clear();
    Steps(1);
    EXPECT_EQ(onCrate.log, std::vector<std::string>{"exit ground"});
    EXPECT_NEAR(crate.GetTransform().Position().y, 5, 0.01f);
}

TEST_F(Physics2DTest, TriggersMeetBodiesStaticCollidersAndOtherTriggers) {
    auto& zone = Box("zone", {0, 0}, {2, 2});
    // The zone covers -1 to 1 on both axes. The probe and the post each straddle one of its sides
    // and stay clear of the ball's path at x = 0.
    zone.GetComponent<eng::BoxCollider2D>()->isTrigger = true;
    auto& onZone = zone.AddComponent<Recorder>();
    auto& ball = world.CreateObject("ball");
    ball.GetTransform().SetPosition({0, 2, 0});
    ball.AddComponent<eng::Rigidbody2D>();
    ball.AddComponent<eng::CircleCollider2D>().radius = 0.25f;
    auto& onBall = ball.AddComponent<Recorder>();
    // A second trigger and a plain static box, neither with a body, overlapping the zone.
    auto& probe = Box("probe", {0.9f, 0}, {0.5f, 0.5f});
    probe.GetComponent<eng::BoxCollider2D>()->isTrigger = true;
    Box("post", {-0.9f, 0}, {0.5f, 0.5f});

    // In 1.5 s the ball falls about 11 units, so it has entered the zone and left it again at the
    // bottom.
    Steps(90);  // the ball falls through the zone
    EXPECT_EQ(onBall.Count("tenter zone"), 1);
    EXPECT_EQ(onBall.Count("texit zone"), 1);
    EXPECT_GT(onBall.Count("tstay zone"), 1);
    EXPECT_EQ(onZone.Count("tenter ball"), 1);
    EXPECT_EQ(onZone.Count("tenter probe"), 1);
    EXPECT_EQ(onZone.Count("tenter post"), 1);
    // The first of the 90 steps reports the enter, and each of the other 89 reports a stay.
    EXPECT_EQ(onZone.Count("tstay probe"), 89);
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f);  // a trigger stops nothing
    EXPECT_EQ(onBall.Count("enter zone"), 0);

    // Disabling a collider ends its contacts; enabling it starts them again.
    auto* probeBox = probe.GetComponent<eng::BoxCollider2D>();
    probeBox->SetEnabled(false);
    // The log is emptied after the collider is disabled, which shows that the exit comes with the
    // next step and not from the SetEnabled call.
    onZone.log.clear();
    Steps(1);
    EXPECT_EQ(onZone.log, (std::vector<std::string>{"texit probe", "tstay post"}));  // in the order added
    probeBox->SetEnabled(true);
    onZone.log.clear();
    Steps(1);
    EXPECT_EQ(onZone.Count("tenter probe"), 1);
    // Switching off the whole object ends the overlap just as disabling its collider did.
    probe.SetActive(false);
    onZone.log.clear();
    Steps(1);
    EXPECT_EQ(onZone.Count("texit probe"), 1);
}

TEST_F(Physics2DTest, ColliderTurnedTriggerReshapedAndMovedAtRunTime) {
    auto& ground = Ground();
    // Placed touching the ground, so the contact begins without a fall.
    auto& crate = Box("crate", {0, 0.5f}, {1, 1}, true);
    auto& rec = crate.AddComponent<Recorder>();
    Steps(10);
    ASSERT_EQ(rec.Count("enter ground"), 1);

    ground.GetComponent<eng::BoxCollider2D>()->isTrigger = true;  // written straight into the field
    rec.log.clear();
    Steps(1);
    // One step closes the solid contact and opens the trigger overlap, in that order.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"exit ground", "tenter ground"}));
    Steps(30);
    EXPECT_LT(crate.GetTransform().Position().y, 0.0f);  // now falls through

    // Reshaped and moved static colliders are seen by the next query.
    auto& wall = Box("wall", {5, 0}, {1, 1});
    // The near face is at 5 - 0.5 = 4.5. The ground is a trigger by now, and Ignore keeps it out
    // of the answer.
    EXPECT_NEAR(physics.Raycast({0, 0}, {1, 0}, 10, eng::CollisionMatrix::Bit(0), eng::QueryTriggers::Ignore)
                    .distance,
                4.5f, 1e-3);
    // No step runs between these changes and the rays. Three wide at x = 5 puts the face at 3.5;
    // moved to x = 8 it is at 6.5.
    wall.GetComponent<eng::BoxCollider2D>()->size = {3, 1};
    EXPECT_NEAR(physics.Raycast({0, 0}, {1, 0}, 10, ~0u, eng::QueryTriggers::Ignore).distance, 3.5f, 1e-3);
    wall.GetTransform().SetPosition({8, 0, 0});
    EXPECT_NEAR(physics.Raycast({0, 0}, {1, 0}, 10, ~0u, eng::QueryTriggers::Ignore).distance, 6.5f, 1e-3);
    wall.GetTransform().SetLocalScale({0, 1, 1});  // squashed flat it is a strip; at nothing, gone
    // With no width left, the strip stands at the wall's centre, x = 8; the tolerance leaves room
    // for a small thickness.
    EXPECT_NEAR(physics.Raycast({0, 0}, {1, 0}, 10, ~0u, eng::QueryTriggers::Ignore).distance, 8, 0.02f);
    wall.GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 10, ~0u, eng::QueryTriggers::Ignore));
    // The scale is restored first, so the miss below is due to the disabled collider and not to a
    // vanished shape.
    wall.GetTransform().SetLocalScale({1, 1, 1});
    wall.GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 10, ~0u, eng::QueryTriggers::Ignore));

    // A body that is not simulated stops, and its colliders take no part.
    auto& rb = *crate.GetComponent<eng::Rigidbody2D>();
    rb.simulated = false;
    glm::vec3 at = crate.GetTransform().Position();
    Steps(10);
    EXPECT_EQ(crate.GetTransform().Position(), at);
    // A body that is not simulated is also hidden from queries, even at its own position.
    EXPECT_TRUE(physics.OverlapPoint(glm::vec2(at), ~0u, eng::QueryTriggers::Ignore).empty());
    rb.simulated = true;
    Steps(10);
    EXPECT_LT(crate.GetTransform().Position().y, at.y);

    // A disabled body destroyed later leaves a static collider behind.
    rb.SetEnabled(false);
    Steps(1);
    world.Destroy(rb);
    // A frame of zero length carries out the destruction without moving anything. From here on rb
    // refers to a destroyed component and must not be used.
    world.RunFrame(0);
    at = crate.GetTransform().Position();
    Steps(5);
    EXPECT_EQ(crate.GetTransform().Position(), at);
    // The collider that went missing with its disabled body is back, now static: it is found again
    // but does not fall.
    EXPECT_EQ(physics.OverlapPoint(glm::vec2(at), ~0u, eng::QueryTriggers::Ignore).size(), 1u);
}

TEST_F(Physics2DTest, LayerMatrixKeepsLayersApart) {
    constexpr int kGhosts = 5;
    // Ignoring layer 0 works on triggers as well as on solid contacts, and the zone below is there
    // to show it.
    physics.Layers().SetIgnore(kGhosts, 0, true);
    Ground().AddComponent<Recorder>();
    auto& ghost = Box("ghost", {0, 1}, {1, 1}, true);
    ghost.SetLayer(kGhosts);
    auto& rec = ghost.AddComponent<Recorder>();
    auto& zone = Box("zone", {0, -3}, {4, 1});
    zone.GetComponent<eng::BoxCollider2D>()->isTrigger = true;
    // One second of falling takes the ghost from y = 1 to about -3.9, through both the ground and
    // the zone.
    Steps(60);
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0f);
    EXPECT_TRUE(rec.log.empty());  // neither the ground nor the trigger (both layer 0)

    // Back to meeting layer 0 once it changes layer.
    ghost.SetLayer(0);
    ghost.GetTransform().SetPosition({0, 1, 0});
    // The ghost has gathered about 10 units a second by now. Without the reset it would hit the
    // ground at that speed.
    dynamic_cast<eng::Rigidbody2D*>(ghost.GetComponent<eng::Rigidbody2D>())->SetVelocity({0, 0});
    Steps(60);
    EXPECT_EQ(rec.Count("enter ground"), 1);
}

TEST_F(Physics2DTest, RaysAndCircleCastsHitMissMaskAndOrder) {
    // Along the x axis the zone spans 1.25 to 1.75, near 2.5 to 3.5 and far 5.5 to 6.5. The
    // expected distances below are these left faces as seen from the origin.
    Box("near", {3, 0}, {1, 1});
    auto& far = Box("far", {6, 0}, {1, 1});
    far.SetLayer(3);
    auto& zone = Box("zone", {1.5f, 0}, {0.5f, 4});
    zone.GetComponent<eng::BoxCollider2D>()->isTrigger = true;

    struct Case {
        const char* what;
        glm::vec2 origin, dir;
        uint32_t mask;
        eng::QueryTriggers triggers;
        const char* hit;  // null: miss
        // Compared only when a hit is expected; rows that should miss never reach that check.
        float distance;
    };
    const uint32_t all = eng::CollisionMatrix::kAllLayers;
    const Case cases[] = {
        {"closest", {0, 0}, {1, 0}, all, eng::QueryTriggers::Ignore, "near", 2.5f},
        {"trigger counts", {0, 0}, {1, 0}, all, eng::QueryTriggers::Collide, "zone", 1.25f},
        {"mask skips near",
         {0, 0},
         {1, 0},
         eng::CollisionMatrix::Bit(3),
         eng::QueryTriggers::Ignore,
         "far",
         5.5f},
        {"miss upward", {0, 0}, {0, 1}, all, eng::QueryTriggers::Collide, nullptr, 0},
        {"start inside", {3, 0}, {1, 0}, all, eng::QueryTriggers::Ignore, "near", 0},
        {"too short", {0, 0}, {1, 0}, all, eng::QueryTriggers::Ignore, nullptr, 2.0f},
    };
    for (const Case& c : cases) {
        // The row's name picks the ray length. A length of 2 ends before near's face at 2.5, and
        // the zone it crosses is a trigger, which that row ignores.
        float length = std::string(c.what) == "too short" ? 2.0f : 100.0f;
        auto hit = physics.Raycast(c.origin, c.dir, length, c.mask, c.triggers);
        if (!c.hit) {
            EXPECT_FALSE(hit) << c.what;
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider->Object().Name(), c.hit) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3) << c.what;
    }
    // With no filter given, the trigger is included. Hits come sorted by distance, so near is the
    // middle one, and its normal faces back along the ray.
    auto all_hits = physics.RaycastAll({0, 0}, {1, 0}, 100);
    ASSERT_EQ(all_hits.size(), 3u);
    EXPECT_EQ(all_hits[0].collider->Object().Name(), "zone");
    EXPECT_EQ(all_hits[2].collider->Object().Name(), "far");
    EXPECT_NEAR(all_hits[1].normal.x, -1, 1e-4);

    // Circle casts: a sweep above the ray's line clips the box's corner; a start overlap is at 0.
    auto sweep = physics.CircleCast({0, 0.7f}, 0.3f, {1, 0}, 100, all, eng::QueryTriggers::Ignore);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep.collider->Object().Name(), "near");
    // The circle's centre runs 0.2 above the corner at (2.5, 0.5). With radius 0.3 they touch when
    // the centre is sqrt(0.09 - 0.04) = 0.224 short of it, at about 2.276.
    EXPECT_NEAR(sweep.distance, 2.5f - std::sqrt(0.3f * 0.3f - 0.2f * 0.2f), 0.02f);
    EXPECT_NEAR(sweep.point.x, 2.5f, 0.02f);
    // At height 0.9 the circle's lowest point is 0.6, so it passes over the box, whose top is at
    // 0.5.
    EXPECT_FALSE(physics.CircleCast({0, 0.9f}, 0.3f, {1, 0}, 100, all, eng::QueryTriggers::Ignore));
    // The circle already reaches down to 0.4, inside near, before it moves.
    auto below = physics.CircleCastAll({3, 0.6f}, 0.2f, {0, -1}, 0.1f);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_EQ(below[0].distance, 0);

    auto inCircle = physics.OverlapCircle({1.5f, 1.9f}, 0.2f);
    ASSERT_EQ(inCircle.size(), 1u);
    EXPECT_EQ(inCircle[0], zone.GetComponent<eng::Collider2D>());
    // The gap between near and far runs from 3.5 to 5.5. A width of 1.6 covers 3.7 to 5.3 and
    // touches neither; 2.2 covers 3.4 to 5.6 and touches both. Turned by 90 degrees, the first box
    // is only 0.2 wide.
    EXPECT_EQ(physics.OverlapBox({4.5f, 0}, {1.6f, 0.2f}).size(), 0u);
    EXPECT_EQ(physics.OverlapBox({4.5f, 0}, {2.2f, 0.2f}).size(), 2u);
    EXPECT_EQ(physics.OverlapBox({4.5f, 0}, {1.6f, 0.2f}, 90).size(), 0u);
    // The point lies inside far, but far is on layer 3 and the mask lets only layer 0 through.
    EXPECT_EQ(physics.OverlapPoint({6, 0}, eng::CollisionMatrix::Bit(0)).size(), 0u);
}

TEST_F(Physics2DTest, ForcesAndImpulsesWaitForTheNextStep) {
    // Without gravity, any change of velocity must come from the forces given here.
    physics.SetGravity({0, 0});
    auto& puck = Box("puck", {0, 0}, {1, 1}, true);
    auto& rb = *puck.GetComponent<eng::Rigidbody2D>();
    rb.mass = 2;
    Steps(1);
    rb.AddForce({4, 0}, eng::ForceMode2D::Impulse);
    rb.AddForce({0, 120}, eng::ForceMode2D::Force);
    // Forces are stored up until the step, so the velocity still reads zero.
    EXPECT_EQ(rb.Velocity(), glm::vec2(0));
    Steps(1);
    EXPECT_NEAR(rb.Velocity().x, 2, 1e-4);                   // impulse / mass
    EXPECT_NEAR(rb.Velocity().y, 120 / 2.0f * kStep, 1e-4);  // force / mass * dt, for one step only
    Steps(1);
    // The force is used up after one step: y stays at 120 / 2 / 60 = 1 instead of growing to 2.
    EXPECT_NEAR(rb.Velocity().y, 1, 1e-4);

    rb.SetVelocity({0, 0});
    rb.freezePositionX = true;
    rb.AddForce({10, 10}, eng::ForceMode2D::Impulse);
    float x = puck.GetTransform().Position().x;
    // The impulse gives y a speed of 10 / 2 = 5, or about 0.42 in five steps, while the frozen x
    // must not change at all.
    Steps(5);
    EXPECT_EQ(puck.GetTransform().Position().x, x);
    EXPECT_GT(puck.GetTransform().Position().y, 0.1f);
}

TEST_F(Physics2DTest, ChildCollidersRideTheirBodyAndMirrorWithTheTransform) {
    physics.SetGravity({0, 0});
    auto& walker = world.CreateObject("walker");
    auto& rb = walker.AddComponent<eng::Rigidbody2D>();
    rb.freezeRotation = true;
    auto& capsule = walker.AddComponent<eng::CapsuleCollider2D>();
    capsule.size = {0.5f, 2};
    capsule.offset = {0.5f, 1};
    // The probe has no body of its own, so its collider attaches to the walker's. The capsule
    // spans x 0.25 to 0.75 and y 0 to 2.
    auto& probe = world.CreateObject("probe", &walker);
    probe.GetTransform().SetLocalPosition({1.5f, 0.5f, 0});
    auto& probeBox = probe.AddComponent<eng::BoxCollider2D>();
    probeBox.isTrigger = true;
    probeBox.size = {0.5f, 0.5f};
    auto& onWalker = walker.AddComponent<Recorder>();
    Steps(2);
    EXPECT_EQ(probeBox.AttachedRigidbody(), &rb);
    EXPECT_TRUE(onWalker.log.empty());  // its own trigger does not meet its own capsule
    EXPECT_EQ(physics.OverlapPoint({0.5f, 1.8f}).size(), 1u);

    // Facing the other way (a turn about y) mirrors the offset collider in x.
    walker.GetTransform().SetLocalEuler({0, 180, 0});
    EXPECT_EQ(physics.OverlapPoint({0.5f, 1.8f}).size(), 0u);
    EXPECT_EQ(physics.OverlapPoint({-0.5f, 1.8f}).size(), 1u);
    EXPECT_EQ(physics.OverlapPoint({-1.5f, 0.5f}).size(), 1u);

    // The body carries the child trigger into a wall; the message reaches the body's object too.
    Box("wall", {-3, 0.5f}, {0.5f, 4});
    rb.SetVelocity({-6, 0});
    // The probe's leading edge is at -1.75 and the wall's face at -2.75, so at 0.1 a step they
    // meet after about ten. After 15 steps the capsule has only reached -2.25, so the probe alone
    // touches the wall.
    Steps(15);
    EXPECT_EQ(onWalker.Count("tenter wall"), 1);
    EXPECT_NEAR(probe.GetTransform().Position().x, walker.GetTransform().Position().x - 1.5f, 1e-4);
}

TEST_F(Physics2DTest, DestroyingBothObjectsInsideAContactMessageIsSafe) {
    auto& ground = Ground();
    auto& crate = Box("crate", {0, 0.5f}, {1, 1}, true);
    std::vector<std::string> heard;
    auto& killer = crate.AddComponent<Recorder>();
    killer.destroyBoth = true;
    killer.outlives = &heard;
    ground.AddComponent<Recorder>().outlives = &heard;
    // Three steps fall within this one frame: one enter and two stays for each side, six entries
    // in all.
    world.RunFrame(kStep * 3);  // the first step's messages destroy both; later steps must cope
    // Both sides hear every step of the frame: destruction waits for the frame's end.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"ground: enter crate", "crate: enter ground", "ground: stay crate",
                                        "crate: stay ground", "ground: stay crate", "crate: stay ground"}));
    EXPECT_EQ(world.LiveObjectCount(), 0u);
    // One more frame runs with both objects gone, and the ray then shows that no collider was left
    // behind.
    world.RunFrame(kStep);
    EXPECT_FALSE(physics.Raycast({0, 5}, {0, -1}));
}

TEST_F(Physics2DTest, ScriptModeStopsTheFixedStepAndResultsRepeat) {
    // Each run owns its world and physics system, so equal results can only come from equal input.
    auto run = [](bool stopped) {
        eng::World w;
        eng::Physics2D p(w);
        if (stopped) p.SetMode(eng::Physics2D::Mode::Script);
        auto& ground = w.CreateObject("ground");
        // The slope makes the balls roll and collide, so a difference in the order of solving
        // would show in the final positions.
        ground.GetTransform().SetLocalEuler({0, 0, 10});
        ground.AddComponent<eng::BoxCollider2D>().size = {20, 1};
        std::vector<glm::vec2> out;
        for (int i = 0; i < 6; ++i) {
            auto& b = w.CreateObject("ball");
            // Neighbours start about 0.83 apart, more than the 0.6 diameter, so none overlap at
            // the start.
            b.GetTransform().SetPosition({i * 0.45f - 1, 2 + i * 0.7f, 0});
            b.AddComponent<eng::Rigidbody2D>();
            b.AddComponent<eng::CircleCollider2D>().radius = 0.3f;
        }
        for (int i = 0; i < 120; ++i) w.RunFrame(kStep);
        for (const auto& root : w.MainScene().Roots())
            out.push_back(glm::vec2(root->GetTransform().Position()));
        return out;
    };
    auto a = run(false), b = run(false), stopped = run(true);
    EXPECT_EQ(a, b);
    // Roots are listed in order of creation: 0 is the ground and 1 the first ball, which Script
    // mode leaves exactly where it was put.
    EXPECT_EQ(stopped[1], glm::vec2(-1, 2));
    EXPECT_NE(a[1], stopped[1]);
}

// Uses no fixture, because here the physics system has to be created after the objects.
TEST(Physics2DLate, ASystemMadeAfterItsObjectsTakesThemIn) {
    eng::World world;
    auto& ball = world.CreateObject("ball");
    ball.AddComponent<eng::Rigidbody2D>();
    ball.AddComponent<eng::CircleCollider2D>();
    auto& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<eng::CircleCollider2D>();
    eng::Physics2D physics(world);
    physics.Simulate(kStep);
    EXPECT_LT(ball.GetTransform().Position().y, 0);
    // The ball has fallen for one step only and is well inside the circle; the inactive object is
    // not counted.
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 2).size(), 1u);
    // Activation is picked up by the next query with no step in between.
    hidden.SetActive(true);
    EXPECT_EQ(physics.OverlapCircle({0, 0}, 2).size(), 2u);
}

TEST_F(Physics2DTest, PrefabFieldsBuildABody) {
    std::string error;
    auto prefab = eng::Prefab::Parse(
        R"({"name": "walker", "position": [0, 3, 0], "components": [
              {"type": "Rigidbody2D", "bodyType": "kinematic", "mass": 3, "freezeRotation": true},
              {"type": "CapsuleCollider2D", "size": [2, 1], "direction": "horizontal", "offset": [0, 1]}]})",
        "walker.json", {}, error);
    ASSERT_TRUE(prefab) << error;
    eng::GameObject* o = prefab->Instantiate(world);
    ASSERT_TRUE(o);
    auto* rb = o->GetComponent<eng::Rigidbody2D>();
    EXPECT_EQ(rb->bodyType, eng::BodyType2D::Kinematic);
    rb->SetVelocity({1, 0});
    // One second at speed 1 moves the body to x = 1. With the offset of (0, 1), its capsule is
    // then centred on (1, 4).
    Steps(60);
    EXPECT_NEAR(o->GetTransform().Position().x, 1, 1e-3);  // kinematic: no gravity
    EXPECT_NEAR(o->GetTransform().Position().y, 3, 1e-6);
    // A horizontal capsule 2 wide and 1 tall around (1, 4): round ends, flat top.
    EXPECT_EQ(physics.OverlapPoint({0.1f, 4.0f}).size(), 1u);
    EXPECT_EQ(physics.OverlapPoint({1.0f, 4.45f}).size(), 1u);
    // The left end is a half circle of radius 0.5 around (0.5, 4). This point is about 0.64 from
    // that centre, so it is outside, though a box of the same size would contain it.
    EXPECT_EQ(physics.OverlapPoint({0.05f, 4.45f}).size(), 0u);
    EXPECT_EQ(physics.OverlapPoint({1.0f, 4.6f}).size(), 0u);
}

}  // namespace

/*
 * Runs a particle system inside a small world and checks what it emits, how its particles move,
 * and what it hands to the renderers. Most tests build a system from a JSON prefab, advance the
 * world by whole frames or call Emit directly, and then read back particle counts, state flags or
 * particle values. Expected numbers follow from rate, lifetime and frame count, so changing one of
 * these means working out the others again. The last test feeds in broken prefab text and looks at
 * the error instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/particles/ParticleCanvasQuads.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace {

// Frame counts in these tests are sixtieths of a second: 60 frames make one second, and 126 make
// 2.1.
constexpr float kFrame = 1.0f / 60.0f;

// The world is declared before the particle world that is built on it, so it is constructed first
// and destroyed last.
class ParticleTest : public ::testing::Test {
protected:
    eng::World world;
    eng::ParticleWorld particles{world};

    // Splices the fields into a one-component prefab. A comma already stands before them, so they
    // must be at least one JSON member with no trailing comma. The object belongs to the world, so
    // the returned reference lasts only as long as the object does.
    eng::ParticleSystem& FromPrefab(const std::string& fields, eng::GameObject* parent = nullptr) {
        std::string error;
        auto prefab = eng::Prefab::Parse(
            R"({"name": "fx", "components": [{"type": "ParticleSystem", )" + fields + "}]}", "fx.json",
            nullptr, error);
        EXPECT_TRUE(prefab) << error;
        return *prefab->Instantiate(world, parent)->GetComponent<eng::ParticleSystem>();
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world.RunFrame(dt);
    }
};

// Everything a run shows of a system, to compare two runs by.
std::vector<float> Snapshot(const eng::ParticleSystem& p) {
    std::vector<float> out;
    for (const auto& q : p.Particles()) {
        // Seven floats per particle, later compared exactly, so a different count, a different
        // order or the smallest drift makes two snapshots unequal.
        out.insert(out.end(),
                   {q.position.x, q.position.y, q.position.z, q.size, q.color.r, q.color.a, q.rotation});
    }
    return out;
}

// Nearly every value is a range, so a change of seed has many places to show. A lifetime of 10
// outlasts the half second that is run, so no particle has died when the snapshot is taken.
constexpr const char* kSpray =
    R"("shape": "sphere", "radius": 0.5, "startSpeed": [1, 3], "startSize": [0.1, 0.3],
    "startColor": ["#ff0000", "#0000ff"], "startRotation": [0, 90], "rateOverTime": 30, "startLifetime": 10,
    "bursts": [{"time": 0, "count": [4, 8]}])";

TEST_F(ParticleTest, SameWorldSeedGivesTheSameParticles) {
    // Builds a whole new world on each call, so two runs share nothing but the seeds passed in.
    auto run = [](uint64_t seed, int fixedSeed) {
        eng::World w;
        eng::ParticleWorld pw(w);
        // The generator is seeded before the prefab is instantiated, so anything the system draws
        // from it comes from this seed.
        w.Rng().Seed(seed);
        std::string error;
        auto prefab =
            eng::Prefab::Parse(std::string(R"({"name": "fx", "components": [{"type": "ParticleSystem", )") +
                                   kSpray + ", \"seed\": " + std::to_string(fixedSeed) + "}]}",
                               "fx.json", nullptr, error);
        auto* p = prefab->Instantiate(w)->GetComponent<eng::ParticleSystem>();
        for (int i = 0; i < 30; ++i) w.RunFrame(kFrame);
        return Snapshot(*p);
    };
    // A fixed seed of 0 leaves the system dependent on the world's seed: world seeds 7 and 8 then
    // give different particles, while a fixed 99 makes them agree.
    auto a = run(7, 0);
    EXPECT_EQ(a, run(7, 0));
    EXPECT_NE(a, run(8, 0));
    EXPECT_EQ(run(7, 99), run(8, 99));  // a seed of its own ignores the world's

    // Made in code: fields set right after adding still count, the seed among them.
    auto coded = [](uint64_t worldSeed) {
        eng::World w;
        eng::ParticleWorld pw(w);
        w.Rng().Seed(worldSeed);
        auto& p = w.CreateObject("fx").AddComponent<eng::ParticleSystem>();
        p.seed = 5;
        p.startSpeed = eng::FloatRange(1, 2);
        for (int i = 0; i < 10; ++i) w.RunFrame(kFrame);
        return Snapshot(p);
    };
    EXPECT_EQ(coded(1), coded(2));
    // Rules out the case where the equal snapshots above are merely two empty lists.
    EXPECT_GT(a.size(), 0u);
}

TEST_F(ParticleTest, RateBurstsDurationAndTheAliveTest) {
    // 10 a second for one second, each living half a second.
    auto& once = FromPrefab(R"("looping": false, "duration": 1, "rateOverTime": 10, "startLifetime": 0.5)");
    // After one second the duration is used up. Only particles born in the last half second are
    // left, and 10 a second for 0.5 s gives 5.
    Frames(60);
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_TRUE(once.IsAlive());
    EXPECT_EQ(once.ParticleCount(), 5);
    // 31 frames are about 0.517 s, just over the 0.5 s that the youngest particle can still have
    // to live.
    Frames(31);
    EXPECT_FALSE(once.IsAlive());
    EXPECT_TRUE(once.IsStopped());

    // Two bursts of 5 in every one-second cycle, 0.25 s apart; the cap holds the count.
    auto& loop = FromPrefab(R"("duration": 1, "rateOverTime": 0, "startLifetime": 100,
                               "bursts": [{"time": 0, "count": 5, "cycles": 2, "interval": 0.25}])");
    auto& capped = FromPrefab(R"("rateOverTime": 100, "startLifetime": 100, "maxParticles": 8)");
    Frames(126);  // 2.1 s: bursts at 0, 0.25, 1, 1.25 and 2
    // Five bursts of 5 make 25, and with a lifetime of 100 none has died. The capped system would
    // have emitted about 210 by now but stays at 8.
    EXPECT_EQ(loop.ParticleCount(), 25);
    EXPECT_TRUE(loop.IsAlive());
    EXPECT_EQ(capped.ParticleCount(), 8);

    // A delay holds the first emission back; a huge frame emits what it covers.
    auto& late = FromPrefab(R"("startDelay": 0.5, "rateOverTime": 10, "startLifetime": 100)");
    // 20 frames are 0.33 s, still inside the delay. A system that is waiting to emit counts as
    // alive even with no particles.
    Frames(20);
    EXPECT_EQ(late.ParticleCount(), 0);
    EXPECT_TRUE(late.IsAlive());
    // The clock reaches about 0.633 s, which is 0.133 s past the delay. At one particle every 0.1
    // s that gives exactly one.
    Frames(1, 0.3f);
    EXPECT_EQ(late.ParticleCount(), 1);
}

TEST_F(ParticleTest, PauseStopClearAndSimulateWithChildren) {
    auto& parent = FromPrefab(R"("rateOverTime": 20, "startLifetime": 0.5, "startSpeed": 1)");
    auto& child =
        FromPrefab(R"("rateOverTime": 20, "startLifetime": 0.5, "playOnAwake": false)", &parent.Object());
    parent.Play();  // with children: starts the child too
    Frames(30);
    ASSERT_TRUE(child.IsPlaying());
    parent.Pause();
    auto frozen = Snapshot(parent);
    Frames(60);
    EXPECT_EQ(Snapshot(parent), frozen);  // nothing moves, nothing dies
    EXPECT_TRUE(parent.IsPaused() && child.IsPaused());
    EXPECT_TRUE(parent.IsAlive());
    parent.Play(false);  // resumes where it was; the child stays paused
    Frames(1);
    EXPECT_NE(Snapshot(parent), frozen);
    EXPECT_TRUE(child.IsPaused());

    // Stopping without the clear option ends emission only; particles already born live out their
    // time, up to 0.5 s, which the 31 frames below cover.
    parent.Stop(false);
    EXPECT_TRUE(parent.IsAlive());  // still has particles
    Frames(31);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive(true));  // the paused child still counts
    // A paused child's particles do not age, so the hierarchy would stay alive until they are
    // cleared by hand.
    child.Stop(false, eng::ParticleStop::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive(true));

    // Simulate jumps ahead and holds; played again, it carries on from there.
    parent.Simulate(0.25f, false, true);
    EXPECT_TRUE(parent.IsPaused());
    EXPECT_EQ(parent.ParticleCount(), 5);
    EXPECT_NEAR(parent.Time(), 0.25f, 1e-5);
    parent.Play(false);
    Frames(1);
    EXPECT_NEAR(parent.Time(), 0.25f + kFrame, 1e-5);
    parent.Clear(false);
    EXPECT_EQ(parent.ParticleCount(), 0);
    EXPECT_TRUE(parent.IsAlive(false));  // cleared, but still emitting
}

TEST_F(ParticleTest, MotionOverLifetimeAndSimulationSpaces) {
    // One particle, falling from rest; its size and colour follow their curves over its two seconds.
    auto& fall = FromPrefab(R"("shape": "point", "startSpeed": 0, "gravityModifier": 1, "rateOverTime": 0,
        "startLifetime": 2, "simulationSpace": "world", "velocityOverLifetime": [1, 0, 0],
        "sizeOverLifetime": [[0, 1, -1, -1], [1, 0, -1, -1]], "colorOverLifetime": [[0, "#ffffff"], [1, "#ffffff00"]])");
    fall.Emit(1);
    // One second is the middle of the two-second lifetime, so size and alpha, both running from 1
    // to 0, should stand at 0.5.
    Frames(60);
    ASSERT_EQ(fall.ParticleCount(), 1);
    const auto& p = fall.Particles()[0];
    // Free fall for one second covers 4.905. Stepping by frames can be off by about 9.81 / 60 / 2
    // = 0.08, hence the wide tolerance.
    EXPECT_NEAR(p.position.y, -0.5f * 9.81f, 0.1f);
    EXPECT_NEAR(p.position.x, 1, 1e-3);
    EXPECT_NEAR(p.size, 0.5f, 1e-3);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3);

    // Local particles go with their emitter; world particles stay where they were born.
    auto& local = FromPrefab(R"("shape": "point", "startSpeed": 0, "rateOverTime": 0, "startLifetime": 10)");
    auto& free = FromPrefab(R"("shape": "point", "startSpeed": 0, "rateOverTime": 0, "startLifetime": 10,
                               "simulationSpace": "world")");
    local.Emit(1);
    free.Emit(1);
    // Both emitters move only after their particle is born, so the particle's position tells the
    // two simulation spaces apart.
    for (auto* s : {&local, &free}) s->Object().GetTransform().SetLocalPosition({5, 0, 0});
    Frames(1);
    EXPECT_NEAR(local.WorldPosition(local.Particles()[0]).x, 5, 1e-5);
    EXPECT_NEAR(free.WorldPosition(free.Particles()[0]).x, 0, 1e-5);

    // Hierarchy scaling: a half-size emitter shrinks its particles and its cone.
    auto& cone = FromPrefab(R"("scalingMode": "hierarchy", "radius": 2, "angle": 0, "startSpeed": 0,
                               "rateOverTime": 0, "startLifetime": 10, "emitFromShell": true)");
    // The scale is set before emitting. Shell emission at radius 2 puts every particle 2 from the
    // centre, which is 1 in the world at half size, and zero speed keeps it there.
    cone.Object().GetTransform().SetLocalScale(glm::vec3(0.5f));
    cone.Emit(10);
    for (const auto& q : cone.Particles()) {
        EXPECT_NEAR(glm::length(cone.WorldPosition(q)), 1, 1e-4);
        EXPECT_NEAR(q.position.z, 0, 1e-6);
    }
    EXPECT_FLOAT_EQ(cone.SizeScale(), 0.5f);
}

TEST_F(ParticleTest, DrawsBillboardsInTheWorldAndQuadsOnACanvas) {
    auto& world3d = FromPrefab(R"("shape": "point", "startSpeed": 0, "rateOverTime": 0, "startSize": 0.5,
                                  "startColor": "#ff000080", "startRotation": 90)");
    auto& ui = FromPrefab(R"("shape": "point", "startSpeed": 0, "rateOverTime": 0, "startSize": 10,
                             "renderTarget": "canvas")");
    world3d.Object().SetLayer(3);
    world3d.Emit(3);
    ui.Emit(2);
    ui.Object().GetTransform().SetLocalPosition({100, 50, 0});
    std::vector<eng::BillboardBatch> batches;
    // No frame runs between emission and collection, so the billboards carry the start values:
    // alpha 0x80 becomes 128, and 90 degrees becomes 1.5708 radians.
    particles.CollectBillboards(batches);
    ASSERT_EQ(batches.size(), 1u);  // the canvas system is not drawn in the world
    EXPECT_EQ(batches[0].layer, 3);
    ASSERT_EQ(batches[0].billboards.size(), 3u);
    EXPECT_EQ(batches[0].billboards[0].size, glm::vec2(0.5f));
    EXPECT_EQ(batches[0].billboards[0].color, glm::u8vec4(255, 0, 0, 128));
    EXPECT_NEAR(batches[0].billboards[0].rotation, 1.5708f, 1e-4);

    eng::Batch2D quads;
    eng::AppendParticleQuads(ui, glm::scale(glm::mat4(1), glm::vec3(2)), quads);
    // Each particle takes four vertices and six indices. Index 6 therefore opens the second quad
    // and points at its first vertex, number 4.
    ASSERT_EQ(quads.vertices.size(), 8u);
    ASSERT_EQ(quads.indices.size(), 12u);
    EXPECT_EQ(quads.indices[6], 4u);
    // The emitter was moved to (100, 50) and the matrix doubles everything, size 10 included.
    // Vertices 0 and 2 are opposite corners.
    EXPECT_EQ(quads.vertices[0].position, glm::vec2(190, 90));  // centre (200, 100), side 20
    EXPECT_EQ(quads.vertices[2].position, glm::vec2(210, 110));
}

TEST_F(ParticleTest, BadFieldsNameTheFileAndPlace) {
    // In turn: a misspelt key inside a burst, a range with three values, an unknown shape name,
    // and a colour that is not in hex form.
    for (const char* fields : {R"("bursts": [{"time": 0, "cuont": 3}])", R"("startSpeed": [1, 2, 3])",
                               R"("shape": "star")", R"("colorOverLifetime": [[0, "red"]])"}) {
        std::string error;
        auto prefab = eng::Prefab::Parse(
            std::string(R"({"name": "fx", "components": [{"type": "ParticleSystem", )") + fields + "}]}",
            "fx.json", nullptr, error);
        EXPECT_FALSE(prefab) << fields;
        EXPECT_NE(error.find("fx.json"), std::string::npos) << error;
        EXPECT_NE(error.find("/components/0/"), std::string::npos) << error;
    }
}

}  // namespace

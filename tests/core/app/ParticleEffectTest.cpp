/*
 * Plays a two-system particle effect frame by frame and checks when ParticleEffect destroys its
 * object and which systems its by-name calls reach. Each test spawns the effect from a prefab,
 * adds the component, asks for an ending or a change, then runs whole frames and looks at the
 * systems. The object is held through a handle that becomes empty once it is destroyed, so the
 * handle is what tells whether the effect is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/app/ParticleEffect.h"
#include "core/generic/SingletonWorld.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleWorld.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Member order matters: each initialiser uses members declared above it, and destruction runs in
// reverse, so the particle world and the installed singleton world go before the world they refer
// to.
struct Effects : ::testing::Test {
    eng::World world;
    SingletonWorld installed{world};
    AppRoot* app = &world.CreateObject("Game").AddComponent<AppRoot>();
    GameManager* gm = &app->Object().AddComponent<GameManager>();
    eng::ParticleWorld particles{world};

    // An effect of two systems: one burst of particles that live two seconds, and a looping glow.
    eng::Handle<eng::GameObject> Spawn() {
        std::string error;
        auto prefab = eng::Prefab::Parse(R"({"name": "fx", "children": [
            {"name": "Burst", "components": [{"type": "ParticleSystem", "looping": false, "duration": 0.2,
              "rateOverTime": 0, "startLifetime": 2, "bursts": [{"time": 0, "count": 5}]}]},
            {"name": "Glow", "components": [{"type": "ParticleSystem", "looping": true, "duration": 1,
              "rateOverTime": 20, "startLifetime": 0.5}]}]})",
                                         "fx.json", nullptr, error);
        EXPECT_TRUE(prefab) << error;
        // Holds a reference to the prefab beyond this call, for as long as the fixture lives.
        prefab_ = prefab;
        return eng::Handle<eng::GameObject>(prefab->Instantiate(world, nullptr));
    }
    eng::ParticleSystem* System(eng::GameObject* fx, const char* name) {
        return fx->FindChild(name)->GetComponent<eng::ParticleSystem>();
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame, so float error cannot lose one: 2.3 s
        // gives 138 frames and 0.4 s gives 24.
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) world.RunFrame(kFrame);
    }
    void SetPaused(bool paused) {
        app->Pause().RequestPause(paused);
        app->Pause().Update(0, nullptr, true);
    }
    std::shared_ptr<const eng::Prefab> prefab_;
};

TEST_F(Effects, AnAutoDestroyingEffectWaitsForItsParticlesAndItsLingerInUnpausedTime) {
    auto fx = Spawn();
    auto& effect = fx->AddComponent<ParticleEffect>();
    ASSERT_EQ(effect.SystemCount(), 2);
    // Two systems make 0 and 1 the valid indexes, so 2 is the first one past the end.
    effect.SetSystemActive(2, false);  // past the end: nothing
    effect.StopEmissionAt(2);
    EXPECT_TRUE(System(fx.Get(), "Glow")->emissionEnabled);
    effect.lingerSeconds = 1.0f;
    // Ends the looping glow, so that the burst's 2 s particles decide when the 1 s linger can
    // begin: about 3 s of play in total.
    effect.StopLoopingAndDestroy();
    Seconds(0.5f);
    const size_t live = System(fx.Get(), "Burst")->Particles().size();
    // Must stop the test on failure, because front() below needs at least one particle.
    ASSERT_GT(live, 0u);

    SetPaused(true);
    const float age = System(fx.Get(), "Burst")->Particles().front().age;
    // Longer than the effect's whole 3 s, so a countdown that ran on through the pause would have
    // removed it.
    Seconds(5);
    ASSERT_TRUE(fx.Get()) << "the pause holds the particles and the countdown";
    EXPECT_EQ(System(fx.Get(), "Burst")->Particles().front().age, age);
    EXPECT_TRUE(System(fx.Get(), "Burst")->IsPaused());
    SetPaused(false);

    Seconds(2.3f);  // 2.8 s of play: the burst has just died, the linger runs
    EXPECT_TRUE(fx.Get());
    EXPECT_FALSE(effect.IsAliveByName({"Burst"}));
    // Brings play to 3.2 s, past the 3 s mark. From here the effect reference may dangle, so only
    // the handle is read.
    Seconds(0.4f);
    EXPECT_FALSE(fx.Get()) << "gone about 3 s after the spawn";
}

TEST_F(Effects, ATimedDestroyCountsFromNowThoughParticlesLive) {
    auto fx = Spawn();
    auto& effect = fx->AddComponent<ParticleEffect>();
    // With looping on, the glow keeps making particles, so waiting for them to die would never
    // end; the 0.5 s linger alone must remove the object between the checks at 0.4 s and 0.6 s.
    effect.SetLooping(true);
    effect.lingerSeconds = 0.5f;
    effect.EnableTimedDestroy();
    Seconds(0.4f);
    EXPECT_TRUE(fx.Get());
    EXPECT_TRUE(effect.IsAlive());
    Seconds(0.2f);
    EXPECT_FALSE(fx.Get());
}

TEST_F(Effects, ByNameCallsTouchOnlyTheSystemsOfThatName) {
    auto fx = Spawn();
    auto& effect = fx->AddComponent<ParticleEffect>();
    // Long enough for the glow to emit at 20 a second, and short enough that the burst's 2 s
    // particles still live.
    Seconds(0.5f);
    ASSERT_TRUE(effect.IsAliveByName({"Burst"}));
    ASSERT_TRUE(effect.IsAliveByName({"Glow"}));
    EXPECT_FALSE(effect.IsAliveByName({"Smoke"}));
    effect.SetLifetimeByName("Glow", 3);
    EXPECT_FLOAT_EQ(System(fx.Get(), "Glow")->startLifetime.max, 3);
    EXPECT_FLOAT_EQ(System(fx.Get(), "Burst")->startLifetime.max, 2);
    // With true the choice is turned round: the systems not named Burst are cleared. With false,
    // below, only Burst is.
    effect.ClearByName("Burst", true);
    EXPECT_TRUE(System(fx.Get(), "Glow")->Particles().empty());
    EXPECT_FALSE(System(fx.Get(), "Burst")->Particles().empty());
    effect.ClearByName("Burst", false);
    // Burst is past its 0.2 s duration and does not loop, so once its particles are cleared
    // nothing keeps it alive.
    EXPECT_FALSE(effect.IsAliveByName({"Burst"}));
    EXPECT_EQ(System(fx.Get(), "Burst")->scalingMode, eng::ParticleScaling::Hierarchy);
}

}  // namespace
}  // namespace jiffy

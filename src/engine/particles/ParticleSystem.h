#pragma once
// One emitter of camera-facing particles: emission by rate and bursts over a duration that may loop,
// start values drawn from ranges, gravity, velocity, size and colour over each particle's life, an
// emission shape, local or world simulation, and play, stop, pause, clear and the alive test.
// Drawn as billboards in the world, or, with renderTarget "canvas", by the canvas it stands on.
//
// Randomness comes from a generator of the system's own, seeded from its "seed" field or, when that
// is 0, from the world's generator the first time it plays, so a run replays the same particles.
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/particles/ParticleValues.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"

namespace eng {

class ParticleWorld;

enum class ParticleShape : uint8_t { Point, Sphere, Cone, Box, Circle };
enum class ParticleSpace : uint8_t { Local, World };
// What the object's scale acts on: everything (Hierarchy: the world scale; Local: the object's own
// scale) or only the emission shape.
enum class ParticleScaling : uint8_t { Hierarchy, Local, Shape };
enum class ParticleTarget : uint8_t { World, Canvas };
enum class ParticleStop : uint8_t { StopEmitting, StopEmittingAndClear };

struct Particle {
    glm::vec3 position{0};  // in the simulation space
    glm::vec3 velocity{0};
    float age = 0, lifetime = 1;
    float startSize = 1, size = 1;
    glm::vec4 startColor{1}, color{1};
    float rotation = 0, angularVelocity = 0;  // degrees, degrees a second
};

class ParticleSystem : public Component, public BillboardSource {
public:
    // --- main
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startDelay{0};
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    FloatRange startRotation{0};    // degrees
    FloatRange angularVelocity{0};  // degrees a second
    ColorRange startColor;
    float gravityModifier = 0;  // times the particle world's gravity
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    ParticleScaling scalingMode = ParticleScaling::Local;
    bool useUnscaledTime = false;
    int seed = 0;
    // --- emission
    bool emissionEnabled = true;
    float rateOverTime = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
    // --- shape (local +z is forward; circles lie in the x-y plane)
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;  // cone half-angle, degrees
    float arc = 360;   // circle arc, degrees
    glm::vec3 boxSize{1};
    bool emitFromShell = false;
    glm::vec3 shapePosition{0};
    glm::vec3 shapeRotation{0};  // euler degrees
    // --- over lifetime
    glm::vec3 velocityOverLifetime{0};  // added velocity, in the simulation space
    Curve sizeOverLifetime;             // multiplier over 0..1 of a particle's life; none keeps the size
    Gradient colorOverLifetime;         // multiplier over 0..1 of a particle's life; none keeps the colour
    // --- drawing
    std::string texture;  // key, resolved through the particle world; none draws vertex colours
    BlendMode blend = BlendMode::Alpha;
    ParticleTarget renderTarget = ParticleTarget::World;
    glm::vec4 uvRect{0, 0, 1, 1};

    static void Fields(FieldList<ParticleSystem>& f);

    // Control. `withChildren` includes the systems of active child objects.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStop how = ParticleStop::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Runs `seconds` at once (from the start when `restart`) and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    void Emit(int count);
    // Has live particles or will emit more (paused systems included).
    bool IsAlive(bool withChildren = true) const;

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    bool IsEmitting() const { return state_ != State::Stopped && emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    float Time() const { return static_cast<float>(playTime_); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Where a particle stands in the world, and the factor its size is drawn at.
    glm::vec3 WorldPosition(const Particle& p) const;
    float SizeScale() const;

    TextureId Texture() const { return textureId_; }
    void SetTexture(TextureId id) {
        textureId_ = id;
        textureResolved_ = true;
    }
    void CollectBillboards(std::vector<BillboardBatch>& out) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One step of `seconds`; the particle world calls it with scaled or unscaled time as asked.
    void Advance(float seconds);

private:
    friend class ParticleWorld;
    enum class State : uint8_t { Stopped, Playing, Paused };

    void Restart();
    void BeginIfPending();
    void EnsureSeeded();
    glm::vec3 ScaleVector() const;
    void Spawn(float preAge);
    void Integrate(Particle& p, float dt, const glm::vec3& gravity) const;
    glm::vec3 Gravity() const;
    void Emission(double from, double to);
    template <typename F>
    void ForEach(bool withChildren, F&& f);

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool seeded_ = false;
    double playTime_ = 0;  // seconds since play, delay included
    float delay_ = 0;
    bool delayPending_ = false;
    double rateCarry_ = 0;
    Random random_;
    ParticleWorld* world_ = nullptr;
    TextureId textureId_ = kNoTexture;
    bool textureResolved_ = false;
};

}  // namespace eng

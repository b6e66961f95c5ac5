/*
 * Simulates one particle effect on the CPU and hands its particles over for drawing. Play,
 * Simulate and Emit set the state; Advance then does the work of a step: it ages and moves the
 * live particles, drops the expired ones, and lets Emission call Spawn for those due in the step.
 * Particles are stored in the space chosen by `simulationSpace`: local ones get the object's
 * transform when they are read, world ones when they spawn. Each scaling rule therefore appears in
 * both places, and the two must stay in agreement. All random draws come from one generator, so
 * their order decides how a seeded effect looks.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/particles/ParticleWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// Simulate() runs in steps no longer than this, so that a long jump ahead looks like played time.
constexpr float kSimulateStep = 1.0f / 60.0f;
// A burst that repeats for as long as the system runs is bounded per cycle by this many repeats.
constexpr int kMaxBurstRepeats = 10000;

// The product applies z first, then x, then y. Changing the order turns any shape that is rotated
// about more than one axis.
glm::quat EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// An even z and an even angle give an even spread over the sphere, without crowding at the poles.
// The max keeps rounding from handing sqrt a negative number.
glm::vec3 RandomDirection(Random& r) {
    float z = r.Range(-1.0f, 1.0f);
    float a = r.Range(0.0f, glm::two_pi<float>());
    float s = std::sqrt(std::max(0.0f, 1 - z * z));
    return {s * std::cos(a), s * std::sin(a), z};
}

// An axis with a scale of 0 yields 0 instead of infinity or NaN, which would spread into every
// particle position.
glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}
}  // namespace

void ParticleSystem::Fields(FieldList<ParticleSystem>& f) {
    using P = ParticleSystem;
    f("duration", &P::duration)("looping", &P::looping)("playOnAwake", &P::playOnAwake)("startDelay",
                                                                                        &P::startDelay);
    f("startLifetime", &P::startLifetime)("startSpeed", &P::startSpeed)("startSize", &P::startSize);
    f("startRotation", &P::startRotation)("angularVelocity", &P::angularVelocity)("startColor",
                                                                                  &P::startColor);
    f("gravityModifier", &P::gravityModifier)("maxParticles", &P::maxParticles)("seed", &P::seed);
    f("useUnscaledTime", &P::useUnscaledTime);
    f.Enum("simulationSpace", &P::simulationSpace,
           {{"local", ParticleSpace::Local}, {"world", ParticleSpace::World}});
    f.Enum("scalingMode", &P::scalingMode,
           {{"hierarchy", ParticleScaling::Hierarchy},
            {"local", ParticleScaling::Local},
            {"shape", ParticleScaling::Shape}});
    f("emissionEnabled", &P::emissionEnabled)("rateOverTime", &P::rateOverTime)("bursts", &P::bursts);
    f.Enum("shape", &P::shape,
           {{"point", ParticleShape::Point},
            {"sphere", ParticleShape::Sphere},
            {"cone", ParticleShape::Cone},
            {"box", ParticleShape::Box},
            {"circle", ParticleShape::Circle}});
    f("radius", &P::radius)("angle", &P::angle)("arc", &P::arc)("boxSize", &P::boxSize);
    f("emitFromShell", &P::emitFromShell)("shapePosition", &P::shapePosition)("shapeRotation",
                                                                              &P::shapeRotation);
    f("velocityOverLifetime", &P::velocityOverLifetime)("sizeOverLifetime", &P::sizeOverLifetime);
    f("colorOverLifetime", &P::colorOverLifetime);
    f("texture", &P::texture)("uvRect", &P::uvRect);
    f.Enum("blend", &P::blend,
           {{"alpha", BlendMode::Alpha},
            {"additive", BlendMode::Additive},
            {"premultiplied", BlendMode::Premultiplied}});
    f.Enum("renderTarget", &P::renderTarget,
           {{"world", ParticleTarget::World}, {"canvas", ParticleTarget::Canvas}});
}

JIFFY_COMPONENT(ParticleSystem)

// --- life cycle

void ParticleSystem::OnEnable() {
    world_ = GetWorld().Service<ParticleWorld>();
    if (!world_) {
        Log::Error("particle system on '{}': the world has no particle world", Object().Path());
    } else {
        world_->Add(*this);
    }
    // Without children, so that each child's own `playOnAwake` decides for it.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
    // A hidden effect starts over when shown again, as if new.
    particles_.clear();
    state_ = State::Stopped;
    emitting_ = false;
}

void ParticleSystem::OnDestroy() {
    // After OnDisable the pointer is already null, so the system is not removed twice.
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren) return;
    std::vector<ParticleSystem*> all;
    Object().GetComponentsInChildren(all);
    for (ParticleSystem* p : all) {
        // This system has been handled above; skipping it here keeps it from being handled twice
        // if the search returns it as well.
        if (p != this) f(*p);
    }
}

void ParticleSystem::EnsureSeeded() {
    if (seeded_) return;
    seeded_ = true;
    // Seed 0 means a different run each time, drawn from the world's generator. Other seeds go
    // through uint32_t, so -1 becomes 4294967295 instead of being sign-extended to 64 bits.
    // Restart leaves `seeded_` alone, so a replay continues the random sequence rather than
    // repeating it.
    random_.Seed(seed != 0 ? static_cast<uint64_t>(static_cast<uint32_t>(seed)) : GetWorld().Rng().Next());
}

void ParticleSystem::Restart() {
    particles_.clear();
    playTime_ = 0;
    rateCarry_ = 0;
    // The seed and the delay are drawn by the first step, so that code that adds a system can still
    // set its fields after the playOnAwake start.
    delayPending_ = true;
    emitting_ = true;
    state_ = State::Playing;
}

void ParticleSystem::BeginIfPending() {
    if (!delayPending_) return;
    delayPending_ = false;
    EnsureSeeded();
    delay_ = std::max(0.0f, startDelay.Pick(random_));
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Paused) {
            p.state_ = State::Playing;
        } else if (p.state_ == State::Stopped) {
            p.Restart();
        } else if (!p.emitting_) {
            // Stopped emitting but particles still live: emit again from the start.
            p.playTime_ = 0;
            // `delay_` is kept: with `playTime_` back at 0 the same delay is waited out again,
            // while the live particles carry on.
            p.rateCarry_ = 0;
            p.emitting_ = true;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStop how) {
    ForEach(withChildren, [how](ParticleSystem& p) {
        p.emitting_ = false;
        if (how == ParticleStop::StopEmittingAndClear) p.particles_.clear();
        // With particles left the state stays as it was, and Advance sets Stopped once the last
        // one has expired.
        if (p.particles_.empty()) p.state_ = State::Stopped;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [seconds, restart](ParticleSystem& p) {
        if (restart || p.state_ == State::Stopped) p.Restart();
        // Advance does nothing in any other state, so a paused system has to be set to Playing for
        // the loop.
        p.state_ = State::Playing;
        // 0.04 seconds run as two steps of 1/60 and a last one of about 0.0067. Zero or negative
        // time runs no step.
        for (float left = std::max(0.0f, seconds); left > 0; left -= kSimulateStep) {
            p.Advance(std::min(left, kSimulateStep));
        }
        // The effect is left frozen at the reached time and Play resumes it. One that ended during
        // the loop stays Stopped.
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) {
        // A system still waiting out its start delay counts as alive, since it is emitting in
        // principle; so does a paused one.
        return p.state_ != State::Stopped && (p.emitting_ || !p.particles_.empty());
    };
    if (alive(*this) || !withChildren) return alive(*this);
    std::vector<ParticleSystem*> all;
    Object().GetComponentsInChildren(all);
    return std::any_of(all.begin(), all.end(), [&](ParticleSystem* p) { return p != this && alive(*p); });
}

// --- space

glm::vec3 ParticleSystem::ScaleVector() const {
    const Transform& t = Object().GetTransform();
    return scalingMode == ParticleScaling::Local ? t.LocalScale() : t.LossyScale();
}

float ParticleSystem::SizeScale() const {
    if (scalingMode == ParticleScaling::Shape) return 1;
    // A size is a single number, so it takes the mean of the axes: a scale of (1, 2, 3) gives 2.
    // The abs keeps mirrored objects from getting negative sizes.
    glm::vec3 s = glm::abs(ScaleVector());
    return (s.x + s.y + s.z) / 3;
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == ParticleSpace::World) return p.position;
    const Transform& t = Object().GetTransform();
    // With shape scaling Spawn has already scaled the start position, so only rotation and
    // translation are left to apply.
    glm::vec3 s = scalingMode == ParticleScaling::Shape ? glm::vec3(1) : ScaleVector();
    return t.Position() + t.Rotation() * (s * p.position);
}

glm::vec3 ParticleSystem::Gravity() const {
    // Without a particle world, earth gravity along -y stands in.
    glm::vec3 g = (world_ ? world_->gravity : glm::vec3(0, -9.81f, 0)) * gravityModifier;
    if (simulationSpace == ParticleSpace::World || g == glm::vec3(0)) return g;
    // Local particles are drawn through the object's rotation and scale; undo both so they fall down.
    const Transform& t = Object().GetTransform();
    // WorldPosition scales first and rotates second, so the inverse takes off the rotation first
    // and the scale after it.
    glm::vec3 local = glm::inverse(t.Rotation()) * g;
    return scalingMode == ParticleScaling::Shape ? local : SafeDivide(local, ScaleVector());
}

// --- simulation

void ParticleSystem::Spawn(float preAge) {
    // At the limit a new particle is dropped without a random draw; older ones are not pushed out
    // to make room.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    EnsureSeeded();
    Random& r = random_;
    glm::vec3 pos(0), dir(0, 0, 1);
    switch (shape) {
        case ParticleShape::Point:
            dir = RandomDirection(r);
            break;
        case ParticleShape::Sphere: {
            dir = RandomDirection(r);
            float u = r.Value();
            // Volume grows with the cube of the radius, so the cube root fills the sphere evenly:
            // a draw of 0.125 lands at half the radius. Without it particles would crowd the
            // centre.
            pos = dir * radius * (emitFromShell ? 1.0f : std::cbrt(u));
            break;
        }
        case ParticleShape::Cone: {
            float theta = r.Range(0.0f, glm::two_pi<float>());
            // Area grows with the square of the radius, hence the square root: a draw of 0.25
            // lands at half the radius.
            float frac = emitFromShell ? 1.0f : std::sqrt(r.Value());
            // The same fraction sets the tilt, so particles fan out: at an angle of 30 the centre
            // goes straight along z, the half radius leans 15 degrees and the rim 30.
            float tilt = glm::radians(std::clamp(angle, 0.0f, 90.0f)) * frac;
            pos = glm::vec3(std::cos(theta), std::sin(theta), 0) * (radius * frac);
            dir = {std::sin(tilt) * std::cos(theta), std::sin(tilt) * std::sin(theta), std::cos(tilt)};
            break;
        }
        case ParticleShape::Box: {
            glm::vec3 u(r.Value(), r.Value(), r.Value());
            // `boxSize` is the full edge length, centred on the origin. The direction stays +z for
            // the whole box.
            pos = (u - 0.5f) * boxSize;
            break;
        }
        case ParticleShape::Circle: {
            float theta = glm::radians(r.Range(0.0f, std::clamp(arc, 0.0f, 360.0f)));
            float frac = emitFromShell ? 1.0f : std::sqrt(r.Value());
            dir = {std::cos(theta), std::sin(theta), 0};
            pos = dir * (radius * frac);
            break;
        }
    }
    // Rotation comes before the offset, so `shapePosition` is in the object's axes and not in the
    // turned shape's.
    if (shapeRotation != glm::vec3(0)) {
        glm::quat q = EulerToQuat(shapeRotation);
        pos = q * pos;
        dir = q * dir;
    }
    pos += shapePosition;

    Particle p;
    // The floor keeps Integrate from dividing by zero. The picks from here to the colour share the
    // generator, so reordering them changes the look of every effect with a fixed seed.
    p.lifetime = std::max(1e-4f, startLifetime.Pick(r));
    float speed = startSpeed.Pick(r);
    p.startSize = startSize.Pick(r);
    p.rotation = startRotation.Pick(r);
    p.angularVelocity = angularVelocity.Pick(r);
    p.startColor = startColor.Pick(r);
    glm::vec3 vel = dir * speed;
    // World particles take on the object's transform once, here, and stay behind when it moves
    // later.
    if (simulationSpace == ParticleSpace::World) {
        const Transform& t = Object().GetTransform();
        glm::vec3 s = ScaleVector();
        glm::quat rot = t.Rotation();
        p.position = t.Position() + rot * (s * pos);
        p.velocity = rot * (scalingMode == ParticleScaling::Shape ? vel : s * vel);
        // Baked in because the drawing code uses a scale of 1 for world particles.
        if (scalingMode != ParticleScaling::Shape) p.startSize *= SizeScale();
    } else {
        // Shape scaling applies to where particles start only; the others scale when drawn.
        p.position = scalingMode == ParticleScaling::Shape ? ScaleVector() * pos : pos;
        p.velocity = vel;
    }
    p.size = p.startSize * (sizeOverLifetime.Empty() ? 1.0f : sizeOverLifetime.Evaluate(0));
    p.color = p.startColor * colorOverLifetime.Evaluate(0);
    particles_.push_back(p);
    // Moves a particle born inside the step on to the step's end. One that outlives its lifetime
    // this way is removed by the next Advance.
    if (preAge > 0) Integrate(particles_.back(), preAge, Gravity());
}

void ParticleSystem::Integrate(Particle& p, float dt, const glm::vec3& gravity) const {
    p.age += dt;
    // Gravity builds up in the stored velocity, while `velocityOverLifetime` is added to the
    // movement alone and so stays a constant drift.
    p.velocity += gravity * dt;
    p.position += (p.velocity + velocityOverLifetime) * dt;
    p.rotation += p.angularVelocity * dt;
    float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.size = p.startSize * (sizeOverLifetime.Empty() ? 1.0f : sizeOverLifetime.Evaluate(life));
    p.color = p.startColor * colorOverLifetime.Evaluate(life);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(0);
    if (state_ == State::Stopped && !particles_.empty()) {
        // Emitted by hand: the particles live out their lives without the system emitting on its own.
        state_ = State::Playing;
        emitting_ = false;
    }
}

void ParticleSystem::Emission(double from, double to) {
    // [from, to) in seconds since emission began (after the delay).
    const double d = std::max(1e-3f, duration);
    // Time before the delay is over is negative and gets cut: with a delay of 0.5, a step from 0.4
    // to 0.6 arrives as -0.1 to 0.1 and emits for 0 to 0.1.
    double lo = std::max(from, 0.0), hi = to;
    if (!looping) hi = std::min(hi, d);
    if (hi <= lo) return;
    if (rateOverTime > 0) {
        // The fraction carries over, so low rates still emit: at 90 per second and steps of 1/60
        // each step adds 1.5, giving one particle, then two.
        rateCarry_ += rateOverTime * (hi - lo);
        int n = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= n;
        // Born spread over the step, so that a slow frame does not emit in clumps.
        for (int i = 0; i < n; ++i) Spawn(static_cast<float>(to - (lo + (hi - lo) * (i + 0.5) / n)));
    }
    for (const ParticleBurst& b : bursts) {
        int repeats = b.cycles <= 0 ? kMaxBurstRepeats : b.cycles;
        if (b.interval <= 0) repeats = 1;
        // `k` is the cycle number, and a step may touch several. With a duration of 2, a step from
        // 3.9 to 4.1 checks cycles 1 and 2, and a burst at time 0 fires for cycle 2, at 4.0.
        for (double k = std::floor(lo / d); k * d < hi; ++k) {
            if (!looping && k > 0) break;
            for (int rep = 0; rep < repeats; ++rep) {
                double inCycle = b.time + rep * static_cast<double>(b.interval);
                // Repeats do not run over into the next cycle. This also ends the loop early for
                // bursts that repeat without limit.
                if (inCycle >= d) break;
                double at = k * d + inCycle;
                // The start is included and the end is not, so a burst exactly on the border of
                // two steps fires once, in the later one.
                if (at < lo || at >= hi) continue;
                int n = static_cast<int>(std::lround(b.count.Pick(random_)));
                for (int i = 0; i < n; ++i) Spawn(static_cast<float>(to - at));
            }
        }
    }
}

void ParticleSystem::Advance(float seconds) {
    if (state_ != State::Playing || seconds <= 0) return;
    BeginIfPending();
    const glm::vec3 g = Gravity();
    // Live particles move before Emission adds new ones, since Spawn already ages those by their
    // share of the step; the other order would age them twice.
    for (Particle& p : particles_) Integrate(p, seconds, g);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    double from = playTime_ - delay_;
    playTime_ += seconds;
    double to = playTime_ - delay_;
    if (emitting_ && emissionEnabled) Emission(from, to);
    // Measured from the end of the delay, and independent of `emissionEnabled`, so a one-shot
    // system with emission switched off ends too.
    if (emitting_ && !looping && to >= duration) emitting_ = false;
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

// --- drawing

void ParticleSystem::CollectBillboards(std::vector<BillboardBatch>& out) {
    if (particles_.empty() || renderTarget != ParticleTarget::World || !IsActiveAndEnabled()) return;
    if (!textureResolved_) {
        // Set whether or not a texture is found, so the lookup is not repeated for every batch.
        // While the flag is set, a change to `texture` has no effect here.
        textureResolved_ = true;
        if (!texture.empty() && world_ && world_->textures) textureId_ = world_->textures(texture);
    }
    BillboardBatch batch;
    batch.texture = textureId_;
    batch.blend = blend;
    batch.layer = Object().Layer();
    batch.billboards.reserve(particles_.size());
    // World particles already carry the scale in their size from Spawn.
    float scale = simulationSpace == ParticleSpace::Local ? SizeScale() : 1.0f;
    for (const Particle& p : particles_) {
        Billboard b;
        b.position = WorldPosition(p);
        b.size = glm::vec2(p.size * scale);
        b.rotation = glm::radians(p.rotation);
        b.uvRect = uvRect;
        // Clamped first, because a colour above 1 would not fit into a byte.
        b.color = glm::u8vec4(glm::round(glm::clamp(p.color, 0.0f, 1.0f) * 255.0f));
        batch.billboards.push_back(b);
    }
    out.push_back(std::move(batch));
}

}  // namespace eng

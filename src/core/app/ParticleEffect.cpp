/*
 * Drives the particle systems at and below one object as a single effect. Awake collects them
 * once, and the other methods walk that list, passing over systems that no longer exist. Update
 * works in two modes: before auto-destroy is set it carries out a pending replay, afterwards it
 * runs the linger time down and destroys the object. The pause component attached to each system
 * works on its own, comparing that system with the game's pause state on every update.
 */
#include "core/app/ParticleEffect.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(ParticleEffect)
JIFFY_COMPONENT(ParticlePauseSync)

void ParticleEffect::Fields(eng::FieldList<ParticleEffect>& f) {
    f("lingerSeconds", &ParticleEffect::lingerSeconds)("keepScalingMode", &ParticleEffect::keepScalingMode);
}

void ParticleEffect::Awake() {
    std::vector<eng::ParticleSystem*> found;
    Object().GetComponentsInChildren(found);
    // The order found here is the index that StopEmissionAt and SetSystemActive take. Systems
    // added below the object later are not in the list.
    for (eng::ParticleSystem* s : found) {
        systems_.emplace_back(s);
        // Read just once, so keepScalingMode has to be set before Awake to have an effect.
        if (!keepScalingMode) s->scalingMode = eng::ParticleScaling::Hierarchy;
        // A system may already have the component, for instance when it lies below two nested
        // effects; a second one would be redundant.
        if (!s->Object().GetComponent<ParticlePauseSync>()) s->Object().AddComponent<ParticlePauseSync>();
    }
}

void ParticleEffect::Update() {
    if (GameManager::IsPaused()) return;
    if (!autoDestroy_) {
        // Restart sets the counter to 1; the next unpaused update brings it to 0 and plays the
        // systems, and the ones after that leave here.
        if (pendingPlayFrames_ <= 0) return;
        --pendingPlayFrames_;
        ForEachSystem([this](eng::ParticleSystem& p) {
            if (!p.Object().ActiveInHierarchy()) return;
            if (playLive_) {
                p.Play(false);
            } else {
                p.Simulate(0, true, false);
            }
        });
        return;
    }
    // While particles count, the linger time stands still until IsAlive turns false; after
    // EnableTimedDestroy it runs regardless. The public lingerSeconds is itself used up: 1 s at
    // steps of 0.25 s lasts four updates.
    if (playLive_ && IsAlive()) return;
    lingerSeconds -= GetWorld().GetTime().deltaTime;
    if (lingerSeconds <= 0) GetWorld().Destroy(Object());
}

// Looping is switched off first because Update waits for the systems to die before it counts down.
void ParticleEffect::StopLoopingAndDestroy() {
    ForEachSystem([](eng::ParticleSystem& p) { p.looping = false; });
    autoDestroy_ = true;
}

void ParticleEffect::Play() {
    ForEachSystem([](eng::ParticleSystem& p) { p.Play(false); });
}

// Switching looping on also plays the systems; switching it off only changes the flag and leaves
// running ones to finish.
void ParticleEffect::SetLooping(bool looping) {
    ForEachSystem([looping](eng::ParticleSystem& p) {
        p.looping = looping;
        if (looping) p.Play(false);
    });
}

void ParticleEffect::StopEmission() {
    ForEachSystem([](eng::ParticleSystem& p) { p.emissionEnabled = false; });
}

void ParticleEffect::StopEmissionAt(int index) {
    if (index < 0 || index >= SystemCount()) return;
    if (eng::ParticleSystem* p = systems_[index].Get()) p->emissionEnabled = false;
}

// Works in two steps: the active systems are reset at once, and Update plays them afterwards.
// During a pause the second step waits, since Update returns before it reaches the counter.
void ParticleEffect::Restart() {
    if (!playLive_) return;
    pendingPlayFrames_ = 1;
    ForEachSystem([](eng::ParticleSystem& p) {
        if (p.Object().ActiveInHierarchy()) p.Simulate(0, true, true);
    });
}

void ParticleEffect::Simulate(float seconds, bool restart) {
    ForEachSystem([seconds, restart](eng::ParticleSystem& p) { p.Simulate(seconds, false, restart); });
}

void ParticleEffect::ClearByName(const std::string& name, bool invert) {
    ForEachSystem([&](eng::ParticleSystem& p) {
        // Comparing with `invert` flips the choice. For "Smoke" inverted, the system on "Smoke"
        // gives true != true and is kept, while one on "Spark" gives false != true and is cleared.
        if ((p.Object().Name() == name) != invert) p.Clear(false);
    });
}

void ParticleEffect::SetLifetimeByName(const std::string& name, float seconds) {
    ForEachSystem([&](eng::ParticleSystem& p) {
        if (p.Object().Name() == name) p.startLifetime = eng::FloatRange(seconds);
    });
}

void ParticleEffect::SetSystemActive(int index, bool active) {
    if (index < 0 || index >= SystemCount()) return;
    // A valid index can still lead to a system that is gone. Its slot stays in the list, so the
    // other indices do not shift.
    if (eng::ParticleSystem* p = systems_[index].Get()) p->Object().SetActive(active);
}

// Systems on inactive objects count as dead, so deactivating the last living one lets the
// countdown in Update begin.
bool ParticleEffect::IsAlive() const {
    for (const auto& s : systems_) {
        const eng::ParticleSystem* p = s.Get();
        if (p && p->Object().ActiveInHierarchy() && p->IsAlive(true)) return true;
    }
    return false;
}

bool ParticleEffect::IsAliveByName(const std::vector<std::string>& names) const {
    for (const auto& s : systems_) {
        const eng::ParticleSystem* p = s.Get();
        if (!p || !p->Object().ActiveInHierarchy()) continue;
        if (std::find(names.begin(), names.end(), p->Object().Name()) == names.end()) continue;
        if (p->IsAlive(true)) return true;
    }
    return false;
}

void ParticlePauseSync::Awake() {
    system = Object().GetComponent<eng::ParticleSystem>();
}

void ParticlePauseSync::Update() {
    eng::ParticleSystem* p = system.Get();
    if (!p) return;
    // A stopped system is never paused, so the pause leaves it stopped and its end never starts it.
    const bool paused = GameManager::IsPaused();
    // Past this line system and game differ, so the system's own state is enough to tell whether
    // to resume or to pause.
    if (p->IsPaused() == paused) return;
    if (p->IsPaused()) {
        p->Play(false);
    } else {
        p->Pause(false);
    }
}

}  // namespace jiffy

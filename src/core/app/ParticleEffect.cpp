#include "core/app/ParticleEffect.h"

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
    for (eng::ParticleSystem* s : found) {
        systems_.emplace_back(s);
        if (!s->Object().GetComponent<ParticlePauseSync>()) s->Object().AddComponent<ParticlePauseSync>();
    }
}

void ParticleEffect::Update() {
    if (GameManager::IsPaused() || !autoDestroy_) return;
    if (playLive_ && IsAlive()) return;
    lingerSeconds -= GetWorld().GetTime().deltaTime;
    if (lingerSeconds <= 0) GetWorld().Destroy(Object());
}

void ParticleEffect::StopLoopingAndDestroy() {
    for (auto& s : systems_) {
        if (eng::ParticleSystem* p = s.Get()) p->looping = false;
    }
    autoDestroy_ = true;
}

void ParticleEffect::Play() {
    for (auto& s : systems_) {
        if (eng::ParticleSystem* p = s.Get()) p->Play(false);
    }
}

void ParticleEffect::StopEmissionAt(int index) {
    if (index < 0 || index >= SystemCount()) return;
    if (eng::ParticleSystem* p = systems_[index].Get()) p->emissionEnabled = false;
}

void ParticleEffect::SetSystemActive(int index, bool active) {
    if (index < 0 || index >= SystemCount()) return;
    if (eng::ParticleSystem* p = systems_[index].Get()) p->Object().SetActive(active);
}

bool ParticleEffect::IsAlive() const {
    for (const auto& s : systems_) {
        const eng::ParticleSystem* p = s.Get();
        if (p && p->Object().ActiveInHierarchy() && p->IsAlive(true)) return true;
    }
    return false;
}

void ParticlePauseSync::Update() {
    auto* p = Object().GetComponent<eng::ParticleSystem>();
    if (!p) return;
    const bool paused = GameManager::IsPaused();
    if (paused && p->IsPlaying()) p->Pause(false);
    if (!paused && p->IsPaused()) p->Play(false);
}

}  // namespace jiffy

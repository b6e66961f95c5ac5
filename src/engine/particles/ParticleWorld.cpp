/*
 * Keeps a list of registered particle systems, advances them each frame and gathers their
 * billboards. Systems may join or leave while the list is being stepped, so removal then only
 * blanks a slot, and the list is compacted once the step ends.
 */
#include "engine/particles/ParticleWorld.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"

namespace eng {

ParticleWorld::ParticleWorld(World& world) : world_(world) {
    world_.AddSystem(this);
    world_.SetService<ParticleWorld>(this);
}

ParticleWorld::~ParticleWorld() {
    // Systems can outlive this object, so their back pointers are cleared.
    for (ParticleSystem* p : systems_) {
        if (p) p->world_ = nullptr;
    }
    world_.RemoveService(this);
    world_.RemoveSystem(this);
}

void ParticleWorld::Add(ParticleSystem& p) {
    if (std::find(systems_.begin(), systems_.end(), &p) == systems_.end()) systems_.push_back(&p);
}

void ParticleWorld::Remove(ParticleSystem& p) {
    auto it = std::find(systems_.begin(), systems_.end(), &p);
    if (it == systems_.end()) return;
    if (stepping_) {
        *it = nullptr;
    } else {
        systems_.erase(it);
    }
}

int ParticleWorld::LiveParticles() const {
    int n = 0;
    for (const ParticleSystem* p : systems_)
        if (p) n += p->ParticleCount();
    return n;
}

void ParticleWorld::Animate(float dt, float unscaledDt) {
    stepping_ = true;
    // The count is fixed up front: a system added during the step waits for the next one. Indexing
    // stays valid even if that push reallocates the list.
    const size_t count = systems_.size();
    for (size_t i = 0; i < count; ++i) {
        if (ParticleSystem* p = systems_[i]) p->Advance(p->useUnscaledTime ? unscaledDt : dt);
    }
    stepping_ = false;
    std::erase(systems_, nullptr);
}

void ParticleWorld::CollectBillboards(std::vector<BillboardBatch>& out) {
    for (ParticleSystem* p : systems_) {
        if (p) p->CollectBillboards(out);
    }
}

}  // namespace eng

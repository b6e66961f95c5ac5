#pragma once
// Steps every enabled particle system once a frame, after routines and before LateUpdate, and hands
// the world-drawn ones to the renderer as one billboard source. The host creates one per world,
// after the world, and says how texture keys become textures.
#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/scene/WorldSystem.h"

namespace eng {

class ParticleSystem;
class World;

class ParticleWorld : public WorldSystem, public BillboardSource {
public:
    explicit ParticleWorld(World& world);
    ~ParticleWorld() override;
    ParticleWorld(const ParticleWorld&) = delete;
    ParticleWorld& operator=(const ParticleWorld&) = delete;

    glm::vec3 gravity{0, -9.81f, 0};
    std::function<TextureId(const std::string& key)> textures;

    void Animate(float dt, float unscaledDt) override;
    void CollectBillboards(std::vector<BillboardBatch>& out) override;
    int SystemOrder() const override { return 10; }  // after animation, which may move emitters
    // Particles alive in every registered system now, for the diagnostic tools.
    int LiveParticles() const;

private:
    friend class ParticleSystem;
    void Add(ParticleSystem& p);
    void Remove(ParticleSystem& p);

    World& world_;
    std::vector<ParticleSystem*> systems_;  // null slots while stepping, dropped afterwards
    bool stepping_ = false;
};

}  // namespace eng

/*
 * Spawns its copies in a single pass at Start and then destroys its own object, whether or not the
 * prefab could be loaded.
 */
#include "stages/walkers/DebrisBurstSpawner.h"

#include <cmath>

#include "core/app/GameObjectUtil.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(DebrisBurstSpawner)

void DebrisBurstSpawner::Fields(eng::FieldList<DebrisBurstSpawner>& f) {
    f("prefab", &DebrisBurstSpawner::Prefab)("count", &DebrisBurstSpawner::Count);
}

glm::vec2 DebrisBurstSpawner::SpiralOffset(int i, float k) {
    // The radius grows with the square root of the angle, which keeps the copies about evenly
    // dense instead of thinning outwards. Copy 0 lies at the centre; for copy 1 with k 0.1 the
    // angle is about 0.822 and the radius 0.091, giving an offset of about (0.062, 0.067).
    const float a = static_cast<float>(i) * 0.2617994f * 3.1415927f;
    const float r = k * std::sqrt(a);
    return {std::cos(a) * r, std::sin(a) * r};
}

void DebrisBurstSpawner::Start() {
    eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    std::string error;
    std::shared_ptr<const eng::Prefab> prefab =
        assets && !Prefab.empty() ? assets->TryLoad<eng::Prefab>(Prefab, error) : nullptr;
    if (Count > 0 && !prefab) eng::Log::Error("DebrisBurstSpawner: prefab \"{}\": {}", Prefab, error);
    eng::GameObject* parent = Object().Parent();
    const glm::vec3 centre = GetTransform().Position();
    for (int i = 0; prefab && i < Count; ++i) {
        // The copies go under the spawner's parent, not the spawner, so that they outlive its
        // destruction below.
        eng::GameObject* grain = GameObjectUtil::Spawn(prefab.get(), parent);
        if (!grain) continue;
        grain->SetName(std::string(walkers::kHazardNameB));
        const glm::vec2 o = SpiralOffset(i, 0.1f);
        grain->GetTransform().SetPosition(centre + glm::vec3(o, 0));
    }
    GetWorld().Destroy(Object());
}

}  // namespace jiffy

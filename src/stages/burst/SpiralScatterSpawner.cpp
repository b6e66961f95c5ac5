/*
 * Lays copies of a prefab on a spiral and then destroys the object that asked for it. Both
 * components do their work in Start through ScatterOnSpiral and differ in the plane they use and
 * in whether the copies are named.
 */
#include "stages/burst/SpiralScatterSpawner.h"

#include "core/app/GameObjectUtil.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/walkers/DebrisBurstSpawner.h"
#include "stages/walkers/WalkerNames.h"

namespace jiffy {

JIFFY_COMPONENT(SpiralScatterSpawner)
JIFFY_COMPONENT(SpiralScatterSpawnerB)

namespace {
constexpr float kScatterSpiral = 0.1f;
}

void ScatterOnSpiral(eng::Component& self, const std::string& prefab, int count, bool upright,
                     std::string_view name) {
    eng::AssetStore* assets = self.GetWorld().Service<eng::AssetStore>();
    std::string error;
    // A count of zero or less loads nothing and logs nothing, yet the spawner still removes itself
    // at the end.
    std::shared_ptr<const eng::Prefab> p =
        count > 0 && assets && !prefab.empty() ? assets->TryLoad<eng::Prefab>(prefab, error) : nullptr;
    if (count > 0 && !p) eng::Log::Error("{}: prefab \"{}\": {}", self.TypeName(), prefab, error);
    const glm::vec3 centre = self.GetTransform().Position();
    for (int i = 0; p && i < count; ++i) {
        // Copies go under the spawner's parent, not the spawner, so they outlive its removal
        // below.
        eng::GameObject* copy = GameObjectUtil::Spawn(p.get(), self.Object().Parent());
        if (!copy) continue;
        if (!name.empty()) copy->SetName(std::string(name));
        // The offset depends on the index alone, so a copy that failed to spawn leaves a gap and
        // the others keep their places.
        const glm::vec2 o = DebrisBurstSpawner::SpiralOffset(i, kScatterSpiral);
        copy->GetTransform().SetPosition(centre +
                                         (upright ? glm::vec3(o.x, o.y, 0) : glm::vec3(o.x, 0, o.y)));
    }
    self.GetWorld().Destroy(self.Object());
}

void SpiralScatterSpawner::Fields(eng::FieldList<SpiralScatterSpawner>& f) {
    f("prefab", &SpiralScatterSpawner::Prefab)("count", &SpiralScatterSpawner::Count);
}
void SpiralScatterSpawner::Start() {
    ScatterOnSpiral(*this, Prefab, Count, false, {});
}

void SpiralScatterSpawnerB::Fields(eng::FieldList<SpiralScatterSpawnerB>& f) {
    f("prefab", &SpiralScatterSpawnerB::Prefab)("count", &SpiralScatterSpawnerB::Count);
}
void SpiralScatterSpawnerB::Start() {
    ScatterOnSpiral(*this, Prefab, Count, true, walkers::kBurstActorName);
}

}  // namespace jiffy

// The effect services of GameManager: every effect of the game is spawned here, by name, from the
// effect library that EffectLibraryLoader loaded at start-up.
#include <string>

#include "core/app/EffectLibraryLoader.h"
#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/app/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

// The prefab belongs to the loader's table and is only borrowed by the caller. An unknown name is
// logged, while a missing loader or a table not loaded yet gives null silently.
const eng::Prefab* EffectPrefab(std::string_view name) {
    if (!EffectLibraryLoader::Exists()) return nullptr;
    const NamedPrefabTable* table = EffectLibraryLoader::Instance()->GetTable();
    if (!table) return nullptr;  // the failed table load was logged
    const NamedPrefabEntry* entry = table->Get(std::string(name));
    if (!entry || !entry->prefab) {
        eng::Log::Error("GameManager: no effect '{}' to spawn", name);
        return nullptr;
    }
    return entry->prefab.get();
}

// The common spawn: the named effect under `parent`, or at the top of the main scene when
// `topLevel` allows it and there is no parent. The caller places it.
eng::GameObject* SpawnCommon(std::string_view name, eng::GameObject* parent, bool topLevel) {
    // A null prefab also covers a missing loader, which is why Instance() can be used below
    // without asking Exists() again.
    const eng::Prefab* prefab = EffectPrefab(name);
    if (!prefab) return nullptr;
    eng::GameObject* effect = nullptr;
    if (parent) {
        effect = GameObjectUtil::Spawn(prefab, parent);
    } else if (topLevel) {
        effect = prefab->Instantiate(EffectLibraryLoader::Instance()->GetWorld(), nullptr);
    }
    if (!effect) return nullptr;
    if (!prefab->Roots().empty() && !prefab->Roots().front().name.empty())
        effect->SetName(prefab->Roots().front().name);
    // A prefab without a ParticleEffect gets one, so that auto-destroy can be switched on for
    // every effect spawned here.
    ParticleEffect* particles = effect->GetComponent<ParticleEffect>();
    if (!particles) particles = &effect->AddComponent<ParticleEffect>();
    particles->EnableAutoDestroy();
    return effect;
}

}  // namespace

// Without a parent nothing is spawned and the result is null; only the spawns at a position may
// fall back to the top level.
eng::GameObject* GameManager::SpawnEffect(std::string_view name, eng::GameObject* parent) {
    return SpawnCommon(name, parent, false);
}

eng::GameObject* GameManager::SpawnEffectUnder(std::string_view name, eng::GameObject* parent) {
    eng::GameObject* effect = SpawnEffect(name, parent);
    if (!effect) return nullptr;
    // The parent is not null here, since SpawnEffect gives no effect without one. Dividing by its
    // local scale cancels it: under a parent scaled 2, an effect of scale 1 becomes 0.5 and shows
    // at 1. A zero axis is skipped to avoid dividing by zero, and scales further up the tree are
    // not cancelled.
    const glm::vec3 parentScale = parent->GetTransform().LocalScale();
    glm::vec3 scale = effect->GetTransform().LocalScale();
    for (int axis = 0; axis < 3; ++axis)
        if (parentScale[axis] != 0) scale[axis] /= parentScale[axis];
    effect->GetTransform().SetLocalScale(scale);
    return effect;
}

eng::GameObject* GameManager::SpawnEffectAt(std::string_view name, const glm::vec3& position) {
    // With no effect root in the scene, the effect goes to the top of the world instead.
    eng::GameObject* effect = SpawnCommon(name, GetEffectRoot(), true);
    if (effect) effect->GetTransform().SetPosition(position);
    return effect;
}

eng::GameObject* GameManager::SpawnEffectAtPoint(std::string_view name, const glm::vec3& position) {
    return SpawnEffectAt(name, position);
}

eng::GameObject* GameManager::SpawnEffectAtRotated(std::string_view name, const glm::vec3& position,
                                                   const glm::quat& rotation) {
    eng::GameObject* effect = SpawnEffectAt(name, position);
    if (effect) effect->GetTransform().SetLocalRotation(rotation);
    return effect;
}

eng::GameObject* GameManager::SpawnEffectTransformed(std::string_view name, const glm::vec3& position,
                                                     const glm::quat& rotation, const glm::vec3& scale) {
    eng::GameObject* effect = SpawnEffectAtRotated(name, position, rotation);
    // Replaces the scale the prefab came with rather than multiplying it; position and rotation
    // were already set by the calls this one builds on.
    if (effect) effect->GetTransform().SetLocalScale(scale);
    return effect;
}

}  // namespace jiffy

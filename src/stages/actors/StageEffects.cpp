/*
 * Finds an effect's prefab by name in the effect library, spawns it under a parent and sets it to
 * destroy itself. The variant with a position uses the shared effect root as the parent.
 */
#include "stages/actors/StageEffects.h"

#include <string>

#include "core/app/EffectLibraryLoader.h"
#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "stages/actors/ParticleEffect.h"

namespace jiffy {
namespace {

eng::GameObject* SpawnUnder(std::string_view name, eng::GameObject* parent) {
    // Each thing that can be absent on the way, from the parent to the prefab, ends in null with
    // nothing spawned, so a caller has to test the result.
    if (!parent || !EffectLibraryLoader::Exists()) return nullptr;
    const NamedPrefabTable* table = EffectLibraryLoader::Instance()->GetTable();
    if (!table) return nullptr;
    const NamedPrefabEntry* entry = table->Get(std::string(name));
    if (!entry || !entry->prefab) return nullptr;
    eng::GameObject* o = GameObjectUtil::Spawn(entry->prefab.get(), parent);
    if (!o) return nullptr;
    ParticleEffect* effect = o->GetComponent<ParticleEffect>();
    // A prefab without this component gets one here, as the automatic removal is switched on
    // through it.
    if (!effect) effect = &o->AddComponent<ParticleEffect>();
    effect->EnableAutoDestroy();
    return o;
}

}  // namespace

eng::GameObject* StageEffects::Spawn(std::string_view name, eng::GameObject* parent) {
    return SpawnUnder(name, parent);
}

eng::GameObject* StageEffects::SpawnAt(std::string_view name, glm::vec3 position) {
    eng::GameObject* o = SpawnUnder(name, GameManager::GetEffectRoot());
    // Set after parenting and as a world position, so the root's own place does not shift the
    // effect.
    if (o) o->GetTransform().SetPosition(position);
    return o;
}

}  // namespace jiffy

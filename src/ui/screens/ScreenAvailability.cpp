/*
 * Answers from the asset store and the game database whether a menu entry has content behind it. A
 * missing service or asset gives false.
 */
#include "ui/screens/ScreenAvailability.h"

#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/GameDatabase.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace jiffy {

bool ScreenAvailability::IsScreenBuilt(const eng::World& world, SceneId id) {
    auto* assets = world.Service<eng::AssetStore>();
    // Only the text's presence counts; it is not parsed here.
    return assets && assets->ReadText(ScenePrefabKey(id) + ".json").has_value();
}

bool ScreenAvailability::IsKindPlayable(const eng::World& world, int kind) {
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!db || db->CountOf(static_cast<StageKind>(kind)) <= 0) return false;
    auto* assets = world.Service<eng::AssetStore>();
    if (!assets) return false;
    std::string error;
    auto prefab =
        assets->TryLoad<eng::Prefab>(ScenePrefabKey(GameServices::SceneIdForStageKind(kind)), error);
    // Only the first root is examined, and one component of whatever type on it is enough. The
    // load error text is dropped.
    return prefab && !prefab->Roots().empty() && !prefab->Roots().front().components.empty();
}

}  // namespace jiffy

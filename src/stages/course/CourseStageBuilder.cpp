/*
 * Loads the course's two prefabs when the builder starts, then, once the stage is spawned, looks
 * up the runner and the segment table and zeroes the stage amount. When the stage is cleared, the
 * amount held by the game manager goes into the run score. The builder shares ownership of the
 * prefabs, and its accessors lend them out as raw pointers.
 */
#include "stages/course/CourseStageBuilder.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/course/CourseNames.h"
#include "stages/course/CourseRunnerPlayer.h"
#include "stages/course/CourseSegmentTable.h"

namespace jiffy {

JIFFY_COMPONENT(CourseStageBuilder)

void CourseStageBuilder::Fields(eng::FieldList<CourseStageBuilder>& f) {
    BaseFields(f);
    f("actionEffectPrefab", &CourseStageBuilder::ActionEffectPrefab)(
        "markerPrefab", &CourseStageBuilder::MarkerPrefab)("spareReference",
                                                           &CourseStageBuilder::SpareReference);
}

StageBuilderSettings CourseStageBuilder::Settings() const {
    StageBuilderSettings s;
    s.stageKind = 4;
    s.skyboxIndex = kSkyboxIndex;
    s.fog = StageFog::StageFog;
    s.cameraMode = kCameraMode;
    s.spawnByStageIndex = true;
    return s;
}

void CourseStageBuilder::SetSlot(GameManager& gm, bool filled) {
    gm.CourseBuilder = filled ? this : nullptr;
}

void CourseStageBuilder::OnBuilderStart() {
    eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    std::string error;
    // An empty key or a missing asset store leaves the prefab null in silence; a failed load
    // leaves it null and logs the key. Users of the prefab must expect null.
    auto load = [&](const std::string& key, std::shared_ptr<const eng::Prefab>& out) {
        if (!assets || key.empty()) return;
        out = assets->TryLoad<eng::Prefab>(key, error);
        if (!out) eng::Log::Error("CourseStageBuilder: prefab {}: {}", key, error);
    };
    load(ActionEffectPrefab, actionEffect_);
    load(MarkerPrefab, marker_);
}

void CourseStageBuilder::OnStageSpawned() {
    // The runner's object bears the name of a physics layer; a stage without it cannot begin play.
    if (eng::GameObject* runner = FindStageChild(course::kRunnerObject, "runner"))
        Runner = runner->GetComponent<CourseRunnerPlayer>();
    if (eng::GameObject* table = FindStageChild(course::kSegmentTableObject, "course end"))
        Segments = table->GetComponent<CourseSegmentTable>();
    // The life cycle has put the camera behind the course (mode 2); the runner takes it over on its
    // first frame.
    // Play begins from nothing, whatever the last course left.
    if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr) gm->StageAmount = 0;
}

int CourseStageBuilder::AddToRunScore(int score, int amount) {
    // The sum is taken in 64 bits so that two large ints cannot overflow before the clamp: 999,990
    // plus 20 gives 999,999, and 10 plus -30 gives 0.
    const long long sum = static_cast<long long>(score) + amount;
    return static_cast<int>(std::clamp<long long>(sum, 0, kRunScoreLimit));
}

void CourseStageBuilder::OnStageCleared() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    // In other run modes the score stays as it is. The stage amount is only read here;
    // OnStageSpawned is what sets it back to 0.
    if (gm && gm->RunMode == 1) gm->RunScore = AddToRunScore(gm->RunScore, gm->StageAmount);
}

}  // namespace jiffy

#pragma once
// The course stage's root (stage kind 4): the shared stage life cycle, plus the prefabs of the jump's
// step and of one marker of the runner's stack, and the runner and the course end it finds in the
// spawned stage. A cleared course in a run adds its amount to the run's score.
#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/builders/StageBuilder.h"

namespace eng {
class Prefab;
}

namespace jiffy {

class CourseRunnerPlayer;
class CourseSegmentTable;

class CourseStageBuilder : public StageBuilder {
public:
    static constexpr int kRunScoreLimit = 999'999;
    static constexpr int kSkyboxIndex = 1;
    static constexpr int kCameraMode = kStageCameraBehind;

    // Content fields.
    std::string ActionEffectPrefab;
    std::string MarkerPrefab;
    std::string SpareReference;  // kept for content; the stage code reads none of it

    eng::Handle<CourseRunnerPlayer> Runner;
    eng::Handle<CourseSegmentTable> Segments;

    static void Fields(eng::FieldList<CourseStageBuilder>& f);

    const eng::Prefab* ActionEffectPrefabAsset() const { return actionEffect_.get(); }
    const eng::Prefab* MarkerPrefabAsset() const { return marker_.get(); }
    // The run score after a cleared course added `amount` to `score`.
    static int AddToRunScore(int score, int amount);

protected:
    StageBuilderSettings Settings() const override;
    void SetSlot(GameManager& gm, bool filled) override;
    void OnBuilderStart() override;
    void OnStageSpawned() override;
    void OnStageCleared() override;

private:
    std::shared_ptr<const eng::Prefab> actionEffect_, marker_;
};

}  // namespace jiffy

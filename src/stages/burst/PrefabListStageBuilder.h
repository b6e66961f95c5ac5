#pragma once
// The burst stage's root, reached by no stage kind of its own: it spawns one stage prefab and hands
// the player a spawner that moves on the ground and lets loose a ring of ten homing pieces on each
// action button, with a label that counts what the stage holds. It plays no music and keeps no
// stage clock; something in the stage prefab clears or fails it.
#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/builders/StageBuilder.h"

namespace eng {
class Prefab;
class Text;
}  // namespace eng

namespace jiffy {

class ButtonBurstSpawner;

class PrefabListStageBuilder : public StageBuilder {
public:
    static constexpr const char* kCountFormat = "{}";

    // Content fields.
    std::string piecePrefab;
    eng::Handle<eng::Text> CountLabel;

    eng::Handle<ButtonBurstSpawner> Spawner;

    static void Fields(eng::FieldList<PrefabListStageBuilder>& f);
    const eng::Prefab* PiecePrefab() const { return piece_.get(); }
    void OnDestroy() override;

protected:
    StageBuilderSettings Settings() const override;
    void SetSlot(GameManager& gm, bool filled) override;
    void OnBuilderStart() override;
    eng::Routine CreateRoutine() override { return RunBurst(); }

private:
    eng::Routine RunBurst();
    void RefreshCount();
    std::shared_ptr<const eng::Prefab> piece_;
};

}  // namespace jiffy

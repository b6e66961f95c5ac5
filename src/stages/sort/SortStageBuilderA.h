#pragma once
// The sorting-by-units stage's root (stage kind 6): the shared stage life cycle, plus the columns, the
// selection row, the gap icons, the puzzle and the reacting figure it finds in the stage; BuildRows
// fills and centres the columns from the level record, and the marker sequencers it spawns show the
// units travelling. The stage shares its scene with the walker stages, so the builder stays idle
// unless a units stage is the one being entered.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/builders/StageBuilder.h"

namespace eng {
class GameObject;
class Prefab;
}  // namespace eng

namespace jiffy {

class SlotListA;
class SlotRowA;
class SlotIconRow;
class SortPuzzleA;
class ReactionActorA;
struct SortLevelRecordA;
struct SortRecordTableA;

class SortStageBuilderA : public StageBuilder {
public:
    static constexpr const char* kSlotListName = "SlotList";
    static constexpr const char* kSlotRowName = "SlotRow";
    static constexpr const char* kIconRowName = "IconRow";
    static constexpr const char* kPuzzleName = "Puzzle";
    static constexpr const char* kReactionsName = "Reactions";
    static constexpr const char* kStageCanvasName = "StageCanvas";
    static constexpr float kColumnPitch = 200;  // canvas units between neighbouring columns
    static constexpr int kUnit = 100;

    std::string markerSequencerPrefab;
    eng::Handle<SlotListA> SlotList;
    eng::Handle<SlotRowA> SlotRow;
    eng::Handle<SlotIconRow> IconRow;
    eng::Handle<SortPuzzleA> Puzzle;
    eng::Handle<ReactionActorA> Reactions;
    int ContainerCount = 0;

    static void Fields(eng::FieldList<SortStageBuilderA>& f) {
        BaseFields(f);
        f("markerSequencerPrefab", &SortStageBuilderA::markerSequencerPrefab);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void BuildRows();
    eng::GameObject* SpawnMarkerSequencer(int value, int colour, int fromIndex, int toIndex);
    static const SortRecordTableA* GetLevelTable();
    static const SortLevelRecordA* Level();
    // The x of column `index` of `count`, centred on 0.
    static float ColumnX(int index, int count);
    bool Serving() const { return serving_; }

protected:
    StageBuilderSettings Settings() const override;
    void SetSlot(GameManager& gm, bool filled) override;
    void OnStageSpawned() override;

private:
    bool serving_ = false;
};

}  // namespace jiffy

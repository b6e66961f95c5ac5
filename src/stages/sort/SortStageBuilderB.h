#pragma once
// The sorting-by-amounts stage's root (stage kind 5): the shared stage life cycle, plus the jars, the
// selection row, the puzzle and the reacting figure it finds in the stage, and BuildRows, which fills
// the jars band by band from the level record.
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/builders/StageBuilder.h"

namespace jiffy {

class SlotListB;
class SlotRowB;
class SortPuzzleB;
class ReactionActorB;
struct SortLevelRecordB;
struct SortRecordTableB;

class SortStageBuilderB : public StageBuilder {
public:
    static constexpr const char* kSlotListName = "SlotList";
    static constexpr const char* kSlotRowName = "SlotRow";
    static constexpr const char* kPuzzleName = "Puzzle";
    static constexpr const char* kReactionsName = "Reactions";
    static constexpr const char* kStageCanvasName = "StageCanvas";
    static constexpr int kBand = 250;      // units of one colour entry
    static constexpr int kMaxEntries = 4;  // entries a jar holds; later ones are ignored

    eng::Handle<SlotListB> SlotList;
    eng::Handle<SlotRowB> SlotRow;
    eng::Handle<SortPuzzleB> Puzzle;
    eng::Handle<ReactionActorB> Reactions;
    int ContainerCount = 0;

    static void Fields(eng::FieldList<SortStageBuilderB>& f) { BaseFields(f); }

    void BuildRows();
    static const SortRecordTableB* GetLevelTable();
    static const SortLevelRecordB* Level();

protected:
    StageBuilderSettings Settings() const override;
    void SetSlot(GameManager& gm, bool filled) override;
    void OnStageSpawned() override;
};

}  // namespace jiffy

/*
 * Turns a level record into jars of coloured segments. OnStageSpawned looks up the stage's views
 * and then runs BuildRows, which takes the record from Level, limits the jar count to what the
 * views hold and merges neighbouring entries of one colour into a single segment. The selection
 * row is laid out for that same count, and ContainerCount keeps it for the puzzle's queries.
 */
#include "stages/sort/SortStageBuilderB.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "stages/sort/ReactionActor.h"
#include "stages/sort/SlotEntryB.h"
#include "stages/sort/SlotListB.h"
#include "stages/sort/SlotRowB.h"
#include "stages/sort/SortPuzzleB.h"
#include "ui/framework/CanvasCameraSelector.h"

namespace jiffy {

JIFFY_COMPONENT(SortStageBuilderB)

StageBuilderSettings SortStageBuilderB::Settings() const {
    StageBuilderSettings s;
    s.stageKind = 5;
    s.skyboxIndex = 0;
    s.fog = StageFog::Enable;
    s.cameraMode = kStageCameraFlat;
    return s;
}

void SortStageBuilderB::SetSlot(GameManager& gm, bool filled) {
    // Passing false empties the slot, whichever builder it holds.
    gm.SortBuilderB = filled ? this : nullptr;
}

const SortRecordTableB* SortStageBuilderB::GetLevelTable() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? &db->sortRecordsB : nullptr;
}

const SortLevelRecordB* SortStageBuilderB::Level() {
    const SortRecordTableB* table = GetLevelTable();
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    // The stage index falls back to 0 without a GameManager, and a null table gives a null level,
    // which BuildRows reports.
    return table ? table->RecordAt(gm ? gm->StageIndex : 0) : nullptr;
}

void SortStageBuilderB::OnStageSpawned() {
    if (eng::GameObject* o = FindStageChild(kSlotListName, "jar list"))
        SlotList = o->GetComponent<SlotListB>();
    if (eng::GameObject* o = FindStageChild(kSlotRowName, "selection row"))
        SlotRow = o->GetComponent<SlotRowB>();
    if (eng::GameObject* o = FindStageChild(kPuzzleName, "puzzle")) Puzzle = o->GetComponent<SortPuzzleB>();
    if (eng::GameObject* o = FindStageChild(kReactionsName, "reacting figure"))
        Reactions = o->GetComponent<ReactionActorB>();
    if (eng::GameObject* canvas = FindStageChild(kStageCanvasName, "stage canvas")) {
        eng::Camera* camera = eng::Camera::Main(GetWorld());
        CanvasCameraSelector::Bind(canvas->GetComponent<eng::Canvas>(), camera ? &camera->Object() : nullptr);
    }
    // Must follow the lookups, since BuildRows stops without filling anything if the jar list or
    // selection row is unset.
    BuildRows();
}

void SortStageBuilderB::BuildRows() {
    const SortLevelRecordB* level = Level();
    SlotListB* list = SlotList.Get();
    SlotRowB* row = SlotRow.Get();
    if (!level || !list || !row) {
        // A missing view is logged where it went missing; without a level there is nothing to fill.
        if (!level) eng::Log::Error("SortStageBuilderB: no level to build");
        return;
    }
    const int n = static_cast<int>(level->containers.size());
    if (n > list->Count() || n > row->Count())
        eng::Log::Error("SortStageBuilderB: the level lists {} jars, the stage has {}", n, list->Count());
    // The smallest of the three counts keeps every index below valid for the record, the jars and
    // the entries alike.
    ContainerCount = std::min({n, list->Count(), row->Count()});
    list->Layout(ContainerCount);
    for (int i = 0; i < ContainerCount; ++i) {
        const std::vector<int>& c = level->containers[static_cast<size_t>(i)].colours;
        int j = 0, amount = 0, colour = 0;
        // Here j is the segment, k the entry, and amount the running total of segment j. Colours
        // 3, 3, 1, 3 send (0, 250, 3), (0, 500, 3), (1, 250, 1) and (2, 250, 3): the second call
        // repeats segment 0 with its grown total, and the last 3 starts anew because only
        // neighbours merge. Four entries make at most 1000 units.
        for (int k = 0; k < static_cast<int>(c.size()) && k < kMaxEntries; ++k) {
            const int ck = c[static_cast<size_t>(k)];
            // The first entry has no neighbour to compare with; without this case a nonzero colour
            // would advance j and leave segment 0 unset.
            if (k == 0) {
                amount = kBand;
            } else if (ck == colour) {
                amount += kBand;
            } else {
                ++j;
                amount = kBand;
            }
            colour = ck;
            list->SetSegment(i, j, amount, colour);
        }
    }
    row->Layout(ContainerCount);
    for (int i = 0; i < ContainerCount; ++i) {
        if (SlotEntryB* e = row->Get(i)) {
            // Entries of empty jars are enabled too; the puzzle's EnableFilledEntries is what
            // narrows them to filled jars.
            e->SetEnabled(true);
            e->SetShown(true);
        }
    }
}

}  // namespace jiffy

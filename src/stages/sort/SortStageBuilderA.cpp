/*
 * Builds a units stage from its level record and spawns the markers used while it is played. Start
 * decides once whether this builder is in use, and Update and OnDestroy follow that decision. When
 * the stage has spawned, OnStageSpawned fills the handles and then calls BuildRows, which reads
 * the record through Level, clamps the column count, fills the columns and places everything along
 * x. SpawnMarkerSequencer stands apart from that path and can be called once per movement to be
 * shown.
 */
#include "stages/sort/SortStageBuilderA.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/data/GameDatabase.h"
#include "core/data/StageKind.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/sort/MarkerStepSequencer.h"
#include "stages/sort/ReactionActor.h"
#include "stages/sort/SlotEntryA.h"
#include "stages/sort/SlotIcon.h"
#include "stages/sort/SlotIconRow.h"
#include "stages/sort/SlotListA.h"
#include "stages/sort/SlotRowA.h"
#include "stages/sort/SortContainerA.h"
#include "stages/sort/SortPuzzleA.h"
#include "ui/framework/CanvasCameraSelector.h"

namespace jiffy {

JIFFY_COMPONENT(SortStageBuilderA)

StageBuilderSettings SortStageBuilderA::Settings() const {
    StageBuilderSettings s;
    s.stageKind = 6;
    s.skyboxIndex = 0;
    s.fog = StageFog::Enable;
    s.cameraMode = kStageCameraFlat;
    s.playNextFrame = false;
    return s;
}

void SortStageBuilderA::SetSlot(GameManager& gm, bool filled) {
    gm.SortBuilderA = filled ? this : nullptr;
}

void SortStageBuilderA::Start() {
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    // The result is kept, so the base Update and OnDestroy run only if the base Start did, even
    // when CurrentKind changes in between. With no GameManager the builder stays idle.
    serving_ = gm && gm->CurrentKind == static_cast<int>(StageKind::Units);
    if (serving_) StageBuilder::Start();
}

void SortStageBuilderA::Update() {
    if (serving_) StageBuilder::Update();
}

void SortStageBuilderA::OnDestroy() {
    if (serving_) StageBuilder::OnDestroy();
}

const SortRecordTableA* SortStageBuilderA::GetLevelTable() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? &db->sortRecordsA : nullptr;
}

const SortLevelRecordA* SortStageBuilderA::Level() {
    const SortRecordTableA* table = GetLevelTable();
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    // Without a GameManager the record at index 0 is used. The result can be null, so callers must
    // test it.
    return table ? table->RecordAt(gm ? gm->StageIndex : 0) : nullptr;
}

float SortStageBuilderA::ColumnX(int index, int count) {
    // Halving count - 1 as a float keeps the half step that an even count needs: 4 columns stand
    // at -300, -100, 100 and 300, while 3 stand at -200, 0 and 200.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kColumnPitch;
}

// A child that is not found leaves its handle as it was, and the remaining lookups still run.
// BuildRows comes last because it reads the list, row and icon handles set here.
void SortStageBuilderA::OnStageSpawned() {
    if (eng::GameObject* o = FindStageChild(kSlotListName, "column list"))
        SlotList = o->GetComponent<SlotListA>();
    if (eng::GameObject* o = FindStageChild(kSlotRowName, "selection row"))
        SlotRow = o->GetComponent<SlotRowA>();
    if (eng::GameObject* o = FindStageChild(kIconRowName, "gap icon row"))
        IconRow = o->GetComponent<SlotIconRow>();
    if (eng::GameObject* o = FindStageChild(kPuzzleName, "puzzle")) Puzzle = o->GetComponent<SortPuzzleA>();
    if (eng::GameObject* o = FindStageChild(kReactionsName, "reacting figure"))
        Reactions = o->GetComponent<ReactionActorA>();
    if (eng::GameObject* canvas = FindStageChild(kStageCanvasName, "stage canvas")) {
        eng::Camera* camera = eng::Camera::Main(GetWorld());
        CanvasCameraSelector::Bind(canvas->GetComponent<eng::Canvas>(), camera ? &camera->Object() : nullptr);
    }
    BuildRows();
}

namespace {

// Only x changes, so the height set in the stage is kept; an object without a RectTransform is
// left alone.
void PlaceX(eng::GameObject& o, float x) {
    if (auto* rect = o.GetComponent<eng::RectTransform>()) rect->anchoredPosition.x = x;
}

}  // namespace

// Leaves early, with ContainerCount unchanged, unless the level and all three views are present.
void SortStageBuilderA::BuildRows() {
    const SortLevelRecordA* level = Level();
    SlotListA* list = SlotList.Get();
    SlotRowA* row = SlotRow.Get();
    SlotIconRow* icons = IconRow.Get();
    if (!level || !list || !row || !icons) {
        if (!level) eng::Log::Error("SortStageBuilderA: no level to build");
        return;
    }
    const int n = static_cast<int>(level->containers.size());
    if (n > list->Count() || n > row->Count())
        eng::Log::Error("SortStageBuilderA: the level lists {} columns, the stage has {}", n, list->Count());
    // A level with too many columns is cut to what both views can hold rather than refused: 7
    // listed, with 6 columns and 6 entries, gives 6. The loops that index the level's containers
    // rely on this bound.
    ContainerCount = std::min({n, list->Count(), row->Count()});
    list->Reset();
    list->SetVisibleCount(ContainerCount);
    for (int i = 0; i < ContainerCount; ++i) {
        const std::vector<int>& c = level->containers[static_cast<size_t>(i)].colours;
        // Each colour becomes its own unit, and equal neighbours are not merged: colours 2, 2, 5
        // fill positions 0, 1 and 2 with 100 each.
        for (int j = 0; j < static_cast<int>(c.size()); ++j)
            list->SetUnit(i, j, kUnit, c[static_cast<size_t>(j)]);
    }
    row->Reset();
    row->SetVisibleCount(ContainerCount);
    for (int i = 0; i < ContainerCount; ++i) {
        if (SlotEntryA* e = row->Get(i)) {
            e->SetEnabled(true);
            e->SetShown(true);
        }
    }
    icons->Reset();
    // There is one gap fewer than there are columns, so 4 columns show 3 icons.
    icons->Show(ContainerCount - 1);
    // The columns, their entries and the gaps between them stand centred for the level's count.
    for (int i = 0; i < list->Count(); ++i) {
        // This loop covers the whole list, not just ContainerCount, so spare columns continue the
        // same spacing to the right: with 3 in use, index 3 goes to x 400.
        if (SortContainerA* c = list->Get(i)) PlaceX(c->Object(), ColumnX(i, ContainerCount));
        if (SlotEntryA* e = row->Get(i)) PlaceX(e->Object(), ColumnX(i, ContainerCount));
    }
    // An icon sits half a pitch right of column k, midway to the next one: with 4 columns, icon 0
    // is at -300 + 100 = -200.
    for (int k = 0; k < icons->Count(); ++k)
        if (SlotIcon* icon = icons->Get(k))
            PlaceX(icon->Object(), ColumnX(k, ContainerCount) + kColumnPitch / 2);
}

// Returns null if the prefab cannot be had. A spawned object without a MarkerStepSequencer is
// still returned, but nothing is begun on it.
eng::GameObject* SortStageBuilderA::SpawnMarkerSequencer(int value, int colour, int fromIndex, int toIndex) {
    eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    std::string error;
    std::shared_ptr<const eng::Prefab> prefab =
        assets ? assets->TryLoad<eng::Prefab>(markerSequencerPrefab, error) : nullptr;
    if (!prefab) {
        if (assets)
            eng::Log::Error("SortStageBuilderA: marker prefab {} did not load: {}", markerSequencerPrefab,
                            error);
        return nullptr;
    }
    eng::GameObject* root = GameManager::GetEffectRoot();
    // With no effect root, the marker is parented to this builder's own object.
    eng::GameObject* spawned = GameObjectUtil::Spawn(prefab.get(), root ? root : &Object());
    if (MarkerStepSequencer* m = spawned ? spawned->GetComponent<MarkerStepSequencer>() : nullptr)
        m->Begin(value, colour, fromIndex, toIndex);
    return spawned;
}

}  // namespace jiffy

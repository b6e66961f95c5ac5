/*
 * Turns a level record into a playable board. OnBuilderStart loads the prefabs, OnStageSpawned
 * finds the canvas and slot grid, and Build then spawns one piece per cell, ties it to its cell
 * view and frames the camera. Columns is the state shared with the turn director, which reaches it
 * through the GameManager slot, and CellUnder reads it for mouse picking. The order matters: Build
 * needs the prefab table and the grid, and the picker is registered once the board is laid out.
 */
#include "stages/board/BoardStageBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/data/GameDatabase.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/actors/PeriodicEffectEmitter.h"
#include "stages/board/BoardPiece.h"
#include "stages/board/BoardSlotNumbering.h"
#include "stages/board/BoardTurnDirector.h"
#include "stages/board/CellHighlightView.h"
#include "stages/board/SlotNumberBinder.h"

namespace jiffy {

JIFFY_COMPONENT(BoardStageBuilder)

void BoardStageBuilder::Fields(eng::FieldList<BoardStageBuilder>& f) {
    BaseFields(f);
    f("powerLabelPrefab", &BoardStageBuilder::powerLabelPrefab)("tileNames", &BoardStageBuilder::tileNames)(
        "tilePrefabs", &BoardStageBuilder::tilePrefabs);
}

StageBuilderSettings BoardStageBuilder::Settings() const {
    StageBuilderSettings s;
    s.stageKind = 2;
    s.skyboxIndex = 0;
    s.fog = StageFog::Enable;
    s.cameraMode = kStageCameraFlat;
    s.spawnByStageIndex = false;
    return s;
}

// The turn director finds the board through this slot alone and treats an empty one as no board.
void BoardStageBuilder::SetSlot(GameManager& gm, bool filled) {
    gm.BoardBuilder = filled ? this : nullptr;
}

void BoardStageBuilder::OnBuilderStart() {
    eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    TilePrefabEntries.clear();
    std::string error;
    // Names and prefabs pair up by index, and the loop stops at the shorter list, so a surplus
    // entry in either is ignored.
    for (size_t i = 0; i < tileNames.size() && i < tilePrefabs.size(); ++i) {
        std::shared_ptr<const eng::Prefab> p =
            assets ? assets->TryLoad<eng::Prefab>(tilePrefabs[i], error) : nullptr;
        if (assets && !p) eng::Log::Error("BoardStageBuilder: cell prefab {}: {}", tilePrefabs[i], error);
        // The entry is added even when its prefab failed to load, so a null Prefab is possible in
        // the table.
        TilePrefabEntries.push_back({tileNames[i], std::move(p)});
    }
    TilePrefabs = TilePrefabTable::Create(TilePrefabEntries);
    if (assets && !powerLabelPrefab.empty()) {
        labelPrefab_ = assets->TryLoad<eng::Prefab>(powerLabelPrefab, error);
        if (!labelPrefab_) eng::Log::Error("BoardStageBuilder: power label {}: {}", powerLabelPrefab, error);
    }
}

void BoardStageBuilder::OnStageSpawned() {
    if (eng::GameObject* canvas = FindStageChild(kStageCanvasName, "stage canvas")) {
        StageCanvas = canvas->GetComponent<eng::Canvas>();
        StageCanvasRect = canvas->GetComponent<eng::RectTransform>();
        if (eng::Canvas* c = StageCanvas.Get()) c->planeDistance = kCanvasPlaneDistance;
    }
    if (eng::GameObject* grid = FindStageChild(kSlotGridName, "slot grid"))
        SlotGrid = grid->GetComponent<BoardSlotNumbering>();
    Build();
    // The picker holds a bare pointer to this builder, so OnDestroy has to remove it before the
    // builder goes away.
    if (eng::CanvasSystem* canvas = eng::CanvasSystem::Of(GetWorld()))
        pickerId_ = canvas->AddWorldPicker([this](glm::vec2 screen) { return CellUnder(screen); });
}

void BoardStageBuilder::OnDestroy() {
    if (eng::CanvasSystem* canvas = pickerId_ ? eng::CanvasSystem::Of(GetWorld()) : nullptr)
        canvas->RemoveWorldPicker(pickerId_);
    // An id of 0 stands for no picker registered, which makes a second call skip the removal.
    pickerId_ = 0;
    StageBuilder::OnDestroy();
}

eng::GameObject* BoardStageBuilder::CellUnder(glm::vec2 screen) const {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    if (!camera) return nullptr;
    const eng::Ray ray = camera->ScreenPointToRay(screen);
    // A ray almost parallel to the board would make the division by direction.z below blow up.
    if (std::abs(ray.direction.z) < 1e-5f) return nullptr;
    for (int c = 0; c < Columns.ColumnCount(); ++c) {
        for (int r = 0; r < Columns.GetColumnLength(c); ++r) {
            CellHighlightView* cell = Columns.Get(c, r);
            if (!cell || !cell->Object().ActiveInHierarchy()) continue;
            const glm::vec3 centre = cell->GetTransform().Position();
            // Distance along the ray to the plane through the cell's own centre: with the ray
            // starting at z -10, the centre at z 0 and a z direction of 0.8, it is 12.5. Zero or
            // less lies behind the ray's start.
            const float along = (centre.z - ray.origin.z) / ray.direction.z;
            if (along <= 0) continue;
            const glm::vec3 hit = ray.At(along);
            // The space is 1.45 high against a row spacing of 1.9, so cells one spacing apart do
            // not overlap and the order of the search does not matter between them.
            if (std::abs(hit.x - centre.x) <= kPickHalfWidth && hit.y >= centre.y - kPickBelow &&
                hit.y <= centre.y + kPickAbove)
                return &cell->Object();
        }
    }
    return nullptr;
}

void BoardStageBuilder::FrameCamera(int rows) {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    CellHighlightView* base = SlotGrid ? SlotGrid->Cell(0, 0) : nullptr;
    if (!camera || !base) return;
    const glm::vec3 feet = base->GetTransform().Position() + glm::vec3(0, BoardPiece::kStandBelowCell, 0);
    const float bottom = feet.y - kBelowFeet;
    const float top = feet.y + static_cast<float>(rows - 1) * kRowSpacing + kAboveFeet;
    // Dividing by the share left over makes room for the HUD. Five rows span 7.6 + 2.1 + 0.6 =
    // 10.3, which becomes about 11.98; one row gives only about 3.14, so the least height of 6.5
    // applies.
    const float height = std::max(kLeastHeight, (top - bottom) / (1.0f - kHudShare));
    // Measured up from the bottom edge, so all the spare height ends up above the pieces.
    const float centre = bottom + height / 2;
    // Half the height over the tangent of half the field of view: at 60 degrees, a height of 6.5
    // needs a distance of about 5.63.
    const float distance = height / 2 / std::tan(glm::radians(camera->fieldOfView / 2));
    eng::Transform& t = camera->GetTransform();
    const glm::vec3 p = t.Position();
    // The tilt alone would aim the camera below the centre; raising it by distance x tan(tilt)
    // puts the middle of the view back on it at the depth of the feet. x is kept, since the turn
    // director owns it.
    t.SetPosition({p.x, centre + distance * std::tan(glm::radians(kTiltDegrees)), feet.z - distance});
    t.SetRotation(glm::quat(glm::radians(glm::vec3(kTiltDegrees, 0, 0))));
}

const MedalThresholds* BoardStageBuilder::Level() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!db) return nullptr;
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return db->boardRecords.RecordAt(gm ? gm->StageIndex : 0);
}

void BoardStageBuilder::Build() {
    const MedalThresholds* level = Level();
    BoardSlotNumbering* grid = SlotGrid.Get();
    if (!level || !grid) {
        // Logged where it went missing; the stage stays empty rather than playing half a board.
        if (!level) eng::Log::Error("BoardStageBuilder: no board level to build");
        return;
    }
    // Runs before any cell is used, because the loop below turns buttons back on for one column
    // only.
    grid->Assign();
    Columns = BoardColumns(level->layout, grid);
    BoardPiece* strongest = nullptr;
    eng::GameObject* root = GameManager::GetEffectRoot();
    if (!root) root = &Object();
    for (int i = 0; i < static_cast<int>(level->layout.size()); ++i) {
        const auto& cells = level->layout[static_cast<size_t>(i)].cells;
        for (int j = 0; j < static_cast<int>(cells.size()); ++j) {
            CellHighlightView* view = grid->Cell(i, j);
            if (!view) {
                eng::Log::Error("BoardStageBuilder: the slot grid has no cell at column {}, row {}", i, j);
                continue;
            }
            // The piece at column 0, row 0 is where the player begins; its view is the one not
            // marked Occupied, though its Occupant is still set below.
            const bool start = i == 0 && j == 0;
            view->Object().SetActive(true);
            view->Occupied = !start;
            const auto kind = static_cast<BoardCellKind>(cells[static_cast<size_t>(j)].kind);
            const TilePrefabEntry* entry = TilePrefabs.Get(std::string(BoardCellKindName(kind)));
            eng::GameObject* spawned = entry ? GameObjectUtil::Spawn(entry->Prefab.get(), root) : nullptr;
            BoardPiece* piece = spawned ? spawned->GetComponent<BoardPiece>() : nullptr;
            if (!piece) {
                eng::Log::Error("BoardStageBuilder: no cell prefab for kind {}", static_cast<int>(kind));
                continue;
            }
            // The director goes on the start piece's own object, which is how it later finds its
            // BoardPiece.
            if (start) TurnDirector = &spawned->AddComponent<BoardTurnDirector>();
            if (kind == BoardCellKind::Add || kind == BoardCellKind::Multiply) {
                spawned->AddComponent<PeriodicEffectEmitter>().variant = 0;
            } else if (kind == BoardCellKind::Subtract || kind == BoardCellKind::Divide) {
                spawned->AddComponent<PeriodicEffectEmitter>().variant = 1;
            }
            piece->Kind = kind;
            piece->Power = cells[static_cast<size_t>(j)].power;
            piece->PlaceAt(i, j, 1);
            piece->RefreshPower();
            piece->SetFacing(kind == BoardCellKind::Player ? 2 : IsOperator(kind) ? 1 : 0);
            // The strict comparison keeps the first of equals: powers 5, 9, 9 choose the first 9,
            // going column by column and up the rows.
            if (IsOpponent(kind) && (!strongest || strongest->Power < piece->Power)) strongest = piece;
            view->Occupant = piece;
            // Only column 1 can be clicked at first, matching the cursor the turn director starts
            // with.
            if (SlotNumberBinder* b = view->Binder()) b->SetButtonOn(i == 1);
        }
    }
    Strongest = strongest;
    // Starting from 1 keeps the row count given to FrameCamera from being 0 when every column is
    // empty.
    size_t rows = 1;
    for (const BoardColumnSpec& c : level->layout) rows = std::max(rows, c.cells.size());
    FrameCamera(static_cast<int>(rows));
    if (strongest) {
        strongest->IsStrongest = true;
        strongest->Play(kStrongestState);
    }
}

}  // namespace jiffy

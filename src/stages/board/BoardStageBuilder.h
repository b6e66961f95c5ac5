#pragma once
// The board stage's root (stage kind 2): the shared stage life cycle, plus the board's cell prefab
// table, the power-label prefab, the stage canvas and slot grid it finds in the stage, and Build,
// which lays the level's board out and puts the turn director on the player's piece.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/board/BoardColumns.h"
#include "stages/board/TilePrefabTable.h"
#include "stages/builders/StageBuilder.h"

namespace eng {
class Canvas;
class Prefab;
class RectTransform;
}  // namespace eng

namespace jiffy {

class BoardSlotNumbering;
class BoardTurnDirector;
class BoardPiece;
struct MedalThresholds;

class BoardStageBuilder : public StageBuilder {
public:
    static constexpr const char* kStageCanvasName = "StageCanvas";
    static constexpr const char* kSlotGridName = "SlotGrid";
    static constexpr const char* kStrongestState = "Strongest";
    static constexpr float kCanvasPlaneDistance = 1.0f;
    // The space around a cell that a click picks it by, from the cell's centre.
    // Framing: row spacing of the slot grid, what shows above a piece's feet, the share of the
    // picture's height left free for the HUD, the smallest height shown, the camera's tilt.
    static constexpr float kRowSpacing = 1.9f, kAboveFeet = 2.1f, kBelowFeet = 0.6f, kHudShare = 0.14f,
                           kLeastHeight = 6.5f, kTiltDegrees = 6.0f;
    static constexpr float kPickHalfWidth = 1.2f, kPickBelow = 0.72f, kPickAbove = 0.73f;

    // Content fields.
    std::string powerLabelPrefab;
    std::vector<std::string> tileNames;    // cell kind names ...
    std::vector<std::string> tilePrefabs;  // ... and the prefab of each

    std::vector<TilePrefabEntry> TilePrefabEntries;
    TilePrefabTable TilePrefabs;
    eng::Handle<eng::Canvas> StageCanvas;
    eng::Handle<eng::RectTransform> StageCanvasRect;
    eng::Handle<BoardSlotNumbering> SlotGrid;
    eng::Handle<BoardTurnDirector> TurnDirector;
    BoardColumns Columns;
    eng::Handle<BoardPiece> Strongest;

    static void Fields(eng::FieldList<BoardStageBuilder>& f);

    void Build();
    // Sets the stage camera's height and distance so that the tallest column, its labels and the HUD
    // above it fit the picture; the turn director moves it along the board.
    void FrameCamera(int rows);
    // The level record played: the entry at the stage index, the first past the end.
    static const MedalThresholds* Level();
    const eng::Prefab* PowerLabelPrefabAsset() const { return labelPrefab_.get(); }
    // The cell under a screen point (target pixels, y up): the one whose shelf space the pointer's
    // ray crosses; null when none.
    eng::GameObject* CellUnder(glm::vec2 screen) const;

    void OnDestroy() override;

protected:
    StageBuilderSettings Settings() const override;
    void SetSlot(GameManager& gm, bool filled) override;
    void OnBuilderStart() override;
    void OnStageSpawned() override;

private:
    std::shared_ptr<const eng::Prefab> labelPrefab_;
    int pickerId_ = 0;
};

}  // namespace jiffy

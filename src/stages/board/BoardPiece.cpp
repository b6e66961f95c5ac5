/*
 * Places a piece on the slot grid, animates its moves and keeps its power label above it. PlaceAt
 * sets the final position and records a hop, which LateUpdate then plays by overwriting the
 * position each frame. The label lives on the stage canvas, so its place is projected from the
 * piece's world position again every frame. Grid, canvas and label prefab come from the stage
 * builder, and without one these steps do nothing.
 */
#include "stages/board/BoardPiece.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/board/BoardSlotNumbering.h"
#include "stages/board/BoardStageBuilder.h"
#include "stages/board/CellHighlightView.h"
#include "stages/board/PowerLabel.h"

namespace jiffy {

JIFFY_COMPONENT(BoardPiece)

const glm::vec4 BoardPiece::kBlue{14 / 255.0f, 127 / 255.0f, 233 / 255.0f, 1};
const glm::vec4 BoardPiece::kRed{200 / 255.0f, 34 / 255.0f, 34 / 255.0f, 1};

namespace {

BoardStageBuilder* Builder() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm ? gm->BoardBuilder.Get() : nullptr;
}

}  // namespace

// Operators carry their sign, so Subtract with 5 reads as a minus sign and 5; figures show the
// bare number.
std::string BoardPiece::FormatPower(BoardCellKind kind, int value) {
    switch (kind) {
        case BoardCellKind::Add:
            return fmt::format("+{}", value);
        case BoardCellKind::Subtract:
            return fmt::format("\u2212{}", value);
        case BoardCellKind::Multiply:
            return fmt::format("\u00d7{}", value);
        case BoardCellKind::Divide:
            return fmt::format("\u00f7{}", value);
        default:
            return fmt::format("{}", value);
    }
}

// Blue marks the player and the Add and Multiply operators; opponents, Subtract and Divide are
// red.
glm::vec4 BoardPiece::LabelColour(BoardCellKind kind) {
    const bool blue =
        kind == BoardCellKind::Player || kind == BoardCellKind::Add || kind == BoardCellKind::Multiply;
    return blue ? kBlue : kRed;
}

void BoardPiece::PlaceAt(int column, int row, int side) {
    BoardStageBuilder* b = Builder();
    BoardSlotNumbering* grid = b ? b->SlotGrid.Get() : nullptr;
    CellHighlightView* cell = grid ? grid->Cell(column, row) : nullptr;
    if (!cell) return;
    const float dx = side == 0 ? -kSideOffset : side == 2 ? kSideOffset : 0.0f;
    const glm::vec3 to = cell->GetTransform().Position() + glm::vec3(dx, kStandBelowCell, 0);
    eng::Transform& t = GetTransform();
    // The first placement never hops, since there is no earlier place to come from, and moves of
    // up to 0.01 units are too small for one. A move during a hop starts from the point reached so
    // far.
    if (placed_ && glm::distance(t.Position(), to) > 0.01f) {
        hopFrom_ = t.Position();
        hopTo_ = to;
        hopLeft_ = kHopSeconds;
    }
    placed_ = true;
    t.SetPosition(to);
}

void BoardPiece::SetFacing(int side) {
    // Operator tokens keep their rotation. Figures turn their animated object, or themselves when
    // there is none.
    if (IsOperator(Kind)) return;
    eng::GameObject* o = GetAnimatedObject();
    if (!o) o = &Object();
    // Side 1 faces the camera (the figures' faces point along -z). Side 0 turns to face a piece on
    // its left, side 2 one on its right; three quarters of the way only, so that faces stay in view.
    const float a = side == 0 ? kTurnDegrees : side == 2 ? -kTurnDegrees : 0.0f;
    o->GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, a, 0))));
}

void BoardPiece::ShowPower(int value) {
    // The label is made on first use and then reused; if spawning fails, the next call tries
    // again. The value shown is independent of Power, which stays unchanged.
    if (!Label) {
        BoardStageBuilder* b = Builder();
        eng::Canvas* canvas = b ? b->StageCanvas.Get() : nullptr;
        const eng::Prefab* prefab = b ? b->PowerLabelPrefabAsset() : nullptr;
        if (canvas && prefab) {
            if (eng::GameObject* o = GameObjectUtil::Spawn(prefab, &canvas->Object()))
                Label = o->GetComponent<PowerLabel>();
        }
    }
    if (PowerLabel* l = Label.Get()) l->Set(FormatPower(Kind, value), LabelColour(Kind));
    PlaceLabel();
}

// The anchor is the position of the column's row 0 cell, or the world origin when that cell can't
// be found.
glm::vec3 BoardPiece::GetColumnAnchor(int column) const {
    BoardStageBuilder* b = Builder();
    BoardSlotNumbering* grid = b ? b->SlotGrid.Get() : nullptr;
    CellHighlightView* cell = grid ? grid->Cell(column, 0) : nullptr;
    return cell ? cell->GetTransform().Position() : glm::vec3(0);
}

void BoardPiece::PlaceLabel() {
    PowerLabel* l = Label.Get();
    BoardStageBuilder* b = Builder();
    eng::RectTransform* rect = b ? b->StageCanvasRect.Get() : nullptr;
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    if (!l || !rect || !camera) return;
    glm::vec2 local;
    const glm::vec3 above = GetTransform().Position() + glm::vec3(0, kLabelHeight, 0);
    // When the projection fails, the label stays where it was.
    if (rect->WorldToLocal(camera->ViewProjection(), above, local))
        l->GetTransform().SetLocalPosition({local.x, local.y, 0});
}

void BoardPiece::LateUpdate() {
    if (hopLeft_ > 0 && !GameManager::IsPaused()) {
        hopLeft_ = std::max(0.0f, hopLeft_ - GetWorld().GetTime().deltaTime);
        // t runs from 0 to 1 over the hop. Halfway, eased is 0.25 * 2 = 0.5 and the lift is 0.9 *
        // 4 * 0.25 = 0.9, its peak; at t = 1 the lift is 0 and the piece lands exactly on hopTo_.
        const float t = 1.0f - hopLeft_ / kHopSeconds;
        const float eased = t * t * (3 - 2 * t);
        glm::vec3 p = glm::mix(hopFrom_, hopTo_, eased);
        p.y += kHopHeight * 4 * t * (1 - t);
        GetTransform().SetPosition(p);
    }
    // This runs after the hop step so that the label follows this frame's position, and also while
    // paused.
    PlaceLabel();
}

}  // namespace jiffy

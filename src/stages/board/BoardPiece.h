#pragma once
// A figure or an operator token of the board: its kind and power, where it stands (in front of a
// cell, on it, or face to face with another piece on it), which way it faces, and its floating
// power label. Moves are shown as a short hop from where it stood; where it stands is set at once.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"
#include "stages/board/BoardCellKind.h"

namespace jiffy {

class PowerLabel;

class BoardPiece : public AnimatedActor {
public:
    static const glm::vec4 kBlue;
    static const glm::vec4 kRed;
    static constexpr float kStandBelowCell = -0.7f;
    static constexpr float kSideOffset = 0.5f;
    static constexpr float kLabelHeight = 1.4f;
    static constexpr float kHopSeconds = 0.45f;
    static constexpr float kHopHeight = 0.9f;
    static constexpr float kTurnDegrees = 60.0f;

    eng::Handle<PowerLabel> Label;
    BoardCellKind Kind = BoardCellKind::Player;
    int Power = 0;
    bool IsStrongest = false;

    static void Fields(eng::FieldList<BoardPiece>& f) {}

    // Side 0: the left half of the cell; 1: the middle; 2: the right half. Two pieces on one cell
    // stand face to face.
    void PlaceAt(int column, int row, int side);
    void SetFacing(int side);
    void ShowPower(int value);
    void RefreshPower() { ShowPower(Power); }
    glm::vec3 GetColumnAnchor(int column) const;
    void PlaceLabel();

    void LateUpdate() override;

    static std::string FormatPower(BoardCellKind kind, int value);
    static glm::vec4 LabelColour(BoardCellKind kind);

private:
    glm::vec3 hopFrom_{0};
    glm::vec3 hopTo_{0};
    float hopLeft_ = 0;
    bool placed_ = false;
};

}  // namespace jiffy

#pragma once
// The player's controller on the board: the player picks a cell of the column in front of the piece
// with the cursor or the pointer and confirms; the piece leaps onto it and meets what stands there.
// A weaker opponent is absorbed, an equal or stronger one ends the stage failed, an operator changes
// the power. A column empties cell by cell; the stage is cleared when no cell is left. Every wait is
// a timed state, most of them divided by the board's speed factor.
#include <string_view>

#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "stages/board/BoardRules.h"
#include "stages/board/BoardTurnState.h"

namespace jiffy {

class BoardPiece;
class BoardStageBuilder;
class CellHighlightView;

class BoardTurnDirector : public eng::Component {
public:
    static constexpr float kCameraFollowRate = 4.0f;

    // Animation states of the pieces.
    struct Anim {
        static constexpr std::string_view Idle = "Idle", Leap = "Leap", Land = "Land", Attack = "Attack",
                                          Threat = "Threat", ThreatAlt = "ThreatAlt", PowerUp = "PowerUp",
                                          PowerDown = "PowerDown", Used = "Used", Hurt = "Hurt",
                                          Defeated = "Defeated", Vanish = "Vanish", Win = "Win",
                                          StepBack = "StepBack", Return = "Return", Cheer = "Cheer",
                                          Lose = "Lose";
    };

    StateMachine<BoardTurnState> States;
    float Timer = 0;
    BoardCellRef Cursor{1, 0};
    BoardCellRef Origin{0, 0};
    BoardCellRef Target{0, 0};
    BoardAction Action = BoardAction::Take;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    BoardPiece* Piece();
    static float GetBoardSpeed();
    void ProcessStates();
    void Tick(float dt);

    void ChooseAction();
    bool IsSelectable(int column, int row) const;
    void MoveCursor(int dColumn, int dRow);
    void HandleInput();
    bool TakeClick();
    void ShowCursor();
    void HideCursors();
    void SetColumnEnabled(int column, bool on);
    void SetColumnHighlight();
    void FollowCamera(float dt);
    void SnapCamera();

private:
    void Enter(BoardTurnState s);
    void EnterApply();
    void TickApply();
    // Timer -= dt; at or below 0, request `next`.
    void Countdown(float dt, BoardTurnState next);
    CellHighlightView* CursorCell() const;
    CellHighlightView* TargetCell() const;
    BoardPiece* Occupant() const;
    static BoardStageBuilder* Builder();

    eng::Handle<BoardPiece> piece_;
};

}  // namespace jiffy

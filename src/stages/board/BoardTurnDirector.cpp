/*
 * Runs the player's turns as a state machine. A state is asked for with States.Request; the next
 * Update enters it through Enter, which starts its animations, sounds and Timer, and Tick then
 * waits and asks for the one after. A turn goes from ChooseCell through Leave, Arrive, Engage, the
 * holds, Resolve and Vanish to Apply, where TickApply picks between failure, stepping back to
 * remove the cell, the next column and a cleared board. Cursor is the cell being chosen, Target
 * the cell being met, Origin where the piece stands between turns, and Action the outcome fixed in
 * Engage.
 */
#include "stages/board/BoardTurnDirector.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "core/input/PlayerInputState.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/MaterialInstanceSwitcher.h"
#include "stages/actors/PeriodicEffectEmitter.h"
#include "stages/actors/StageEffects.h"
#include "stages/board/BoardPiece.h"
#include "stages/board/BoardSlotNumbering.h"
#include "stages/board/BoardStageBuilder.h"
#include "stages/board/CellHighlightView.h"
#include "stages/board/PowerLabel.h"
#include "stages/board/SlotNumberBinder.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

JIFFY_COMPONENT(BoardTurnDirector)

namespace {

namespace fx {
constexpr std::string_view kLand = "board.land", kGain = "board.gain", kGainCell = "board.gain_cell",
                           kLoss = "board.loss", kLossCell = "board.loss_cell", kHitStars = "board.hit_stars",
                           kHitZap = "board.hit_zap", kHitSplash = "board.hit_splash",
                           kHitBurst = "board.hit_burst", kDefeat = "board.defeat",
                           kPowerUp = "board.power_up", kReturn = "board.return", kRemove = "board.remove";
}
namespace sfx {
constexpr std::string_view kLeap = "board.leap", kLand = "board.land", kFight = "board.fight",
                           kThreat = "board.threat", kGain = "board.gain", kLoss = "board.loss",
                           kHurt = "board.hurt", kVanish = "board.vanish", kAbsorb = "board.absorb",
                           kStep = "board.step", kRemove = "board.remove";
}

constexpr int kUpBits[] = {0, 8};
constexpr int kDownBits[] = {1, 9};

// Either of the two bits is enough, and a repeat counts like a press, so holding a direction keeps
// the cursor moving.
bool PressedOrRepeated(const PlayerInputState& in, const int (&bits)[2]) {
    for (int b : bits) {
        if (in.IsPressed(b) || in.IsRepeated(b)) return true;
    }
    return false;
}

}  // namespace

// Null without a GameManager or while no board builder fills its slot, so callers check the result
// before using the board.
BoardStageBuilder* BoardTurnDirector::Builder() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm ? gm->BoardBuilder.Get() : nullptr;
}

// Looked up on first use and kept in a handle; if the handle comes up empty, the next call
// searches again.
BoardPiece* BoardTurnDirector::Piece() {
    if (!piece_) piece_ = Object().GetComponent<BoardPiece>();
    return piece_.Get();
}

// Most waits are divided by this value: a speed of 2 turns 0.8 seconds into 0.4. With no database
// it is 1, and the result is always above 0, so the divisions hold.
float BoardTurnDirector::GetBoardSpeed() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    const float f = db ? db->boardSettings.gameSpeed : 1.0f;
    return f > 0 ? f : 1.0f;  // the content test refuses a speed of 0 or below
}

CellHighlightView* BoardTurnDirector::CursorCell() const {
    BoardStageBuilder* b = Builder();
    return b ? b->Columns.Get(Cursor.Column, Cursor.Row) : nullptr;
}

CellHighlightView* BoardTurnDirector::TargetCell() const {
    BoardStageBuilder* b = Builder();
    return b ? b->Columns.Get(Target.Column, Target.Row) : nullptr;
}

// Goes by Target, not Cursor. Target changes only in Start and on entering Arrive, so while a cell
// is being chosen this still refers to the cell of the turn before.
BoardPiece* BoardTurnDirector::Occupant() const {
    CellHighlightView* c = TargetCell();
    return c ? c->Occupant.Get() : nullptr;
}

void BoardTurnDirector::Start() {
    // Column 0 is the player's own, so the first choice is in column 1. The cursor must be set
    // before the highlight and the camera, which both read its column.
    Cursor = {1, 0};
    Origin = {0, 0};
    Target = {0, 0};
    SetColumnHighlight();
    SnapCamera();
    States.Request(BoardTurnState::ChooseCell);
}

void BoardTurnDirector::Update() {
    if (GameManager::IsPaused()) return;
    // States are entered before they are ticked, so Timer holds the new state's value and not what
    // the last one left behind.
    ProcessStates();
    Tick(GetWorld().GetTime().deltaTime);
}

void BoardTurnDirector::LateUpdate() {
    if (GameManager::IsPaused()) return;
    // Runs after Update, so a cursor column changed in this frame already steers the camera.
    FollowCamera(GetWorld().GetTime().deltaTime);
}

void BoardTurnDirector::ProcessStates() {
    while (States.TryAdvance()) Enter(States.Current());
}

// A Timer of 0 moves on at the first tick. Any overshoot is dropped, because entering the next
// timed state sets Timer afresh.
void BoardTurnDirector::Countdown(float dt, BoardTurnState next) {
    Timer -= dt;
    if (Timer <= 0) States.Request(next);
}

// Compares the powers as they stand before the meeting. The result is stored because Apply changes
// the player's power, and deciding again afterwards could give another answer.
void BoardTurnDirector::ChooseAction() {
    BoardPiece* o = Occupant();
    BoardPiece* p = Piece();
    if (!o || !p) {
        Action = BoardAction::Take;
        return;
    }
    Action = BoardRules::ChooseAction(o->Kind, o->Power, p->Power);
}

// The range checks come first, so the column length is asked only for a column that exists.
bool BoardTurnDirector::IsSelectable(int column, int row) const {
    BoardStageBuilder* b = Builder();
    if (!b || column < 0 || column >= b->Columns.ColumnCount()) return false;
    if (row < 0 || row >= b->Columns.GetColumnLength(column)) return false;
    CellHighlightView* c = b->Columns.Get(column, row);
    if (!c || !c->Object().ActiveInHierarchy()) return false;
    SlotNumberBinder* binder = c->Binder();
    MenuButtonTarget* t = binder ? binder->Target.Get() : nullptr;
    return t && t->inputEnabled && t->shown;
}

// Steps until a selectable cell turns up and leaves the cursor alone if none does. Rows wrap at
// the full slot count, not at the column's length: in a column of three cells, going up from row 2
// tries rows 3 and 4, has both refused, and lands on row 0.
void BoardTurnDirector::MoveCursor(int dColumn, int dRow) {
    BoardStageBuilder* b = Builder();
    const int columns = b ? b->Columns.ColumnCount() : 0;
    if (columns == 0) return;
    const int rows = SlotNumberBinder::kRowsPerColumn;
    BoardCellRef at = Cursor;
    // The longer side is enough steps to go once round either axis and come back to the start.
    const int attempts = std::max(columns, rows);
    for (int i = 0; i < attempts; ++i) {
        // Adding the size before the remainder keeps a step below 0 positive: with five columns,
        // (0 - 1 + 5) % 5 is 4.
        at.Column = (at.Column + dColumn + columns) % columns;
        at.Row = (at.Row + dRow + rows) % rows;
        if (IsSelectable(at.Column, at.Row)) {
            Cursor = at;
            return;
        }
    }
}

void BoardTurnDirector::HandleInput() {
    const PlayerInputState* in = GameManager::GetInputFrame();
    if (!in) return;
    bool moved = false;
    if (PressedOrRepeated(*in, kUpBits)) {
        MoveCursor(0, +1);
        moved = true;
    }
    if (PressedOrRepeated(*in, kDownBits)) {
        MoveCursor(0, -1);
        moved = true;
    }
    // One sound and one redraw, even when both directions arrive in the same frame.
    if (moved) {
        GameManager::PlayCursorSound();
        ShowCursor();
    }
}

bool BoardTurnDirector::TakeClick() {
    BoardStageBuilder* b = Builder();
    if (!b) return false;
    for (int c = 0; c < b->Columns.ColumnCount(); ++c) {
        for (int r = 0; r < b->Columns.GetColumnLength(c); ++r) {
            CellHighlightView* cell = b->Columns.Get(c, r);
            SlotNumberBinder* binder = cell ? cell->Binder() : nullptr;
            MenuButtonTarget* t = binder ? binder->Target.Get() : nullptr;
            if (t && t->clicked) {
                // Undoes the cell numbering: with five rows a column, id 7 is column 1, row 2.
                Cursor = {t->id / SlotNumberBinder::kRowsPerColumn, t->id % SlotNumberBinder::kRowsPerColumn};
                return true;
            }
        }
    }
    return false;
}

// Sets every cell on or off in one pass, so the old cursor mark goes out without being remembered.
void BoardTurnDirector::ShowCursor() {
    BoardStageBuilder* b = Builder();
    if (!b) return;
    for (int c = 0; c < b->Columns.ColumnCount(); ++c) {
        for (int r = 0; r < b->Columns.GetColumnLength(c); ++r) {
            CellHighlightView* cell = b->Columns.Get(c, r);
            if (SlotNumberBinder* binder = cell ? cell->Binder() : nullptr)
                binder->ShowHighlight(c == Cursor.Column && r == Cursor.Row);
        }
    }
}

void BoardTurnDirector::HideCursors() {
    BoardStageBuilder* b = Builder();
    if (!b) return;
    for (int c = 0; c < b->Columns.ColumnCount(); ++c) {
        for (int r = 0; r < b->Columns.GetColumnLength(c); ++r) {
            CellHighlightView* cell = b->Columns.Get(c, r);
            if (SlotNumberBinder* binder = cell ? cell->Binder() : nullptr) binder->ShowHighlight(false);
        }
    }
}

void BoardTurnDirector::SetColumnEnabled(int column, bool on) {
    BoardStageBuilder* b = Builder();
    if (!b) return;
    for (int r = 0; r < b->Columns.GetColumnLength(column); ++r) {
        CellHighlightView* cell = b->Columns.Get(column, r);
        if (SlotNumberBinder* binder = cell ? cell->Binder() : nullptr) binder->SetButtonOn(on);
    }
}

// Marks the whole column in play; the mark on the single chosen cell is separate and belongs to
// ShowCursor.
void BoardTurnDirector::SetColumnHighlight() {
    BoardStageBuilder* b = Builder();
    if (!b) return;
    for (int c = 0; c < b->Columns.ColumnCount(); ++c) {
        for (int r = 0; r < b->Columns.GetColumnLength(c); ++r) {
            if (CellHighlightView* cell = b->Columns.Get(c, r)) cell->SetHighlighted(c == Cursor.Column);
        }
    }
}

void BoardTurnDirector::FollowCamera(float dt) {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    BoardPiece* p = Piece();
    if (!camera || !p) return;
    eng::Transform& t = camera->GetTransform();
    glm::vec3 pos = t.Position();
    const float anchor = p->GetColumnAnchor(Cursor.Column).x;
    // Covers a share of the remaining distance each frame, so the camera slows as it gets near.
    // With a share of 0.25 and the anchor 4 away, it moves 1, then 0.75. The clamp stops a long
    // frame from carrying it past the anchor.
    pos.x += (anchor - pos.x) * std::clamp(kCameraFollowRate * dt, 0.0f, 1.0f);
    t.SetPosition(pos);
}

// Reaches the same x as FollowCamera in one step, so the stage does not open with a glide. Height
// and depth stay as FrameCamera set them.
void BoardTurnDirector::SnapCamera() {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    BoardPiece* p = Piece();
    if (!camera || !p) return;
    eng::Transform& t = camera->GetTransform();
    glm::vec3 pos = t.Position();
    pos.x = p->GetColumnAnchor(Cursor.Column).x;
    t.SetPosition(pos);
}

void BoardTurnDirector::Enter(BoardTurnState s) {
    const float f = GetBoardSpeed();
    BoardPiece* p = Piece();
    // Read before the switch, so in Leave and Arrive this is still the occupant of the previous
    // Target; from Engage on it is the one being met.
    BoardPiece* o = Occupant();
    const bool op = o && IsOperator(o->Kind);
    switch (s) {
        case BoardTurnState::ChooseCell:
            ShowCursor();
            SetColumnEnabled(Cursor.Column, true);
            SetColumnHighlight();
            if (p) {
                // Puts the piece at Origin, so whoever requests ChooseCell has to update Origin
                // first.
                p->PlaceAt(Origin.Column, Origin.Row, 1);
                p->CrossFade(Anim::Idle, 0);
            }
            break;
        case BoardTurnState::Leave:
            GameManager::PlayConfirmSound();
            // With the column's buttons off, the choice stays fixed until ChooseCell turns them on
            // again.
            SetColumnEnabled(Cursor.Column, false);
            HideCursors();
            if (p) {
                p->CrossFade(Anim::Leap, 0);
                GameManager::PlaySfx(sfx::kLeap);
            }
            Timer = 0.8f / f;
            break;
        case BoardTurnState::Arrive: {
            // Must come before the Occupant call below, which reads Target to find the piece in
            // the newly entered cell.
            Target = Cursor;
            BoardPiece* occupant = Occupant();
            // Two pieces share the cell from here, placed with 0 for the player and 2 for the
            // occupant; a piece that has a cell to itself is placed with 1.
            if (p) p->PlaceAt(Cursor.Column, Cursor.Row, 0);
            if (occupant) occupant->PlaceAt(Cursor.Column, Cursor.Row, 2);
            if (p) StageEffects::Spawn(fx::kLand, &p->Object());
            if (occupant) {
                if (auto* e = occupant->Object().GetComponent<PeriodicEffectEmitter>()) e->SetEnabled(false);
            }
            if (p) p->CrossFade(Anim::Land, 0);
            GameManager::PlaySfx(sfx::kLand);
            Timer = 0.8f / f;
            break;
        }
        case BoardTurnState::Engage:
            // Fixed here for the rest of the turn; Resolve, Vanish, Apply and their ticks all read
            // this one decision.
            ChooseAction();
            // Operators and empty cells have no fight to show, so the state passes at its first
            // tick.
            if (op || !o) {
                Timer = 0;
            } else if (Action == BoardAction::Take) {
                if (p) p->CrossFade(Anim::Attack, 0);
                GameManager::PlaySfx(sfx::kFight);
                Timer = 0.8f / f;
            } else {
                const bool alt = o->Kind == BoardCellKind::OpponentB || o->Kind == BoardCellKind::OpponentD;
                o->CrossFade(alt ? Anim::ThreatAlt : Anim::Threat, 0);
                GameManager::PlaySfx(sfx::kThreat);
                // OpponentD is in both groups: it uses the alternative threat and the shorter 0.45
                // second wait.
                const bool quick = o->Kind == BoardCellKind::OpponentC || o->Kind == BoardCellKind::OpponentD;
                Timer = (quick ? 0.45f : 0.8f) / f;
            }
            break;
        case BoardTurnState::HoldA:
        case BoardTurnState::HoldB:
            // Each hold lasts a single Update, since its Timer runs out at the first tick.
            Timer = 0;
            break;
        case BoardTurnState::Resolve:
            // The order of the tests matters: operators are dealt with before Action is looked at,
            // so the last two branches concern opponents only.
            if (!o) {
                Timer = 0;
            } else if (o->Kind == BoardCellKind::Add || o->Kind == BoardCellKind::Multiply) {
                if (p) {
                    p->CrossFade(Anim::PowerUp, 0);
                    StageEffects::Spawn(fx::kGain, &p->Object());
                }
                StageEffects::Spawn(fx::kGainCell, &o->Object());
                GameManager::PlaySfx(sfx::kGain);
                o->CrossFade(Anim::Used, 0);
                Timer = 1.5f / f;
            } else if (o->Kind == BoardCellKind::Subtract || o->Kind == BoardCellKind::Divide) {
                if (p) {
                    p->CrossFade(Anim::PowerDown, 0);
                    StageEffects::Spawn(fx::kLoss, &p->Object());
                }
                StageEffects::Spawn(fx::kLossCell, &o->Object());
                GameManager::PlaySfx(sfx::kLoss);
                o->CrossFade(Anim::Used, 0);
                Timer = 1.5f / f;
            } else if (Action == BoardAction::Lose) {
                if (p) {
                    p->CrossFade(Anim::Hurt, 0);
                    // The burst is left for opponents that none of the tests below name.
                    std::string_view hit = fx::kHitBurst;
                    if (o->Kind == BoardCellKind::OpponentC || o->Kind == BoardCellKind::OpponentD)
                        hit = fx::kHitStars;
                    if (o->Kind == BoardCellKind::OpponentE) hit = fx::kHitZap;
                    if (o->Kind == BoardCellKind::OpponentF) hit = fx::kHitSplash;
                    StageEffects::Spawn(hit, &p->Object());
                }
                GameManager::PlaySfx(sfx::kHurt);
                // A fixed half second: it is not divided by the game speed, and neither are the
                // waits of StepBack and RemoveCell.
                Timer = 0.5f;
            } else {
                StageEffects::Spawn(fx::kDefeat, &o->Object());
                o->CrossFade(Anim::Defeated, 0);
                Timer = 0.5f / f;
            }
            break;
        case BoardTurnState::Vanish:
            // Nothing fades here for an operator, an empty cell or a lost fight; Tick tests the
            // same three cases, so the two conditions must change together.
            if (op || !o || Action == BoardAction::Lose) {
                Timer = 0;
            } else {
                o->CrossFade(Anim::Vanish, 0.1f);
                GameManager::PlaySfx(sfx::kVanish);
                Timer = 1.5f / f;
            }
            break;
        case BoardTurnState::Apply:
            EnterApply();
            break;
        case BoardTurnState::StepBack:
            if (p) p->CrossFade(Anim::StepBack, 0);
            GameManager::PlaySfx(sfx::kStep);
            Timer = 0.5f;
            break;
        case BoardTurnState::Return:
            if (p) {
                // Back to the cell the turn began from; Origin has not moved since the choice was
                // made.
                p->PlaceAt(Origin.Column, Origin.Row, 1);
                p->CrossFade(Anim::Return, 0);
                StageEffects::SpawnAt(fx::kReturn, p->GetTransform().Position());
            }
            Timer = 0.5f / f;
            break;
        case BoardTurnState::RemoveCell: {
            GameManager::PlaySfx(sfx::kRemove);
            // The effect takes its position before the removal below, which changes what the board
            // holds at Target.
            if (CellHighlightView* c = TargetCell())
                StageEffects::SpawnAt(fx::kRemove, c->GetTransform().Position());
            if (BoardStageBuilder* b = Builder()) b->Columns.Remove(Target.Column, Target.Row);
            Timer = 0.5f;
            break;
        }
        case BoardTurnState::Cleared:
            // The final power is stored on entry, ahead of the StageCleared flag that Tick raises
            // when the wait ends, so it is in place for whoever reacts to the flag.
            if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr)
                gm->BoardFinalPower = p ? p->Power : 0;
            if (p) p->CrossFade(Anim::Win, 0);
            Timer = 1.5f / f;
            break;
        case BoardTurnState::Failed:
            if (p) p->CrossFade(Anim::Lose, 0.5f);
            Timer = 1.5f / f;
            break;
        case BoardTurnState::Done:
            break;
    }
}

// Changes the power and starts the visible result at once; what it means for the stage is decided
// by TickApply when Timer runs out.
void BoardTurnDirector::EnterApply() {
    const float f = GetBoardSpeed();
    BoardPiece* p = Piece();
    BoardPiece* o = Occupant();
    // Hides the piece and its label separately, as each has an object to switch off. Nothing is
    // destroyed, so the occupant's kind and power can still be read further down.
    auto hide = [](BoardPiece* piece) {
        if (!piece) return;
        piece->Object().SetActive(false);
        if (PowerLabel* l = piece->Label.Get()) l->Object().SetActive(false);
    };
    if (!o || IsOperator(o->Kind)) {
        hide(o);
        Timer = 0.5f / f;
    } else if (Action == BoardAction::Take) {
        if (p) {
            p->CrossFade(Anim::PowerUp, 0);
            StageEffects::SpawnAt(fx::kPowerUp, p->GetTransform().Position());
        }
        hide(o);
        Timer = 1.5f / f;
    } else {
        // The opponent won, so it stays visible and celebrates.
        o->CrossFade(Anim::Win, 0);
        Timer = 0.5f / f;
    }
    if (!p || !o) return;
    // Uses the Action stored in Engage. From a power of 7, dividing by 2 leaves 3 and subtracting
    // 9 leaves 0, which TickApply then treats as a failure.
    p->Power = BoardRules::Apply(o->Kind, Action, p->Power, o->Power);
    if (IsOpponent(o->Kind) && Action == BoardAction::Take) GameManager::PlaySfx(sfx::kAbsorb);
    p->ShowPower(p->Power);
}

// Checks failure before touching the board, so a lost turn leaves the columns as they were.
// Exactly one state is requested, unless there is no builder, in which case the turn waits here.
void BoardTurnDirector::TickApply() {
    BoardPiece* p = Piece();
    BoardStageBuilder* b = Builder();
    // Being reduced is survivable while some power is left: 7 less 4 goes on with 3, but 4 less 6
    // stops at 0 and fails.
    if (Action == BoardAction::Reduce && (!p || p->Power <= 0)) {
        States.Request(BoardTurnState::Failed);
        return;
    }
    if (Action == BoardAction::Lose) {
        States.Request(BoardTurnState::Failed);
        return;
    }
    if (!b) return;
    // The met cell still counts at this point, so more than 1 means the column has others left and
    // the player must go back for them.
    if (b->Columns.CountInColumn(Target.Column) > 1) {
        States.Request(BoardTurnState::StepBack);
        return;
    }
    // The last cell is cleared before the whole board is counted; otherwise the count would still
    // include it and the stage could not end.
    b->Columns.Clear(Target.Column, Target.Row);
    if (b->Columns.CountAll() > 0) {
        // Moves on by one column and leaves the piece in the one just cleared: from column 2 the
        // cursor goes to column 3, row 0, and Origin becomes column 2, row 0.
        Cursor.Column += 1;
        Cursor.Row = 0;
        Origin = {Cursor.Column - 1, 0};
        States.Request(BoardTurnState::ChooseCell);
    } else {
        States.Request(BoardTurnState::Cleared);
    }
}

void BoardTurnDirector::Tick(float dt) {
    switch (States.Current()) {
        case BoardTurnState::ChooseCell: {
            if (!States.Started()) return;
            // A click moves the cursor first, so the target read below is the clicked one and the
            // same click also confirms it.
            if (TakeClick()) ShowCursor();
            CellHighlightView* c = CursorCell();
            SlotNumberBinder* binder = c ? c->Binder() : nullptr;
            MenuButtonTarget* t = binder ? binder->Target.Get() : nullptr;
            // A cell that cannot be chosen accepts no confirmation, but the cursor can still be
            // moved off it.
            if (!t || !t->inputEnabled) {
                HandleInput();
                return;
            }
            const PlayerInputState* in = GameManager::GetInputFrame();
            // Confirming wins over moving: when both come in one frame, the cursor stays where it
            // is.
            if (t->clicked || (in && in->IsPressed(GameManager::GetConfirmButton()))) {
                States.Request(BoardTurnState::Leave);
            } else {
                HandleInput();
            }
            break;
        }
        case BoardTurnState::Leave:
            Countdown(dt, BoardTurnState::Arrive);
            break;
        case BoardTurnState::Arrive:
            Countdown(dt, BoardTurnState::Engage);
            break;
        case BoardTurnState::Engage:
            Countdown(dt, BoardTurnState::HoldA);
            break;
        case BoardTurnState::HoldA:
            Countdown(dt, BoardTurnState::HoldB);
            break;
        case BoardTurnState::HoldB:
            Countdown(dt, BoardTurnState::Resolve);
            break;
        case BoardTurnState::Resolve:
            Countdown(dt, BoardTurnState::Vanish);
            break;
        case BoardTurnState::Vanish: {
            BoardPiece* o = Occupant();
            // The cases with nothing to fade use the Timer of 0 set on entry and pass straight on
            // to Apply.
            if (!o || IsOperator(o->Kind) || Action == BoardAction::Lose) {
                Countdown(dt, BoardTurnState::Apply);
                break;
            }
            // For a beaten opponent the animation sets the pace: its progress drives the material
            // value, and its end starts Apply.
            if (MaterialInstanceSwitcher* m = o->GetMaterialSwitcher())
                m->SetValue(o->GetAnimationProgress(0));
            if (o->IsAnimationFinished(0)) States.Request(BoardTurnState::Apply);
            break;
        }
        case BoardTurnState::Apply:
            // Counts down by hand, because the state that follows depends on the outcome and not
            // on a fixed order.
            Timer -= dt;
            if (Timer <= 0) TickApply();
            break;
        case BoardTurnState::StepBack:
            Countdown(dt, BoardTurnState::Return);
            break;
        case BoardTurnState::Return:
            Countdown(dt, BoardTurnState::RemoveCell);
            break;
        case BoardTurnState::RemoveCell: {
            Timer -= dt;
            if (Timer > 0) break;
            BoardStageBuilder* b = Builder();
            // Counted after Enter removed the cell, so this is the number still left in the
            // column.
            const int n = b ? b->Columns.CountInColumn(Target.Column) : 0;
            // Keeps the cursor on the shortened column: from row 2 of three cells, two are left
            // and it drops to row 1. The lower bound of 0 covers an empty count.
            if (Cursor.Row >= n) Cursor.Row = std::max(0, n - 1);
            Origin = {Cursor.Column - 1, 0};
            States.Request(BoardTurnState::ChooseCell);
            break;
        }
        case BoardTurnState::Cleared:
            Timer -= dt;
            // The flag goes up only when the closing animation has had its time, and Done, which
            // requests nothing further, keeps it from being raised again.
            if (Timer <= 0) {
                if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr)
                    gm->StageCleared = true;
                States.Request(BoardTurnState::Done);
            }
            break;
        case BoardTurnState::Failed:
            Timer -= dt;
            if (Timer <= 0) {
                if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr)
                    gm->StageFailed = true;
                States.Request(BoardTurnState::Done);
            }
            break;
        // The end of the machine: with no request made here, the board stays as it is.
        case BoardTurnState::Done:
            break;
    }
}

}  // namespace jiffy

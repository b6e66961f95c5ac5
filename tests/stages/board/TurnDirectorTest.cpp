#include <gtest/gtest.h>

#include <limits>

#include "BoardRig.h"
#include "core/input/PlayerInputState.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "stages/board/BoardColumnNumbering.h"
#include "stages/board/BoardSlotNumbering.h"
#include "stages/board/CellHighlightView.h"
#include "stages/board/PowerLabel.h"
#include "stages/board/SlotNumberBinder.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy::test {
namespace {

constexpr int P = 1, A = 10, B = 11, Add = 20, Sub = 21, Mul = 22, Div = 23;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Whole turns, from the first choice to the end: the outcome and the piece's power on the way.
TEST(TurnDirector, MeetingsDecideTheStageAsTheRulesSay) {
    struct Case {
        const char* what;
        std::vector<Column> layout;
        std::vector<int> rows;
        bool cleared;
        int32_t power;  // after the last move
    };
    const Case cases[] = {
        {"a weaker opponent is absorbed", {{{P, 5}}, {{A, 4}}}, {0}, true, 9},
        {"an opponent of equal power wins", {{{P, 3}}, {{A, 3}}}, {0}, false, 0},
        {"subtracting more than the power leaves 0 and fails", {{{P, 3}}, {{Sub, 5}}}, {0}, false, 0},
        {"3 divided by 5 is 0 and fails", {{{P, 3}}, {{Div, 5}}, {{Add, 1}}}, {0}, false, 0},
        {"multiplying by 0 goes on", {{{P, 3}}, {{Mul, 0}}, {{Add, 2}}}, {0, 0}, true, 2},
        {"power saturates instead of wrapping",
         {{{P, 2'000'000'000}}, {{Mul, 3}}, {{Add, 5}}},
         {0, 0},
         true,
         kMax},
    };
    BoardRig board("board-outcomes");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(board.Enter(1, c.layout));
        for (int row : c.rows) {
            board.Take(row);
            ASSERT_TRUE(board.Settle());
        }
        ASSERT_TRUE(
            board.Rig().Until([&] { return board.Manager().StageCleared || board.Manager().StageFailed; }));
        EXPECT_EQ(board.Manager().StageCleared, c.cleared);
        EXPECT_EQ(board.Manager().StageFailed, !c.cleared);
        EXPECT_EQ(board.Player()->Power, c.power);
        if (c.cleared) {
            EXPECT_EQ(board.Manager().BoardFinalPower, c.power);
        }
    }
}

TEST(TurnDirector, ColumnsEmptyCellByCellAndTheCursorKeepsItsRow) {
    BoardRig board("board-columns");
    ASSERT_TRUE(board.Enter(1, {{{P, 9}}, {{Add, 1}, {Add, 2}, {Add, 3}}, {{A, 1}, {A, 2}}}));
    BoardStageBuilder& b = *board.Builder();
    BoardTurnDirector& d = *board.Director();

    // The layout is shorter than the prefab: surplus cells and columns are gone from grid and registry.
    EXPECT_EQ(b.SlotGrid->Count(), 3);
    EXPECT_EQ(b.SlotGrid->Column(1)->Count(), 3);
    EXPECT_EQ(b.Columns.GetColumnLength(2), 2);
    EXPECT_EQ(b.Columns.CountAll(), 5) << "the player's start cell never counts";
    EXPECT_EQ(d.Cursor, (BoardCellRef{1, 0}));

    // Up wraps round from the last row; down from row 0 goes to the last.
    board.Rig().Tap("Down");
    EXPECT_EQ(d.Cursor.Row, 2);
    board.Rig().Tap("Up");
    EXPECT_EQ(d.Cursor.Row, 0);

    // Taking the middle cell: the one after it moves up into row 1, under the cursor, renumbered.
    board.Take(1);
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(d.Cursor, (BoardCellRef{1, 1}));
    EXPECT_EQ(b.Columns.GetColumnLength(1), 2);
    EXPECT_EQ(b.Columns.Get(1, 1)->Occupant->Power, 3);
    EXPECT_EQ(b.Columns.Get(1, 1)->GetNumber(), 1 * 5 + 1);
    EXPECT_EQ(board.Player()->Power, 11);
    EXPECT_EQ(d.Origin, (BoardCellRef{0, 0})) << "the piece is back in front of the column";

    // Taking the last row clamps the cursor onto the new last row.
    board.Take(1);
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(d.Cursor, (BoardCellRef{1, 0}));

    // The column's last cell moves play on to row 0 of the next column.
    board.Take(0);
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(d.Cursor, (BoardCellRef{2, 0}));
    EXPECT_EQ(d.Origin, (BoardCellRef{1, 0}));
    EXPECT_EQ(b.Columns.CountAll(), 2);
}

TEST(TurnDirector, BuildMarksTheFirstStrongestAndColoursTheLabels) {
    BoardRig board("board-build");
    ASSERT_TRUE(board.Enter(1, {{{P, 9}}, {{A, 7}, {Add, 2}}, {{B, 7}, {Sub, 1}, {Mul, 2}, {Div, 2}}}));
    BoardStageBuilder& b = *board.Builder();
    BoardPiece* first = b.Columns.Get(1, 0)->Occupant.Get();
    EXPECT_TRUE(first->IsStrongest);
    EXPECT_FALSE(b.Columns.Get(2, 0)->Occupant->IsStrongest) << "a tie keeps the earlier opponent";
    struct Label {
        int column, row;
        const char* text;
        glm::vec4 colour;
    };
    for (const Label& l :
         {Label{1, 0, "7", BoardPiece::kRed}, Label{1, 1, "+2", BoardPiece::kBlue},
          Label{2, 1, "\u22121", BoardPiece::kRed}, Label{2, 2, "\u00d72", BoardPiece::kBlue},
          Label{2, 3, "\u00f72", BoardPiece::kRed}}) {
        PowerLabel* label = b.Columns.Get(l.column, l.row)->Occupant->Label.Get();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetText(), l.text);
        EXPECT_EQ(label->GetColour(), l.colour) << l.text;
    }
    EXPECT_EQ(board.Player()->Label->GetColour(), BoardPiece::kBlue);
    // Only the column in front of the piece takes clicks.
    EXPECT_TRUE(board.Director()->IsSelectable(1, 1));
    EXPECT_FALSE(board.Director()->IsSelectable(2, 0));
}

// Frames from the confirm until the piece may choose again.
int TurnFrames(BoardRig& board, int row) {
    board.Take(row);
    int frames = 0;
    while (!board.Choosing() && frames < 2000) {
        board.Rig().Frames(1);
        ++frames;
    }
    return frames;
}

TEST(TurnDirector, TheSpeedFactorDividesAllButTheFixedWaits) {
    // Taking one of two add cells: leave 0.8, arrive 0.8, resolve 1.5, apply 0.5 are divided; step
    // back 0.5 and remove 0.5 stay, return 0.5 is divided.
    const std::vector<Column> layout = {{{P, 1}}, {{Add, 1}, {Add, 1}}};
    auto frames = [&](float speed) {
        BoardRig board("board-speed");
        board.Database().boardSettings.gameSpeed = speed;
        EXPECT_TRUE(board.Enter(1, layout));
        return TurnFrames(board, 0);
    };
    const int normal = frames(1), fast = frames(2);
    const float divided = 0.8f + 0.8f + 1.5f + 0.5f + 0.5f, fixed = 0.5f + 0.5f;
    EXPECT_NEAR(normal / 60.0f, divided + fixed, 0.25f);
    EXPECT_NEAR(fast / 60.0f, divided / 2 + fixed, 0.25f);
}

TEST(TurnDirector, AClickOnTheCurrentColumnSelectsAndConfirmsAtOnce) {
    BoardRig board("board-click");
    ASSERT_TRUE(board.Enter(1, {{{P, 9}}, {{Add, 1}, {Add, 2}}, {{Add, 3}}}));
    BoardStageBuilder& b = *board.Builder();
    eng::Camera* camera = eng::Camera::Main(board.Rig().World());
    ASSERT_TRUE(camera);
    board.Rig().Frames(90);  // the camera has come to rest in front of the column
    auto click = [&](int column, int row) {
        const glm::vec3 at = b.Columns.Get(column, row)->GetTransform().Position();
        const glm::vec3 screen = camera->WorldToScreenPoint(at);
        const glm::ivec2 size = camera->TargetSize();
        eng::InputEvent e;
        e.kind = eng::InputEventKind::MouseMove;
        e.position = {screen.x, static_cast<float>(size.y) - screen.y};  // window pixels from the top
        board.Rig().Host().Inject(e);
        board.Rig().Frames(1);
        e.kind = eng::InputEventKind::MouseDown;
        e.button = 1;
        board.Rig().Host().Inject(e);
        board.Rig().Frames(1);
        e.kind = eng::InputEventKind::MouseUp;
        board.Rig().Host().Inject(e);
        board.Rig().Frames(1);
    };
    click(2, 0);
    EXPECT_TRUE(board.Choosing()) << "a cell of the next column does nothing";
    click(1, 1);
    EXPECT_FALSE(board.Choosing());
    EXPECT_EQ(board.Director()->Cursor, (BoardCellRef{1, 1}));
    ASSERT_TRUE(board.Settle());
    EXPECT_EQ(board.Player()->Power, 11);
}

}  // namespace
}  // namespace jiffy::test

namespace jiffy::test {
namespace {

// A stage prefab without the stage canvas and the slot grid: each missing child is logged once, the
// board stays empty, and neither the stage nor its end crashes.
TEST(BoardStage, AMissingNamedChildIsLoggedAndNothingCrashes) {
    BoardRig board("board-missing");
    ASSERT_TRUE(board.Rig().Until([&] { return board.Rig().Scene() == static_cast<int>(SceneId::Title); }));
    std::vector<std::string> errors;
    const int sink = eng::Log::AddSink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    eng::GameObject& root = board.Rig().World().CreateObject("Stage");
    auto& builder = root.AddComponent<BoardStageBuilder>();
    builder.stagePrefabs = {"prefabs/stages/board/power_label"};
    board.Rig().Seconds(2);
    EXPECT_EQ(board.Manager().BoardBuilder.Get(), &builder);
    EXPECT_FALSE(builder.TurnDirector);
    EXPECT_EQ(builder.Columns.ColumnCount(), 0);
    board.Rig().World().Destroy(root);
    board.Rig().Frames(2);
    eng::Log::RemoveSink(sink);
    EXPECT_FALSE(board.Manager().BoardBuilder) << "the slot is emptied";
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("stage canvas"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("slot grid"), std::string::npos) << errors[1];
}

}  // namespace
}  // namespace jiffy::test

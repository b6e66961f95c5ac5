#pragma once
// A board stage in the whole game: boots, puts a layout of the test's own into the stage's record,
// enters the stage as stage select would and plays rows with the keys a person presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "core/flow/GameRig.h"
#include "stages/board/BoardPiece.h"
#include "stages/board/BoardStageBuilder.h"
#include "stages/board/BoardTurnDirector.h"

namespace jiffy::test {

// A column of cells written as {kind, power} pairs, row 0 first.
using Column = std::vector<BoardCellSpec>;

inline std::vector<BoardColumnSpec> Layout(const std::vector<Column>& columns) {
    std::vector<BoardColumnSpec> out;
    for (const Column& c : columns) out.push_back({c});
    return out;
}

class BoardRig {
public:
    explicit BoardRig(const std::string& name) : data_(name), rig_(data_.path) {}

    GameRig& Rig() { return rig_; }
    GameManager& Manager() { return *rig_.Find<GameManager>(); }
    GameDatabase& Database() { return const_cast<GameDatabase&>(*GameManager::GetGameDatabase()); }
    BoardStageBuilder* Builder() { return Manager().BoardBuilder.Get(); }
    BoardTurnDirector* Director() {
        BoardStageBuilder* b = Builder();
        return b ? b->TurnDirector.Get() : nullptr;
    }
    BoardPiece* Player() {
        BoardTurnDirector* d = Director();
        return d ? d->Piece() : nullptr;
    }

    // Enters board stage `number` (its own layout unless one is given) and waits for control.
    bool Enter(int number, const std::vector<Column>& layout = {}) {
        std::string error;
        if (!EnterStage(rig_.Host(), "board", number, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        // The stage's scene is only requested yet: its builder reads the record once it stands.
        if (!layout.empty())
            Database().boardRecords.items[static_cast<size_t>(number - 1)].layout = Layout(layout);
        return rig_.Until(
            [&] { return Manager().ControlEnabled && Director() && Choosing() && FadeSettled(); });
    }
    static bool FadeSettled() { return GameServices::IsFadeSettled(); }
    bool Choosing() {
        BoardTurnDirector* d = Director();
        return d && d->States.Current() == BoardTurnState::ChooseCell && !d->States.HasPending();
    }
    // Brings the cursor onto `row` with up presses and confirms; returns once the turn has started.
    void Take(int row) {
        ASSERT_TRUE(rig_.Until([&] { return Choosing(); }));
        for (int i = 0; i < 5 && Director()->Cursor.Row != row; ++i) rig_.Tap("Up");
        ASSERT_EQ(Director()->Cursor.Row, row);
        rig_.Tap("Return");
        ASSERT_FALSE(Choosing());
    }
    // Waits until the turn has played out: the next choice, or the stage decided.
    bool Settle() {
        return rig_.Until([&] { return Choosing() || Manager().StageCleared || Manager().StageFailed; }, 30);
    }

private:
    DataFolder data_;
    GameRig rig_;
};

}  // namespace jiffy::test

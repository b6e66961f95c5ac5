#pragma once
// The player card screen (opened from the main menu): the card with its two tabs, the icon picker on
// the first and the two title-word lists on the second. Each change runs the unlock check and waits
// for its messages; the save is committed once, when the player leaves for the main menu.
#include <cstdint>

#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace jiffy {

class IconPickerView;
class ProfileCardView;
class TitleWordPickerView;

enum class PlayerCardState : int32_t { Enter = 0, WaitMessages = 1, Edit = 2, Leave = 3 };

class PlayerProfileScreenController : public GameServices {
public:
    static void Fields(eng::FieldList<PlayerProfileScreenController>&) {}
    void Start() override { StartRoutine(PlayerProfileRoutine()); }
    void Update() override {
        if (leaving_) TickViews();
    }
    void EnterState();
    void UpdateState();
    void TickViews();
    PlayerCardState State() const { return states_.Current(); }
    bool Leaving() const { return leaving_; }

    // Which word list has the keyboard and pad focus (0 first words, 1 second words); kept for the
    // run, not saved.
    static int ActiveWordCategory();
    static void SetActiveWordCategory(int category);

    static ProfileCardView* Card();
    static IconPickerView* Icons();
    static TitleWordPickerView* Words(int category);

private:
    eng::Routine PlayerProfileRoutine();
    void SetInputEnabled(bool enabled);
    StateMachine<PlayerCardState> states_;
    eng::Handle<eng::GameObject> messages_;
    bool leaving_ = false;
};

}  // namespace jiffy

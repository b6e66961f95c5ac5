#pragma once
// The options screen: a list of three categories that opens the sound page, the display page or the
// help pages, and returns to the list when a page is left. Changes take effect while they are made;
// leaving the list commits the save once and returns to the main menu.
#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"

namespace jiffy {

enum class OptionsScreenState : int32_t {
    Opening = 0,
    BarShown = 1,
    Categories = 2,
    Dispatch = 3,
    Audio = 4,
    Display = 5,
    Help = 6,
    Leaving = 7,
    Done = 8,
};

class OptionsScreenController : public GameServices {
public:
    static constexpr const char* kMusic = "music.workshop";
    static constexpr const char* kHelpMusic = "music.menu";

    static void Fields(eng::FieldList<OptionsScreenController>&) {}
    void Start() override { stateMachine_.Request(OptionsScreenState::Opening); }
    void Update() override;

    OptionsScreenState State() const { return stateMachine_.Current(); }

private:
    void EnterState();
    void UpdateState();
    void TickViews();

    StateMachine<OptionsScreenState> stateMachine_;
};

}  // namespace jiffy

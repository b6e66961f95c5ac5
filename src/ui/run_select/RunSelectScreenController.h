#pragma once
// The run select screen: browse the eighteen runs and start one. Cancelling returns to the main
// menu; starting draws the run's stage order, counts the attempt and enters its first stage. The
// attempt reaches the save file with the next commit (at the latest the results screen's).
#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"

namespace jiffy {

enum class RunSelectState : int32_t {
    Opening = 0,
    Opened = 1,
    Browsing = 2,
    Closing = 3,
    Leaving = 4,
    Left = 5
};

class RunSelectScreenController : public GameServices {
public:
    static constexpr const char* kMusic = "music.runs";
    static constexpr const char* kHintKey = "run_select.hint";

    static void Fields(eng::FieldList<RunSelectScreenController>&) {}
    void Start() override { stateMachine_.Request(RunSelectState::Opening); }
    void Update() override;

    RunSelectState State() const { return stateMachine_.Current(); }
    // Draws the stage order of run `index` (0 to 17), counts the attempt and enters its first stage.
    static void StartRunOf(int index);

private:
    void EnterState();
    void UpdateState();

    StateMachine<RunSelectState> stateMachine_;
};

}  // namespace jiffy

#pragma once
// The stage-select screen: opens the current world's grid, reveals the stages opened since the grid
// was last seen, then takes the player's pick and starts that stage, or goes back to the carousel.
#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class RevealQueue;
class StageSelectView;

enum class StageSelectState : int32_t {
    Opening = 0,
    CheckProgress = 1,
    Revealing = 2,
    Browsing = 3,
    Closing = 4,
    Leaving = 5,
    Left = 6,
};

class StageSelectScreenController : public GameServices {
public:
    static constexpr const char* kHintKeys[3] = {"stages.hint", "stages.hint_all_open",
                                                 "stages.hint_all_top"};

    static void Fields(eng::FieldList<StageSelectScreenController>&) {}
    void Start() override;
    void Update() override;

    void QueueReveals();
    RevealQueue* CreateRevealQueue();
    StageSelectState State() const { return machine_.Current(); }
    RevealQueue* Reveals() const { return reveals_.Get(); }

private:
    void EnterState();
    void UpdateState();
    void ShowWorldHint(bool force);
    StageSelectView* View() const;

    StateMachine<StageSelectState> machine_;
    eng::Handle<RevealQueue> reveals_;
};

}  // namespace jiffy

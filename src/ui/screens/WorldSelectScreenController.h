#pragma once
// The world-select screen: opens the carousel on the world last shown, lets the player turn it, and
// leaves for that world's stage grid on confirm or back to the main menu on cancel.
#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"

namespace jiffy {

class WorldSelectView;

enum class WorldSelectState : int32_t { Opening = 0, Browsing = 1 };

class WorldSelectScreenController : public GameServices {
public:
    static constexpr const char* kHintKey = "worlds.hint";

    static void Fields(eng::FieldList<WorldSelectScreenController>&) {}
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    WorldSelectState State() const { return machine_.Current(); }
    bool Leaving() const { return leaving_; }

private:
    eng::Routine WorldSelectRoutine();
    void TickViews();
    void EnterStates();
    // -1 for a release swiped toward +x this frame, +1 toward -x, else 0.
    static int Swipe();
    WorldSelectView* View() const;

    bool leaving_ = false;
    StateMachine<WorldSelectState> machine_;
};

}  // namespace jiffy

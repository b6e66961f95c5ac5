#pragma once
// What it really is: the replay-or-leave choice after a failed stage of a run, over the run's list.
// It opens the list with the popup sound, waits for the choice, sounds the close, fades the screen
// out and reports done once the fade has ended; the choice is the list's cursor. ScreenSequenceB is
// the same over the single-stage list.
#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class MenuListView;

class ScreenSequenceA : public eng::Component {
public:
    enum class State { Open = 0, Choosing = 1, Fading = 2, Finished = 3 };
    static constexpr float kFadeSeconds = 0.5f;
    bool done = false;

    static void Fields(eng::FieldList<ScreenSequenceA>&) {}
    void Start() override { states_.Request(State::Open); }
    void Update() override;
    State Current() const { return states_.Current(); }

protected:
    virtual MenuListView* List() const;

private:
    StateMachine<State> states_;
};

}  // namespace jiffy

#pragma once
// The pause menu of the stages, one for all of them on the persistent screen: while the game is
// paused during play it shows replay or leave (the run's list during a run). A choice fades screen
// and music out over 0.5 s and then leaves the stage with the chosen index, the pause released and
// disallowed; cancel resumes the game. It reads the live input only while the game is paused, and
// opens only while the stage allows its menu.
#include "core/app/GameServices.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class MenuListView;
class PauseController;
class PlayerInputState;

class PauseMenuController : public GameServices {
public:
    static constexpr float kFadeSeconds = 0.5f;
    enum class Phase { Idle, Open, Leaving, Left };
    // What one frame of the menu asks of the game.
    enum class Action { None, StartLeaving, Leave, Resume };

    int cursor = 0;

    static void Fields(eng::FieldList<PauseMenuController>&) {}
    void Start() override;
    const PlayerInputState* GetInputFrame() const override;

    // One frame of the menu over `list` with the live input; `fading` is the screen fader's state.
    Action Step(PauseController& pause, MenuListView& list, const PlayerInputState& in, bool timeStopped,
                bool fading);
    void Navigate(MenuListView& list, const PlayerInputState& in);
    Phase CurrentPhase() const { return phase_; }
    static MenuListView* CurrentList();

private:
    eng::Routine Run();
    Phase phase_ = Phase::Idle;
};

}  // namespace jiffy

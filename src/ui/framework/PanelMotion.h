#pragma once
// The eased open and close of a popup panel: it grows from 90% and fades in (with a little
// overshoot), and shrinks and fades out. It runs on real time, so a panel shown while the game is
// paused still moves.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class CanvasGroup;
}

namespace jiffy {

class PanelMotion : public eng::Component {
public:
    enum class State { Open = 0, Close = 1 };
    float openSeconds = 0.32f;
    float closeSeconds = 0.2f;

    static void Fields(eng::FieldList<PanelMotion>& f);
    void Start() override;
    void Update() override;
    void Play(State state);
    void Step(float dt);
    State Current() const { return state_; }
    float Shown() const { return shown_; }

private:
    eng::Handle<eng::CanvasGroup> group_;
    State state_ = State::Close;
    float time_ = 1e9f;
    float shown_ = 0;
};

}  // namespace jiffy

#pragma once
// A one-shot burst on the interface (an item just unlocked, a stage just revealed): its object swells
// from small with an overshoot, turns a little and fades, then removes itself. Screens wait for it by
// testing whether its object still exists. It runs on scaled time, so it holds still under a pause.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class PopBurst : public eng::Component {
public:
    float seconds = 1.2f;
    float fromScale = 0.3f;
    float toScale = 1.25f;
    float turnDegrees = 40;

    static void Fields(eng::FieldList<PopBurst>& f);
    void Start() override { Apply(); }
    void Update() override;
    float Elapsed() const { return elapsed_; }

private:
    void Apply();
    float elapsed_ = 0;
};

}  // namespace jiffy

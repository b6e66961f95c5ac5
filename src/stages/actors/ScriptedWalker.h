#pragma once
// A figure that plays a scripted animation given by its prefab and, in its two strolling states,
// drifts sideways at one unit a second. It keeps going while the game is paused (a menu's backdrop).
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "stages/actors/AnimatedActor.h"

namespace jiffy {

class ScriptedWalker : public AnimatedActor {
public:
    // The animation of states 1 to 7; states 5 and 7 share one.
    static constexpr const char* kStateAnimations[8] = {"",     "Stroll", "StrollWave", "Idle",
                                                        "Wave", "Cheer",  "Bow",        "Cheer"};

    int InitialState = 0;
    StateMachine<int> States;

    static void Fields(eng::FieldList<ScriptedWalker>& f) {
        f("initialState", &ScriptedWalker::InitialState);
    }

    void Awake() override;
    void Update() override;
};

}  // namespace jiffy

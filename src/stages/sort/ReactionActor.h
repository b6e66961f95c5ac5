#pragma once
// The wind-up figure beside the jars or columns of a sorting stage: it greets the player when the
// stage is shown and reacts when the puzzle is solved or, sorting by amounts, stuck. Each reaction
// plays its cue, cross-fades to its animation and puts its effect beside the figure in place of the last.
#include "core/generic/StateMachine.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class GameObject;
}

namespace jiffy {

enum class ReactionState { Start = 3, Solved = 4, Stuck = 5 };

class ReactionActor : public AnimatedActor {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kStartAnimation = "Greet";
    static constexpr const char* kSolvedAnimation = "Cheer";
    static constexpr const char* kStuckAnimation = "Slump";
    static constexpr const char* kStartCue = "ui.reveal";
    static constexpr const char* kSolvedCue = "ui.reveal_burst";
    static constexpr const char* kStuckCue = "sort.wrong";
    static constexpr const char* kStartEffect = "stage.sparkle_up";
    static constexpr const char* kSolvedEffect = "stage.sparkle_up";
    static constexpr const char* kStuckEffect = "stage.smoke_down";

    eng::Handle<eng::GameObject> Effect;

    void Awake() override;
    void Update() override;
    void Request(ReactionState s) { states_.Request(s); }
    ReactionState State() const { return states_.Current(); }

protected:
    virtual bool HasStuck() const { return false; }

private:
    void Enter(ReactionState s);
    void RemoveEffect();
    void SpawnEffect(const char* name, float up);

    StateMachine<ReactionState> states_;
};

// Sorting by units: greets and cheers.
class ReactionActorA : public ReactionActor {};

// Sorting by amounts: greets, cheers and slumps when no pour is left.
class ReactionActorB : public ReactionActor {
protected:
    bool HasStuck() const override { return true; }
};

}  // namespace jiffy

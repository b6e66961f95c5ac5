#pragma once
// A figure standing on a segment of the course end. Hidden while the runner collects, shown at the
// finish line on the goal segment; it faces the runner, reacts to the goal with a delay of its
// own, and at the end runs along with the runner (a goal above tier 0) or turns aside and runs off.
// The second group of a segment plays two animations in turn. It has the runner's body and moves
// only forward along its state's wanted speed.
#include <glm/glm.hpp>

#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"
#include "stages/course/CourseNpcState.h"

namespace eng {
class CapsuleCollider;
class Rigidbody;
}  // namespace eng

namespace jiffy {

class CourseStageBuilder;
class UiViewRoot;

class CourseRunnerNpc : public AnimatedActor {
public:
    int32_t Index = 0;
    eng::Handle<eng::Rigidbody> Body;
    eng::Handle<eng::CapsuleCollider> Capsule;
    glm::vec3 VelocityStep{0};
    StateMachine<CourseNpcState> States;
    float Timer = 0;

    static void Fields(eng::FieldList<CourseRunnerNpc>& f);
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The physics step: run by the 3D physics at the top of each of its steps.
    void PhysicsStep();

    void EnterStates();
    void UpdateState(float dt);
    void ComputeMotion();
    void FaceRunner();
    void MatchRunnerHeading();
    void TurnAside();

    glm::vec3 GetVelocityStep() const { return VelocityStep; }
    void SetVelocityStep(glm::vec3 v) { VelocityStep = v; }
    static CourseStageBuilder* GetBuilder();
    static UiViewRoot* GetUiRoot();
    bool IsGrounded();

private:
    int stepHook_ = 0;
    bool Running() const;
    float target_ = 0;
};

}  // namespace jiffy

#pragma once
// The walking lead walker: it walks by itself towards the middle of the stage's group of friends
// (the contact actors) while its path probe sees the way clear, hurries when a friend is in plain
// sight, and clears the stage on touching one. A hazard or a catching walker kills it, and so does
// being stuck (moved less than 0.1 in 2 s of walking) or having no friend left.
#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Fields.h"
#include "stages/walkers/WalkerCharacterBase.h"
#include "stages/walkers/WalkerState.h"

namespace jiffy {

class ContactFlagProbe;

class WalkerCharacterC : public WalkerCharacterBase, public eng::ContactListener2D {
public:
    static constexpr float kLongHold = 0.7f, kStuckSeconds = 2.0f, kStuckDistance = 0.1f, kArrived = 0.1f;

    StateMachine<WalkerState> States;
    float PendingSpeed = 0;
    eng::Handle<ContactFlagProbe> PathProbe;
    float StuckTimer = 0;
    float SpareTimer = 0;
    glm::vec2 LastSamplePosition{0};

    static void Fields(eng::FieldList<WalkerCharacterC>& f);
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

    void EnterStates();
    void UpdateState(float dt);
    void ApplyWalkVelocity();
    bool IsFacingLeft() const;
    float DirectionToTarget() const;
    float DistanceXToTarget() const;
    bool IsContactActorAhead() const;
    void ResetStuckCheck();
    bool StuckCheck(float dt);
};

}  // namespace jiffy

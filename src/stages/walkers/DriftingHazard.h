#pragma once
// A hazard that drifts along its local -x at 4 units a second and vanishes after 5 s or on striking
// a walker, a boulder, spikes or scenery (what it does to a walker follows from its own name).
#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Fields.h"
#include "stages/actors/AnimatedActor.h"

namespace jiffy {

enum class DriftState : int32_t { Drift = 0, Gone = 1 };

class DriftingHazard : public AnimatedActor, public eng::ContactListener2D {
public:
    static constexpr float kLifetime = 5.0f, kSpeed = 4.0f;

    StateMachine<DriftState> States;
    float Timer = 0;

    static void Fields(eng::FieldList<DriftingHazard>&) {}
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void Strike(std::string_view otherName);
};

}  // namespace jiffy

#pragma once
// A dart launcher: a physics piece that, once it rests and sees a walker ahead, shoots a dart from
// its muzzle every 5 s until the stage is decided. A boulder, spikes or sand break it.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class GameObject;
class Prefab;
class Rigidbody2D;
}  // namespace eng

namespace jiffy {

enum class SpawnerPieceState : int32_t { Watch = 0, Idle = 1, Wait = 2, Broken = 3 };

class PhysicsSpawnerPiece : public AnimatedActor, public eng::ContactListener2D {
public:
    static constexpr float kInterval = 5.0f, kRestSpeed = 0.01f;
    static const std::array<std::string_view, 6> WalkerNames;

    StateMachine<SpawnerPieceState> States;
    eng::Handle<eng::Rigidbody2D> Body;
    std::string SpawnPrefab;
    eng::Handle<eng::GameObject> SpawnMarker;
    float Timer = 0;

    static void Fields(eng::FieldList<PhysicsSpawnerPiece>& f);
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool WalkerAhead() const;
    void SpawnHazard();

private:
    std::shared_ptr<const eng::Prefab> prefab_;
};

}  // namespace jiffy

/*
 * Shows one boost effect on start, then checks its runner's boost timer each unpaused frame and
 * destroys its own object when the boost ends.
 */
#include "stages/course/CourseBoostFollower.h"

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "stages/actors/StageEffects.h"
#include "stages/course/CourseNames.h"
#include "stages/course/CourseRunnerPlayer.h"

namespace jiffy {

JIFFY_COMPONENT(CourseBoostFollower)

void CourseBoostFollower::Fields(eng::FieldList<CourseBoostFollower>& f) {
    f("kind", &CourseBoostFollower::Kind)("owner", &CourseBoostFollower::Owner);
}

void CourseBoostFollower::Start() {
    if (Kind == 0) StageEffects::Spawn(course::kFollowerEffectA, &Object());
    // A kind other than 0 or 1 shows no effect, but the object still lives as long as the boost.
    if (Kind == 1) StageEffects::Spawn(course::kFollowerEffectB, &Object());
}

void CourseBoostFollower::Update() {
    if (GameManager::IsPaused()) return;
    const CourseRunnerPlayer* owner = Owner.Get();
    if (!owner || !(owner->BoostTimer > 0)) GetWorld().Destroy(Object());
}

}  // namespace jiffy

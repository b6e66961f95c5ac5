/*
 * Awake requests the prefab's state. Update enters what was requested, plays that state's
 * animation, and then moves the object along world x while the state is 1 or 2.
 */
#include "stages/actors/ScriptedWalker.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(ScriptedWalker)

void ScriptedWalker::Awake() {
    AnimatedActor::Awake();
    // A number outside 1 to 7 requests nothing, so such a figure plays no state animation and
    // stays where it is.
    if (InitialState >= 1 && InitialState <= 7) States.Request(InitialState);
}

void ScriptedWalker::Update() {
    while (States.TryAdvance()) {
        const int s = States.Current();
        if (s >= 1 && s <= 7) Play(kStateAnimations[s]);
    }
    const int s = States.Current();
    if (s == 1 || s == 2) {
        eng::Transform& t = GetTransform();
        t.SetPosition(t.Position() + glm::vec3(GetWorld().GetTime().deltaTime, 0, 0));
    }
}

}  // namespace jiffy

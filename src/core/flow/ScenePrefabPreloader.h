#pragma once
// Loads the stage prefabs once at start-up without showing them, one after another, so that entering
// a stage later finds its prefab ready. The application root counts it as loading while it is busy.
#include "core/flow/SceneId.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace jiffy {

class ScenePrefabPreloader : public eng::Component {
public:
    void Request(SceneId id) { queue_.Request(id); }
    void Update() override;
    bool IsBusy() const { return busy_ || queue_.HasPending(); }

private:
    eng::Routine PreloadRoutine();

    StateMachine<SceneId> queue_;
    bool busy_ = false;
};

}  // namespace jiffy

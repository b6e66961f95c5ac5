#pragma once
// Swaps the screen: takes the requested scene ids oldest first, loads each prefab asynchronously,
// tells the outgoing screen root that it is closing, destroys it and instantiates the new one under
// its own object, one swap at a time. Loaded prefabs stay loaded, so a later request finds its
// asset at once; requesting the id on screen rebuilds it (how a stage is retried).
#include <map>
#include <memory>

#include "core/flow/SceneId.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace eng {
class GameObject;
class Prefab;
}  // namespace eng

namespace jiffy {

class ScenePrefabLoader : public eng::Component {
public:
    void RequestScene(SceneId id) { queue_.Request(id); }
    void Update() override;

    bool Busy() const { return busy_; }
    bool HasQueued() const { return queue_.HasPending(); }
    SceneId CurrentId() const { return currentId_; }
    SceneId LoadingId() const { return loadingId_; }
    eng::GameObject* CurrentInstance() const { return current_.Get(); }

private:
    eng::Routine LoadRoutine();

    StateMachine<SceneId> queue_;
    std::map<SceneId, std::shared_ptr<const eng::Prefab>> known_;  // loaded prefabs stay loaded
    eng::Handle<eng::GameObject> current_;
    SceneId currentId_ = SceneId::None;
    SceneId loadingId_ = SceneId::None;
    bool busy_ = false;
};

}  // namespace jiffy

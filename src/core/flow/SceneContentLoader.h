#pragma once
// Loads one content scene (the interface, the menu panels, the records screen) beside the first scene,
// once, and shows its root objects frame by frame: a content scene that nobody asks to show in a
// frame is hidden by the next apply. Views bind to its objects with FindByPath.
#include <string>
#include <vector>

#include "core/generic/GameCallback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace jiffy {

class SceneContentLoader : public eng::Component {
public:
    // Starts loading `sceneKey` (a prefab key) as the scene named `contentName`.
    void Load(std::string sceneKey, std::string contentName);
    // Asks for the roots to be shown this frame; `immediate` applies at once when the roots exist.
    void SetVisible(bool immediate = false);
    void ApplyActive();
    void Update() override;

    // "Root/Child/Grandchild": the first part names a root object, the rest a path below it.
    eng::GameObject* FindByPath(const std::string& path) const;

    bool Loading() const { return loading_; }
    const std::vector<eng::Handle<eng::GameObject>>& Roots() const { return roots_; }
    const std::string& ContentName() const { return contentName_; }
    eng::Scene* GetContentScene() const;
    bool AppliedVisibility() const { return applied_; }
    GameCallback callback;

private:
    eng::Routine LoadRoutine();

    bool loading_ = true;
    bool applied_ = false;
    bool requested_ = false;
    std::vector<eng::Handle<eng::GameObject>> roots_;
    std::string contentName_;
    std::string sceneKey_;
};

}  // namespace jiffy

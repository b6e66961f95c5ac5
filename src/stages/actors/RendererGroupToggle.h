#pragma once
// The renderers of an object tree that an animation queue shows and hides together.
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class RendererGroupToggle {
public:
    // The object's renderers, its own and its active children's; nothing for a null object.
    void Collect(eng::GameObject* object);
    void SetVisible(bool visible);
    void SetShadowCasting(eng::ShadowCasting mode);
    bool Empty() const { return renderers_.empty(); }
    size_t Count() const { return renderers_.size(); }

private:
    std::vector<eng::Handle<eng::Component>> renderers_;
};

}  // namespace jiffy

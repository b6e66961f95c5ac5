#pragma once
// Shows or hides every graphic under one object by its renderer alpha, leaving colours alone. The
// graphics are collected once; those that were inactive then are never touched.
#include <vector>

#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Graphic;
}  // namespace eng

namespace jiffy {

class CanvasRendererGroup {
public:
    CanvasRendererGroup() = default;
    explicit CanvasRendererGroup(eng::GameObject* root) { Collect(root); }
    void Collect(eng::GameObject* root);
    void SetVisible(bool visible);
    size_t Count() const { return renderers_.size(); }

private:
    std::vector<eng::Handle<eng::Graphic>> renderers_;
};

}  // namespace jiffy

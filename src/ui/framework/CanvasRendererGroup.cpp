/*
 * Holds handles to the graphics found by the last Collect and skips those that no longer resolve,
 * so graphics may be destroyed meanwhile. A null root empties the group.
 */
#include "ui/framework/CanvasRendererGroup.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

void CanvasRendererGroup::Collect(eng::GameObject* root) {
    renderers_.clear();
    if (!root) return;
    std::vector<eng::Graphic*> found;
    root->GetComponentsInChildren(found, false);
    for (eng::Graphic* g : found) renderers_.emplace_back(g);
}

void CanvasRendererGroup::SetVisible(bool visible) {
    for (auto& r : renderers_)
        if (eng::Graphic* g = r.Get()) g->SetRendererAlpha(visible ? 1.0f : 0.0f);
}

}  // namespace jiffy

/*
 * Collect walks an object tree once and keeps handles to its mesh and sprite renderers, and the
 * setters then work on that list. Children added or activated afterwards are not reached until the
 * next Collect.
 */
#include "stages/actors/RendererGroupToggle.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace jiffy {
namespace {

void CollectInto(eng::GameObject& o, std::vector<eng::Handle<eng::Component>>& out) {
    for (const auto& c : o.Components()) {
        if (dynamic_cast<eng::MeshRenderer*>(c.get()) || dynamic_cast<eng::SpriteRenderer*>(c.get()))
            out.emplace_back(c.get());
    }
    for (const auto& child : o.Children()) {
        // An inactive child is left out with everything below it, while the root is taken whether
        // it is active or not.
        if (child->ActiveSelf()) CollectInto(*child, out);
    }
}

}  // namespace

void RendererGroupToggle::Collect(eng::GameObject* object) {
    renderers_.clear();
    if (object) CollectInto(*object, renderers_);
}

void RendererGroupToggle::SetVisible(bool visible) {
    for (auto& r : renderers_) {
        if (eng::Component* c = r.Get()) c->SetEnabled(visible);
    }
}

void RendererGroupToggle::SetShadowCasting(eng::ShadowCasting mode) {
    for (auto& r : renderers_) {
        // The cast gives null both for a sprite renderer and for a handle that no longer resolves,
        // so only living meshes take the mode.
        if (auto* m = dynamic_cast<eng::MeshRenderer*>(r.Get())) m->castShadows = mode;
    }
}

}  // namespace jiffy

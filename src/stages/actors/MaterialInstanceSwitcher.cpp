/*
 * SetValue only stores the value and raises a flag; the paint itself changes in Apply, run by the
 * next Update or at the end of Start, so several calls in one frame cost one repaint. Apply writes
 * from the tint and dissolve that Start recorded, so the way back to the first look does not
 * depend on how often the value changed.
 */
#include "stages/actors/MaterialInstanceSwitcher.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

JIFFY_COMPONENT(MaterialInstanceSwitcher)

void MaterialInstanceSwitcher::Fields(eng::FieldList<MaterialInstanceSwitcher>& f) {
    f("renderers", &MaterialInstanceSwitcher::renderers)("alternateTint",
                                                         &MaterialInstanceSwitcher::alternateTint);
}

void MaterialInstanceSwitcher::SetValue(float value) {
    value_ = value;
    dirty_ = true;
}

void MaterialInstanceSwitcher::Start() {
    std::vector<eng::MeshRenderer*> found;
    if (renderers.empty()) {
        Object().GetComponentsInChildren(found, true);
    } else {
        for (auto& r : renderers) {
            if (eng::MeshRenderer* m = r.Get()) found.push_back(m);
        }
    }
    kept_.clear();
    for (eng::MeshRenderer* m : found) kept_.push_back({m, m->tint, m->dissolve});
    started_ = true;
    // A value set before Start has waited until now, because Apply has nothing to paint while
    // kept_ is empty.
    if (dirty_) {
        dirty_ = false;
        Apply();
    }
}

void MaterialInstanceSwitcher::Update() {
    if (!dirty_ || !started_) return;
    dirty_ = false;
    Apply();
}

void MaterialInstanceSwitcher::Apply() {
    for (Kept& k : kept_) {
        eng::MeshRenderer* m = k.renderer.Get();
        if (!m) continue;
        if (value_ <= 0) {
            m->tint = k.tint;
            m->dissolve = k.dissolve;
        } else {
            if (alternateTint.a > 0) m->tint = alternateTint;
            // A value of 0.4 dissolves by 0.4, and one of 1.7 is held at 1.
            m->dissolve = std::min(value_, 1.0f);
        }
    }
}

}  // namespace jiffy

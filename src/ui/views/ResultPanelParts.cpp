/*
 * Joins scene objects to the cursor menu and computes the pose of an entering panel. The pose is
 * worked out afresh from the elapsed time on each call, so nothing is stored here and calling
 * again with the same time gives the same result.
 */
#include "ui/views/ResultPanelParts.h"

#include <algorithm>

#include "core/flow/SceneContentLoader.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/MenuViewParts.h"

namespace jiffy::result_parts {

void BindButton(const SceneContentLoader& content, const char* view, const std::string& path, int id,
                CursorMenu& menu) {
    eng::GameObject* button = MenuViewParts::Require(content, view, path);
    if (!button) {
        // The empty entry holds the place, so the buttons bound after it keep the index that
        // matches their id.
        menu.AddButton(nullptr);
        return;
    }
    auto& element = button->AddComponent<AnimatedUiElement>();
    element.BindOwnParts();
    for (const char* part : {"/Face", "/Label"}) {
        eng::GameObject* o = MenuViewParts::Require(content, view, path + part);
        if (!o) continue;
        // A target already on the part is reused, so one part does not answer a click twice.
        MenuButtonTarget* t = o->GetComponent<MenuButtonTarget>();
        if (!t) t = &o->AddComponent<MenuButtonTarget>();
        t->id = id;
        menu.Group().Add(t);
    }
    if (eng::GameObject* l = MenuViewParts::Require(content, view, path + "/Label")) {
        l->SetActive(true);
        element.label = l->GetComponent<eng::Text>();
    }
    menu.AddButton(&element);
}

// Gives 0 when the panel or its RectTransform is missing.
float RestHeight(eng::GameObject* panel) {
    auto* rect = panel ? panel->GetComponent<eng::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition.y : 0.0f;
}

// Input outside 0 to 1 is clamped. It gives 0 at 0, about 1.088 at 0.5 and exactly 1 at 1.
float EaseOutBack(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

void PlaceEntrance(eng::GameObject* panel, float time, float seconds, float restY) {
    if (!panel) return;
    const float t = std::clamp(time / seconds, 0.0f, 1.0f);
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    const float s = 0.92f + 0.08f * EaseOutBack(t);
    auto& tr = panel->GetTransform();
    tr.SetLocalScale(glm::vec3(s, s, 1));
    // Read back first so that only y changes and x and z stay as laid out.
    glm::vec3 p = tr.LocalPosition();
    p.y = restY - 60.0f * (1 - eased);
    tr.SetLocalPosition(p);
    if (auto* g = panel->GetComponent<eng::CanvasGroup>()) g->alpha = eased;
}

}  // namespace jiffy::result_parts

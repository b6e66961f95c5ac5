#pragma once
// Tints a selection entry's plate by its click target: grey while it cannot be chosen, white while it
// can, yellow while enabled but not shown. StatusTintA uses the target set in the prefab, StatusTintB
// the one on its own object.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Graphic;
}

namespace jiffy {

class MenuButtonTarget;

class StatusTint : public eng::Component {
public:
    static constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1}, kWhite{1}, kYellow{1, 0.9215686f, 0.0156863f, 1};

    eng::Handle<MenuButtonTarget> target;
    eng::Handle<eng::Graphic> graphic;

    void Update() override { Apply(); }
    void Apply();
    static glm::vec4 TintFor(const MenuButtonTarget* target);
};

class StatusTintA : public StatusTint {
public:
    static void Fields(eng::FieldList<StatusTintA>& f) {
        f("target", static_cast<eng::Handle<MenuButtonTarget> StatusTintA::*>(&StatusTint::target));
    }
    void Start() override;
};

class StatusTintB : public StatusTint {
public:
    void Start() override;
};

}  // namespace jiffy

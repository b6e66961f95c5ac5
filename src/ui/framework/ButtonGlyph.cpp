#include "ui/framework/ButtonGlyph.h"

#include "core/app/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace jiffy {

ButtonGlyph::Family ButtonGlyph::FamilyOf(int deviceKind) {
    switch (deviceKind) {
        case 1:
        case 2:
        case 4:
            return Family::Pad;
        case 3:
            return Family::PadShapes;
        default:
            return Family::Keys;
    }
}

void ButtonGlyph::Refresh(bool force) {
    int family = static_cast<int>(FamilyOf(GameManager::GetInputDeviceType()));
    if (!force && family == shown_) return;
    shown_ = family;
    for (int i = 0; i < 3; ++i)
        if (eng::GameObject* c = Object().FindChild(kChildNames[i])) c->SetActive(i == family);
}

JIFFY_COMPONENT(ButtonGlyph)

}  // namespace jiffy

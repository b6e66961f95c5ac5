#pragma once
// Turns a press on a scroll bar into a callback of the view that owns it, and remembers whether the
// bar is held (the pointer pass shows the pointing hand only over a bar that is not held).
#include "core/generic/GameCallback.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class Scrollbar;
}

namespace jiffy {

class UiPressRelay : public eng::Component, public eng::PointerPressHandler {
public:
    GameCallback onPress;

    static void Fields(eng::FieldList<UiPressRelay>&) {}
    void Start() override;
    void OnPointerDown(const eng::PointerEventData&) override;
    void OnPointerUp(const eng::PointerEventData&) override { pressed_ = false; }
    bool Pressed() const { return pressed_; }

private:
    eng::Handle<eng::Scrollbar> selectable_;
    bool pressed_ = false;
};

}  // namespace jiffy

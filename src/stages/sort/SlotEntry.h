#pragma once
// The selection entry under one sorting container (both kinds): its click target, the cursor marker
// shown over the container under the cursor, and its mode, written into the state label's name each
// frame (the label's animator keys the "source" look on it).
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/sort/SlotEntryMode.h"
#include "ui/framework/MenuButtonTarget.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class SlotEntry : public eng::Component {
public:
    eng::Handle<MenuButtonTarget> target;
    eng::Handle<eng::GameObject> stateLabel;
    eng::Handle<eng::GameObject> marker;
    SlotEntryMode mode = SlotEntryMode::Idle;

    template <typename T>
    static void BaseFields(eng::FieldList<T>& f) {
        f("target", static_cast<eng::Handle<MenuButtonTarget> T::*>(&SlotEntry::target))(
            "stateLabel", static_cast<eng::Handle<eng::GameObject> T::*>(&SlotEntry::stateLabel))(
            "marker", static_cast<eng::Handle<eng::GameObject> T::*>(&SlotEntry::marker));
    }

    void Update() override { ShowMode(); }

    void Init(int id);
    void SetVisible(bool on);
    bool IsEnabled() const;
    void SetEnabled(bool on);
    void SetShown(bool on);
    bool WasClicked() const;
    void ShowMode();
};

}  // namespace jiffy

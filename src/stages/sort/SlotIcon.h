#pragma once
// The gap icon between two neighbouring columns of the sorting-by-units stage: the anchor the
// travelling unit markers of its gap are shown under, and its gap number.
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/AnimatedActor.h"

namespace eng {
class GameObject;
}

namespace jiffy {

enum class SlotIconState { Idle = 0 };

class SlotIcon : public AnimatedActor {
public:
    eng::Handle<eng::GameObject> anchor;
    int index = 0;

    static void Fields(eng::FieldList<SlotIcon>& f);
    void Awake() override;
    void Update() override;
    void SetIndex(int i);
    eng::GameObject* Anchor() const;

private:
    StateMachine<SlotIconState> states_;
};

}  // namespace jiffy

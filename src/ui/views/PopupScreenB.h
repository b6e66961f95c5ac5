#pragma once
// What it really is: the failed-stage popup. It sounds, shows the failed notice of a single stage or
// of a run each frame, and reports done after two seconds; it stays until the stage is left.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class PopupScreenB : public eng::Component {
public:
    static constexpr float kSeconds = 2.0f;

    static constexpr const char* kObjectName = "[FailPopup]";
    bool done = false;

    // A new popup object under the overlay root (the scene root's factory).
    static PopupScreenB* Create();
    static void Fields(eng::FieldList<PopupScreenB>&) {}
    void Start() override;
    void Update() override;

private:
    eng::Routine Run();
};

}  // namespace jiffy

#pragma once
// What it really is: the cleared-stage popup. Two sounds at once; 0.36 s later the panel springs open
// with its confetti, 1.5 s later it closes, and 0.5 s after that it reports done (2.36 s in all).
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class PopupScreenC : public eng::Component {
public:
    static constexpr float kOpenDelay = 0.36f, kHold = 1.5f, kClose = 0.5f;
    static constexpr const char* kObjectName = "[ClearPopup]";
    bool done = false;
    bool opened = false;

    static PopupScreenC* Create();
    static void Fields(eng::FieldList<PopupScreenC>&) {}
    void Start() override;
    void Update() override;

private:
    eng::Routine Run();
};

}  // namespace jiffy

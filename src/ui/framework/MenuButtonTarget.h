#pragma once
// Marks one clickable part of a button: the application root's pointer pass sets hovered and clicked
// on it (only while input is enabled and it is shown), the views read them. Both flags describe one
// frame: they are cleared after every reader of the frame has run.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class MenuButtonTarget : public eng::Component {
public:
    static constexpr int kExecutionOrder = 100000;  // clears after every view has read the frame

    bool inputEnabled = false;
    bool shown = false;
    bool clicked = false;
    bool hovered = false;
    int id = 0;

    static void Fields(eng::FieldList<MenuButtonTarget>& f);
    bool TakesInput() const { return inputEnabled && shown; }
    void ClearClicked() { clicked = false; }
    void ClearClickedAndHovered() { clicked = hovered = false; }
    void LateUpdate() override { ClearClickedAndHovered(); }
};

}  // namespace jiffy

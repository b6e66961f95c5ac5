#pragma once
// Shows the glyph of one button (confirm or cancel) for the device in use: its children are one
// glyph per device family ("Keys", "Pad", "PadShapes"), and it keeps the one that fits switched on.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class ButtonGlyph : public eng::Component {
public:
    enum class Family { Keys = 0, Pad = 1, PadShapes = 2 };
    static constexpr const char* kChildNames[3] = {"Keys", "Pad", "PadShapes"};

    static void Fields(eng::FieldList<ButtonGlyph>&) {}
    void Start() override { Refresh(true); }
    void Update() override { Refresh(false); }

    // The family of a device kind as the input layer reports it (0 no pad ... 5 keyboard and mouse).
    static Family FamilyOf(int deviceKind);

private:
    void Refresh(bool force);
    int shown_ = -1;
};

}  // namespace jiffy

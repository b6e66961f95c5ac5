#pragma once
// Shows the glyph of one action (confirm, cancel, ...) for the device in use in this object's image:
// the device kind picks a glyph set (art/ui/glyphs/kinds.json) and the set names the action's sprite.
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class ButtonGlyph : public eng::Component {
public:
    static constexpr int kDeviceKinds = 6;
    static constexpr const char* kKindsKey = "art/ui/glyphs/kinds.json";

    std::string action = "confirm";
    static void Fields(eng::FieldList<ButtonGlyph>& f) { f("action", &ButtonGlyph::action); }

    void Start() override;
    void Update() override { Refresh(false); }
    // The sprite key of the action for a device kind (empty when the set has none).
    const std::string& SpriteFor(int deviceKind) const;

private:
    void Refresh(bool force);
    std::array<std::string, kDeviceKinds> sprites_;
    int shown_ = -1;
};

}  // namespace jiffy

#pragma once
// Shows the glyph of one action (confirm, cancel, start, up ...) for the device in use on the image
// of its object: the keyboard's keys, or the buttons of the pad family that is plugged in. The art
// kit lists, per device kind, the picture of every action; the theme says which list serves which
// kind. It looks again only when the device kind changes.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class AssetStore;
class Image;
}  // namespace eng

namespace jiffy {

class GlyphPrompt : public eng::Component {
public:
    std::string action = "confirm";

    static void Fields(eng::FieldList<GlyphPrompt>& f) { f("action", &GlyphPrompt::action); }
    void Start() override { Refresh(true); }
    void Update() override { Refresh(false); }
    void Refresh(bool force);
    // The sprite key of `action` for a device kind (0 no pad ... 5 keyboard and mouse); empty when the
    // kit has none. With no pad the keyboard is what is in use.
    static std::string SpriteFor(const eng::AssetStore& assets, int deviceKind, const std::string& action);
    int ShownKind() const { return shownKind_; }

private:
    int shownKind_ = -1;
};

}  // namespace jiffy

#pragma once
// The button glyphs of every device kind, as the art kit lists them: the theme names one glyph set
// per device kind (0 no pad ... 5 keyboard and mouse) and each set maps the game's action names to a
// sprite. Images show them through GlyphPrompt; texts show them inline through sprite sheets named
// after the kind (SheetName), which InputGlyphSpriteSelector switches between.
#include <string>

namespace eng {
class AssetStore;
class World;
}  // namespace eng

namespace jiffy {

struct GlyphSets {
    static constexpr const char* kThemeFile = "config/theme.json";
    static constexpr int kDeviceKinds = 6;

    // The device kind whose glyphs stand for `deviceKind`: with no pad the keyboard is what is in use.
    static int ShownKind(int deviceKind);
    // The sprite key of `action` for a device kind; empty when the kit has none.
    static std::string SpriteFor(const eng::AssetStore& assets, int deviceKind, const std::string& action);
    // The text engine's sprite sheet of a device kind ("glyphs.5").
    static std::string SheetName(int deviceKind);
    // Registers one sprite sheet per device kind with the world's text engine, so that a text's
    // <sprite name=ACTION> tag draws that action's glyph. Does nothing without a text engine.
    static void RegisterSheets(eng::World& world);
};

}  // namespace jiffy

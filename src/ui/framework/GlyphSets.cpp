/*
 * Loads the theme's glyph lists into one static table on first use and answers lookups from it by
 * device kind and action. SpriteFor serves images directly, while RegisterSheets hands the text
 * engine one callback per kind that goes through the same lookup, so images and inline text agree.
 * Both the lookup and the sheet names pass the kind through ShownKind, which lets kind 0 share the
 * keyboard's entries.
 */
#include "ui/framework/GlyphSets.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/text/TextEngine.h"

namespace jiffy {
namespace {

constexpr int kKeyboardKind = 5;

// The glyph lists by device kind, read once per asset store.
struct GlyphTable {
    // The address identifies the loaded store; null means nothing has been loaded yet.
    const eng::AssetStore* store = nullptr;
    std::map<int, std::map<std::string, std::string>> byKind;
};

const GlyphTable& TableOf(const eng::AssetStore& assets) {
    static GlyphTable table;
    if (table.store == &assets) return table;
    // The store is recorded before reading, so a missing theme is logged once and leaves an empty
    // table instead of being read again at each lookup. Asking with another store replaces the
    // whole table.
    table = GlyphTable{&assets, {}};
    auto theme = assets.ReadText(GlyphSets::kThemeFile);
    if (!theme) {
        eng::Log::Error("GlyphSets: no {}", GlyphSets::kThemeFile);
        return table;
    }
    const auto sets =
        nlohmann::json::parse(*theme, nullptr, false).value("glyphSets", nlohmann::json::object());
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        auto list = assets.ReadText(it.value().get<std::string>() + ".json");
        // A kind whose list is missing gets no entry, and its lookups return an empty key.
        if (!list) continue;
        const auto actions =
            nlohmann::json::parse(*list, nullptr, false).value("actions", nlohmann::json::object());
        // JSON object keys are text, so "5" becomes the integer 5 that lookups use.
        auto& out = table.byKind[std::stoi(it.key())];
        for (auto a = actions.begin(); a != actions.end(); ++a)
            if (a.value().is_string()) out[a.key()] = a.value().get<std::string>();
    }
    return table;
}

}  // namespace

int GlyphSets::ShownKind(int deviceKind) {
    return deviceKind == 0 ? kKeyboardKind : deviceKind;
}

std::string GlyphSets::SpriteFor(const eng::AssetStore& assets, int deviceKind, const std::string& action) {
    const GlyphTable& table = TableOf(assets);
    auto k = table.byKind.find(ShownKind(deviceKind));
    if (k == table.byKind.end()) return {};
    auto a = k->second.find(action);
    return a == k->second.end() ? std::string{} : a->second;
}

std::string GlyphSets::SheetName(int deviceKind) {
    return "glyphs." + std::to_string(ShownKind(deviceKind));
}

void GlyphSets::RegisterSheets(eng::World& world) {
    auto* engine = world.Service<eng::TextEngine>();
    const auto* assets = world.Service<eng::AssetStore>();
    // The sheets are registered together, so finding the one for kind 1 means all are there and
    // later calls can return early.
    if (!engine || !assets || engine->HasSpriteSheet(SheetName(1))) return;
    // Kind 0 needs no sheet of its own, since SheetName(0) is already "glyphs.5".
    for (int kind = 1; kind < kDeviceKinds; ++kind) {
        // The callback holds the world by reference and the store by pointer, so both must outlive
        // its use by the engine.
        engine->SetSpriteSheet(
            SheetName(kind), [&world, assets, kind](const std::string& name, eng::InlineSprite& out) {
                // Resolved when the callback runs, not at registration; a missing key or sprite
                // returns false with the output untouched.
                const std::string key = SpriteFor(*assets, kind, name);
                if (key.empty()) return false;
                std::shared_ptr<const eng::Sprite> sprite = eng::SpriteLibrary::Load(world, key);
                if (!sprite) return false;
                out.texture = sprite->texture;
                out.uvMin = sprite->uvMin;
                out.uvMax = sprite->uvMax;
                out.aspect = sprite->Aspect();
                return true;
            });
    }
}

}  // namespace jiffy

/*
 * Keeps one table of world looks, built with default colours on first use and recoloured once from
 * the theme file. Of() hands out references into that table, so a look fetched before Load() shows
 * the new colours afterwards.
 */
#include "ui/screens/WorldLook.h"

#include <array>

#include <nlohmann/json.hpp>

#include "core/data/StageKind.h"
#include "engine/assets/AssetStore.h"

namespace jiffy {
namespace {

constexpr int kWorlds = 5;
constexpr const char* kThemeNames[kWorlds + 1] = {"", "walkers", "board", "blocks", "course", "sort"};
// Differs from the theme names only at world 5, whose colours and emblem go by "sort" but whose
// text keys go by "amounts".
constexpr const char* kKindNames[kWorlds + 1] = {"", "walkers", "board", "blocks", "course", "amounts"};

std::array<WorldLook, kWorlds + 1>& Looks() {
    static std::array<WorldLook, kWorlds + 1> looks = [] {
        std::array<WorldLook, kWorlds + 1> l;
        for (int w = 1; w <= kWorlds; ++w) {
            l[w].themeName = kThemeNames[w];
            l[w].emblem = std::string("art/ui/icons/world_") + kThemeNames[w];
            l[w].nameKey = std::string("world.name.") + kKindNames[w];
            l[w].descriptionA = std::string("world.about.") + kKindNames[w];
            l[w].descriptionB = std::string("world.goal.") + kKindNames[w];
        }
        // Entry 0 serves every number outside 1 to 5; its text keys stay empty.
        l[0].emblem = "art/ui/icons/star";
        return l;
    }();
    return looks;
}

}  // namespace

glm::vec4 WorldLook::ParseColour(const std::string& hex, glm::vec4 fallback) {
    if (hex.size() != 7 || hex[0] != '#') return fallback;
    try {
        const unsigned long v = std::stoul(hex.substr(1), nullptr, 16);
        // "#804020" splits into 128, 64 and 32, giving about 0.50, 0.25 and 0.13 with full alpha.
        return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1};
    } catch (...) {
        return fallback;
    }
}

const WorldLook& WorldLook::Of(int world) {
    return Looks()[world >= 1 && world <= kWorlds ? world : 0];
}

void WorldLook::Load(eng::AssetStore& assets) {
    static bool loaded = false;
    if (loaded) return;
    // Set before reading, so a missing or malformed file leaves the defaults in place for the
    // whole run.
    loaded = true;
    const auto text = assets.ReadText("config/theme.json");
    if (!text) return;
    // With exceptions off, bad JSON yields a discarded value, which fails the is_object test
    // below.
    const nlohmann::json theme = nlohmann::json::parse(*text, nullptr, false);
    if (!theme.is_object() || !theme.contains("worlds")) return;
    const nlohmann::json& palette = theme.value("palette", nlohmann::json::object());
    for (int w = 1; w <= kWorlds; ++w) {
        WorldLook& look = Looks()[w];
        const nlohmann::json& entry = theme["worlds"].value(look.themeName, nlohmann::json::object());
        look.accent = ParseColour(entry.value("accent", ""), look.accent);
        // The text colour is named indirectly: the world gives a palette key, and the palette
        // holds the hex value.
        const std::string textName = entry.value("text", "paper");
        look.text = ParseColour(palette.value(textName, ""), look.text);
    }
}

}  // namespace jiffy

#include "ui/framework/GlyphPrompt.h"

#include <nlohmann/json.hpp>

#include "core/app/GameManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {
namespace {

constexpr int kKeyboardKind = 5;

// The glyph lists by device kind, read once per asset store.
struct GlyphTable {
    const eng::AssetStore* store = nullptr;
    std::map<int, std::map<std::string, std::string>> byKind;
};

const GlyphTable& TableOf(const eng::AssetStore& assets) {
    static GlyphTable table;
    if (table.store == &assets) return table;
    table = GlyphTable{&assets, {}};
    auto theme = assets.ReadText(GlyphPrompt::kThemeFile);
    if (!theme) {
        eng::Log::Error("GlyphPrompt: no {}", GlyphPrompt::kThemeFile);
        return table;
    }
    const auto sets =
        nlohmann::json::parse(*theme, nullptr, false).value("glyphSets", nlohmann::json::object());
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        auto list = assets.ReadText(it.value().get<std::string>() + ".json");
        if (!list) continue;
        const auto actions =
            nlohmann::json::parse(*list, nullptr, false).value("actions", nlohmann::json::object());
        auto& out = table.byKind[std::stoi(it.key())];
        for (auto a = actions.begin(); a != actions.end(); ++a)
            if (a.value().is_string()) out[a.key()] = a.value().get<std::string>();
    }
    return table;
}

}  // namespace

std::string GlyphPrompt::SpriteFor(const eng::AssetStore& assets, int deviceKind, const std::string& action) {
    const GlyphTable& table = TableOf(assets);
    const int kind = deviceKind == 0 ? kKeyboardKind : deviceKind;
    auto k = table.byKind.find(kind);
    if (k == table.byKind.end()) return {};
    auto a = k->second.find(action);
    return a == k->second.end() ? std::string{} : a->second;
}

void GlyphPrompt::Refresh(bool force) {
    const int kind = GameManager::GetInputDeviceType();
    if (!force && kind == shownKind_) return;
    shownKind_ = kind;
    const eng::AssetStore* assets = GetWorld().Service<eng::AssetStore>();
    eng::Image* image = Object().GetComponent<eng::Image>();
    if (!assets || !image) return;
    if (std::string sprite = SpriteFor(*assets, kind, action); !sprite.empty()) image->sprite = sprite;
}

JIFFY_COMPONENT(GlyphPrompt)

}  // namespace jiffy

/*
 * Start resolves the action to one sprite key per device kind by following two levels of JSON,
 * from the kinds file to a set file, and caches the keys in sprites_. After that Update only
 * compares the current device kind with shown_ and rewrites the image's sprite when they differ,
 * so no file is read again. A change to the action after Start therefore has no effect on the
 * cached keys.
 */
#include "ui/framework/ButtonGlyph.h"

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

nlohmann::json ReadJson(eng::AssetStore& assets, const std::string& key) {
    auto text = assets.ReadText(key);
    // With exceptions off, malformed text parses to a discarded value, which fails the is_object
    // tests in Start just as the null for a missing asset does.
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

}  // namespace

void ButtonGlyph::Start() {
    if (auto* assets = GetWorld().Service<eng::AssetStore>()) {
        const nlohmann::json kinds = ReadJson(*assets, kKindsKey);
        for (int kind = 0; kind < kDeviceKinds; ++kind) {
            const std::string k = std::to_string(kind);
            if (!kinds.is_object() || !kinds.contains("kinds") || !kinds["kinds"].contains(k)) continue;
            const nlohmann::json set = ReadJson(*assets, kinds["kinds"][k].get<std::string>() + ".json");
            if (set.is_object() && set.contains("actions") && set["actions"].contains(action) &&
                set["actions"][action].is_string())
                sprites_[static_cast<size_t>(kind)] = set["actions"][action].get<std::string>();
        }
        if (sprites_[5].empty()) eng::Log::Error("ButtonGlyph: no glyph for the action '{}'", action);
    }
    Refresh(true);
}

const std::string& ButtonGlyph::SpriteFor(int deviceKind) const {
    static const std::string none;
    // Kinds such as -1 or 6 get the shared empty string, which is static so that the returned
    // reference outlives the call.
    return deviceKind >= 0 && deviceKind < kDeviceKinds ? sprites_[static_cast<size_t>(deviceKind)] : none;
}

void ButtonGlyph::Refresh(bool force) {
    const int kind = GameManager::GetInputDeviceType();
    if (!force && kind == shown_) return;
    shown_ = kind;
    if (auto* image = Object().GetComponent<eng::Image>()) image->sprite = SpriteFor(kind);
}

JIFFY_COMPONENT(ButtonGlyph)

}  // namespace jiffy

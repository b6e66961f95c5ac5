/*
 * Turns the JSON bindings table into an immutable, shared InputBindings and answers name lookups
 * against it. Load registers a loader with the asset store and asks for the table's key; the
 * loader reads the text and hands it to Parse. Parse checks the whole table as it builds it and
 * gives up at the first misfit, so a caller gets a complete table or null, not a partly filled
 * one. PlayerInputState then walks the key list while reading the keyboard and asks KindForName
 * about pads of unknown family.
 */
#include "core/input/InputBindings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "engine/assets/AssetStore.h"

namespace jiffy {

namespace {

using Json = nlohmann::json;

// Names of the actions a key may set: the pad's, not the mouse's or touch's.
constexpr std::array<std::string_view, BitOf(InputAction::Select) + 1> kActionNames = {
    "up",
    "down",
    "left",
    "right",
    "north",
    "south",
    "west",
    "east",
    "leftStickUp",
    "leftStickDown",
    "leftStickLeft",
    "leftStickRight",
    "rightStickUp",
    "rightStickDown",
    "rightStickLeft",
    "rightStickRight",
    "leftShoulder",
    "leftTrigger",
    "leftStickPress",
    "rightShoulder",
    "rightTrigger",
    "rightStickPress",
    "start",
    "select",
};

struct KindName {
    std::string_view name;
    InputDeviceKind kind;
};
constexpr KindName kKindNames[] = {
    {"generic", InputDeviceKind::GenericPad},
    {"xbox", InputDeviceKind::XboxPad},
    {"playstation", InputDeviceKind::PlayStationPad},
    {"swapped", InputDeviceKind::SwappedPad},
};

}  // namespace

// The position in kActionNames is cast straight to the enum, so the list must keep the order of
// InputAction: "south" stands at index 5 and yields the action with value 5. Inserting a name in
// the middle would shift the actions after it.
std::optional<InputAction> InputBindings::ActionNamed(std::string_view name) {
    for (size_t i = 0; i < kActionNames.size(); ++i) {
        if (kActionNames[i] == name) return static_cast<InputAction>(i);
    }
    return std::nullopt;
}

std::shared_ptr<const InputBindings> InputBindings::Parse(std::string_view text, const std::string& file,
                                                          std::string& error) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which has to be tested before anything else is asked of it.
    Json j = Json::parse(text, nullptr, false);
    // Fills `error` and yields null in one step, so each check can return its result directly. A
    // bad second key of "up" reads "input/bindings.json: /keys/up/1: expected a key name".
    auto fail = [&](const std::string& where, const std::string& what) {
        error = file + ": " + where + ": " + what;
        return nullptr;
    };
    if (j.is_discarded()) return fail("/", "not valid JSON");
    if (!j.is_object()) return fail("/", "expected an object");
    auto out = std::make_shared<InputBindings>();
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Unknown fields are refused so that a misspelt section name is reported rather than
        // ignored. Both sections are optional: an empty object parses to an empty table.
        if (it.key() != "keys" && it.key() != "padNames") return fail("/" + it.key(), "unknown field");
    }
    if (j.contains("keys")) {
        const Json& keys = j["keys"];
        if (!keys.is_object()) return fail("/keys", "expected an object of actions");
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            std::string where = "/keys/" + it.key();
            std::optional<InputAction> action = ActionNamed(it.key());
            if (!action) return fail(where, "no such action");
            if (!it->is_array()) return fail(where, "expected a list of key names");
            for (size_t i = 0; i < it->size(); ++i) {
                const Json& key = (*it)[i];
                // The type test must come first, because get_ref throws on a value that is not a
                // string.
                if (!key.is_string() || key.get_ref<const std::string&>().empty()) {
                    return fail(where + "/" + std::to_string(i), "expected a key name");
                }
                const std::string& name = key.get_ref<const std::string&>();
                // A key may stand under several actions, yet it gets one entry whose mask collects
                // them: "W" under both "up" and "leftStickUp" ends as one KeyBinding with two
                // bits. Listing it twice under the same action changes nothing.
                auto found = std::find_if(out->keys_.begin(), out->keys_.end(),
                                          [&](const KeyBinding& k) { return k.key == name; });
                if (found == out->keys_.end()) {
                    out->keys_.push_back({name, 0});
                    // push_back may move the vector's storage, so the iterator is taken anew
                    // before the mask is written.
                    found = out->keys_.end() - 1;
                }
                found->mask |= MaskOf(*action);
            }
        }
    }
    if (j.contains("padNames")) {
        const Json& names = j["padNames"];
        if (!names.is_array()) return fail("/padNames", "expected a list");
        for (size_t i = 0; i < names.size(); ++i) {
            std::string where = "/padNames/" + std::to_string(i);
            const Json& entry = names[i];
            // Both fields must be known to exist here: the lookups below go through a const
            // reference, where operator[] does not add a missing key and must not be given one.
            if (!entry.is_object() || !entry.contains("contains") || !entry.contains("kind")) {
                return fail(where, "expected {\"contains\", \"kind\"}");
            }
            for (auto it = entry.begin(); it != entry.end(); ++it) {
                if (it.key() != "contains" && it.key() != "kind") {
                    return fail(where + "/" + it.key(), "unknown field");
                }
            }
            // An empty part would be found in any device name and hide the entries after it.
            if (!entry["contains"].is_string() || entry["contains"].get<std::string>().empty()) {
                return fail(where + "/contains", "expected a part of a device name");
            }
            PadName pad{entry["contains"].get<std::string>()};
            std::string kind = entry["kind"].is_string() ? entry["kind"].get<std::string>() : "";
            auto k = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                                  [&](const KindName& n) { return n.name == kind; });
            if (k == std::end(kKindNames)) return fail(where + "/kind", "no such pad kind");
            pad.kind = k->kind;
            out->padNames_.push_back(std::move(pad));
        }
    }
    return out;
}

std::shared_ptr<const InputBindings> InputBindings::Load(eng::AssetStore& store) {
    // The loader captures nothing and works from the key it is given, adding the extension itself.
    // A failed read leaves its message in `error` and returns null without reaching Parse.
    store.RegisterLoader<InputBindings>([](eng::AssetStore& s, const std::string& key,
                                           std::string& error) -> std::shared_ptr<const InputBindings> {
        std::optional<std::string> text = s.ReadText(key + ".json", &error);
        if (!text) return nullptr;
        return Parse(*text, key + ".json", error);
    });
    return store.Load<InputBindings>(kContentKey);
}

std::optional<InputDeviceKind> InputBindings::KindForName(std::string_view deviceName) const {
    // The first match in table order wins, so a longer, more specific part has to stand before a
    // shorter one it includes: "Pro Controller" before "Pro".
    for (const PadName& p : padNames_) {
        if (deviceName.find(p.contains) != std::string_view::npos) return p.kind;
    }
    return std::nullopt;
}

}  // namespace jiffy

#pragma once
// The keyboard keys that stand in for pad actions, and the pad names that tell a family when the
// USB ids do not, read from a content table so that bindings change without code.
//
//   { "keys": { "up": ["Up", "W", "Keypad 8"], "south": ["Return", "Space"], ... },
//     "padNames": [ { "contains": "Pro Controller", "kind": "swapped" }, ... ] }
//
// Keys are SDL key names; actions are the lower-camel names of InputAction up to "select".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/input/InputAction.h"

namespace eng {
class AssetStore;
}

namespace jiffy {

class InputBindings {
public:
    static constexpr const char* kContentKey = "input/bindings";

    struct KeyBinding {
        std::string key;
        uint32_t mask = 0;  // every action the key sets
    };
    struct PadName {
        std::string contains;  // case-sensitive part of the device name
        InputDeviceKind kind = InputDeviceKind::GenericPad;
    };

    // Null with `error` naming the file and the place when the table does not fit.
    static std::shared_ptr<const InputBindings> Parse(std::string_view text, const std::string& file,
                                                      std::string& error);
    // Loads `kContentKey` through the store (cached); null, with the error logged, when it cannot.
    static std::shared_ptr<const InputBindings> Load(eng::AssetStore& store);

    const std::vector<KeyBinding>& Keys() const { return keys_; }
    const std::vector<PadName>& PadNames() const { return padNames_; }
    // The pad kind a device name points to; nothing when no entry matches.
    std::optional<InputDeviceKind> KindForName(std::string_view deviceName) const;

    static std::optional<InputAction> ActionNamed(std::string_view name);

private:
    std::vector<KeyBinding> keys_;
    std::vector<PadName> padNames_;
};

}  // namespace jiffy

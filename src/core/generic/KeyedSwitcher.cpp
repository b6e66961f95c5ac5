#include "core/generic/KeyedSwitcher.h"

namespace jiffy {

std::optional<size_t> KeyedSwitcher::LookUp(size_t values) {
    if (retry_ == Retry::kWhileNoKeys && keys.empty()) return std::nullopt;
    if (retry_ == Retry::kWhileNoValues && (keys.empty() || values == 0)) return std::nullopt;
    ++walks_;
    appliedKey_ = currentKey;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The first entry of the key decides, even when it has no value.
        if (keys[i] == currentKey) return i < values ? std::optional<size_t>(i) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace jiffy

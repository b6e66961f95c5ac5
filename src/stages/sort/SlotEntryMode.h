#pragma once
#include <string_view>

namespace jiffy {

// A selection entry under a sorting container: idle, or holding the container chosen to pour from.
enum class SlotEntryMode { Idle = 0, Source = 1 };

constexpr std::string_view SlotEntryModeName(SlotEntryMode m) {
    return m == SlotEntryMode::Source ? "source" : "idle";
}

}  // namespace jiffy

#pragma once
// The six stage kinds. A world of the world and stage select screens is one stage kind: world number
// and kind value are the same number.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/generic/RecordFields.h"

namespace jiffy {

enum class StageKind : int32_t {
    None = 0,
    Walkers = 1,
    Board = 2,
    Blocks = 3,
    Course = 4,
    Amounts = 5,  // sorting puzzle by amounts
    Units = 6,    // sorting puzzle by units
};

constexpr int kStageKindCount = 6;

// True for the kinds 1 to 6.
constexpr bool IsStageKind(StageKind kind) {
    return static_cast<int32_t>(kind) >= 1 && static_cast<int32_t>(kind) <= kStageKindCount;
}
constexpr StageKind StageKindOf(int32_t value) {
    return static_cast<StageKind>(value);
}
constexpr int32_t ToInt(StageKind kind) {
    return static_cast<int32_t>(kind);
}

// The enumerator's name ("Walkers"), or the number for a value outside the enumeration.
std::string StageKindName(StageKind kind);
inline std::string DescribeKey(StageKind kind) {
    return StageKindName(kind);
}

template <>
struct EnumNames<StageKind> {
    static constexpr std::array<std::pair<const char*, StageKind>, 6> kNames{{
        {"walkers", StageKind::Walkers},
        {"board", StageKind::Board},
        {"blocks", StageKind::Blocks},
        {"course", StageKind::Course},
        {"amounts", StageKind::Amounts},
        {"units", StageKind::Units},
    }};
};

}  // namespace jiffy

/*
 * Turns a stage kind into its enumerator's name by a plain switch.
 */
#include "core/data/StageKind.h"

namespace jiffy {

std::string StageKindName(StageKind kind) {
    switch (kind) {
        case StageKind::None:
            return "None";
        case StageKind::Walkers:
            return "Walkers";
        case StageKind::Board:
            return "Board";
        case StageKind::Blocks:
            return "Blocks";
        case StageKind::Course:
            return "Course";
        case StageKind::Amounts:
            return "Amounts";
        case StageKind::Units:
            return "Units";
    }
    // StageKindOf casts without a range check, so a value such as 9 can arrive here and gives "9".
    return std::to_string(ToInt(kind));
}

}  // namespace jiffy

/*
 * Turns a kind into its name and back by exact, case-sensitive match, leaving the caller's kind
 * untouched when the name is unknown.
 */
#include "SortKind.h"

namespace jiffy::sortlevels {

std::string_view KindName(SortKind kind) {
    return kind == SortKind::Amounts ? "amounts" : "units";
}

bool ParseKind(std::string_view name, SortKind& kind) {
    if (name == "amounts") {
        kind = SortKind::Amounts;
        return true;
    }
    if (name == "units") {
        kind = SortKind::Units;
        return true;
    }
    return false;
}

}  // namespace jiffy::sortlevels

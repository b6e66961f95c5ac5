/*
 * Compares object names as plain text, without allocating or consulting the locale.
 */
#include "stages/walkers/WalkerNames.h"

namespace jiffy::walkers {

bool HasPrefix(std::string_view name, std::string_view prefix) {
    // Also keeps the loop within `name`; an empty prefix matches every name.
    if (name.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(name[i]) != lower(prefix[i])) return false;
    }
    return true;
}

// Exact and case-sensitive, unlike HasPrefix; kHazardNameF is not among them.
bool IsDeadlyHazard(std::string_view name) {
    return name == kHazardNameD || name == kHazardNameB || name == kHazardNameA || name == kHazardNameE ||
           name == kHazardNameC;
}

}  // namespace jiffy::walkers

/*
 * Hashes names and matches a state's info against a name by hash alone.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include <cstdint>

namespace eng {

int AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char ch : name) {
        // The cast keeps bytes above 127 from sign-extending into the upper bits where char is
        // signed.
        h ^= static_cast<uint8_t>(ch);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    if (fullPathHash == 0) return false;
    int h = AnimatorHash(name);
    return h == nameHash || h == fullPathHash;
}

}  // namespace eng

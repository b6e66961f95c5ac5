/*
 * Tests a name's start one character at a time, stopping at the first mismatch.
 */
#include "stages/actors/BlockStageNames.h"

#include <cctype>

namespace jiffy::block_names {

bool StartsWithIgnoringCase(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold, hence the casts.
        if (std::tolower(static_cast<unsigned char>(name[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    }
    return true;
}

}  // namespace jiffy::block_names

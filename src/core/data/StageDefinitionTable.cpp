/*
 * Builds a stage's text key from its world's lower-case name, or the number for an unnamed world,
 * and the zero-padded stage.
 */
#include "core/data/StageDefinitionTable.h"

#include <fmt/format.h>

namespace jiffy {

std::string StageDefinitionTable::NameKey(StageKind world, int32_t stage) {
    for (const auto& [name, kind] : EnumNames<StageKind>::kNames) {
        if (kind == world) return fmt::format("stage.{}.{:03}", name, stage);
    }
    return fmt::format("stage.{}.{:03}", ToInt(world), stage);
}

}  // namespace jiffy

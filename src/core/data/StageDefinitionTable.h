#pragma once
// The name and icon number of every stage, keyed by world x 10000 + stage number.
#include <cstdint>
#include <string>

#include "core/data/StageKind.h"
#include "core/generic/EntryTableAsset.h"

namespace jiffy {

struct StageDefinition {
    int32_t id = 0;  // world x 10000 + stage; content writes world and stage, the loader makes the id
    std::string nameKey;
    int32_t displayNumber = 0;  // formatted into the stage icon's sprite name, shown by the start popup
};

class StageDefinitionTable : public EntryTableAsset<StageDefinition> {
public:
    StageDefinitionTable() : EntryTableAsset("StageDefinitionTable") {}

    static constexpr int32_t MakeKey(int32_t world, int32_t stage) { return world * 10000 + stage; }
    // The definition of 1-based `stage` of `world`, building the index first if needed.
    const StageDefinition* Get(int32_t world, int32_t stage) const {
        return EntryTableAsset::Get(MakeKey(world, stage));
    }
    using EntryTableAsset::Get;
    // The one text key a stage's name has, in the tables and in the stage files: "stage.board.007".
    static std::string NameKey(StageKind world, int32_t stage);
};

}  // namespace jiffy

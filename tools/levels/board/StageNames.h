#pragma once
// The board stages' names in the game's four languages: read from the maker's name list (one entry a
// stage, in stage order) and written out as the world's text table, keyed by each stage's name key.
#include <string>
#include <vector>

#include "StageName.h"

#include "BoardStage.h"

namespace jiffy::board {

using levels::kLongestLatinName;
using levels::kLongestWideName;
using levels::StageName;

// `{"names": [{"en": ..., "ja": ..., "zh-Hans": ..., "zh-Hant": ...}, ...]}`. Throws
// std::runtime_error naming the source and the entry for a missing or empty language, a name too long
// for a tile, or an English name used twice.
std::vector<StageName> ReadStageNames(const std::string& text, const std::string& source);
// The text table file: one entry a stage, `names[i]` naming `stages[i]`.
std::string WriteNameTable(const std::vector<BoardStage>& stages, const std::vector<StageName>& names);

}  // namespace jiffy::board

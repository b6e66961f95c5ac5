#pragma once
// The block stages' names in the game's four languages: read from the maker's name list (one entry a
// stage, in stage order, the English one being the stage's working name) and written out as the world's
// text table, keyed by each stage's name key.
#include <string>
#include <vector>

#include "StageName.h"

namespace jiffy::blocklevels {

using levels::kLongestLatinName;
using levels::kLongestWideName;
using levels::StageName;

// `{"names": [{"en": ..., "ja": ..., "zh-Hans": ..., "zh-Hant": ...}, ...]}`; false with a reason naming
// the entry for a list that is not one, a missing or empty language, a name too long for a tile, or a
// name given to two stages in the same language.
bool ReadStageNames(const std::string& text, std::vector<StageName>& names, std::string& error);
// "stage.blocks.004"
std::string NameKey(int id);
// The text table file: one entry a stage, `names[i]` naming stage i + 1.
std::string WriteNameTable(const std::vector<StageName>& names);
// The name list itself, one stage a line, as `ReadStageNames` reads it.
std::string WriteNameList(const std::vector<StageName>& names);

}  // namespace jiffy::blocklevels

#pragma once
// The sorting stages' names in the game's four languages. The maker makes the English names; the name
// list gives each English name its Japanese and Chinese, and the world's text table is written from it,
// keyed by each stage's name key. A remade stage whose name the list lacks is an error, not a blank.
#include <string>
#include <vector>

#include "StageName.h"

#include "SortKind.h"
#include "SortStage.h"

namespace jiffy::sortlevels {

inline constexpr const char* kNamesPath = "tools/levels/sort/names.json";

using levels::kLongestLatinName;
using levels::kLongestWideName;
using levels::StageName;

// The names of one kind from `{"amounts": [{"en": ..., "ja": ..., "zh-Hans": ..., "zh-Hant": ...}],
// "units": [...]}`; false with a reason for a missing or empty language, a name too long for a tile or
// an English name listed twice.
bool LoadStageNames(const std::string& path, SortKind kind, std::vector<StageName>& names,
                    std::string& error);
// "stage.units.004"
std::string NameKey(SortKind kind, int id);
// The text table file of the stages' names; false naming every stage whose English name is not listed.
bool WriteNameTable(const std::vector<SortStage>& stages, const std::vector<StageName>& names,
                    std::string& text, std::string& error);
// "content/text/stages_units.json", from the repository's root
std::string NameTablePath(SortKind kind);

}  // namespace jiffy::sortlevels

#pragma once
// Turns chosen puzzles into stage records: names and text keys, icons, rewards and the progress each stage
// needs, medal thresholds from the played solution, colours from the palette; and writes the summary table.
#include <string>
#include <vector>

#include "Palette.h"
#include "SortStage.h"
#include "StageChooser.h"

namespace jiffy::sortlevels {

struct Lesson {
    std::string name;
    std::string lesson;
    std::vector<std::vector<std::string>> containers;
};

// Reads the teaching stages of one kind from the lessons table.
bool LoadLessons(const std::string& path, SortKind kind, std::vector<Lesson>& lessons, std::string& error);

// The working name of a generated stage: unique within its kind and never one of `taken`.
std::string GeneratedName(SortKind kind, int id, const std::vector<std::string>& taken);
// Points at every clear, progress at the first, and the progress a stage needs before it opens.
int PointsReward(SortKind kind, int id);
int BonusReward(SortKind kind, int id);
int RequiredProgress(SortKind kind, int id);

// The record of stage `id` (1-based). Colours are renamed onto the palette, spread in lightness.
SortStage MakeStage(SortKind kind, int id, const Candidate& puzzle, const Palette& palette,
                    const Lesson* lesson, const std::vector<std::string>& taken);
std::string SummaryTable(const std::vector<SortStage>& stages);
// The game's record table of one kind (content/tables/<kind>_stages.json): each stage's rewards,
// requirement, thresholds and containers, colours as palette values. False with a reason on a bad name.
bool RecordTable(const std::vector<SortStage>& stages, const Palette& palette, std::string& out,
                 std::string& error);
std::string RecordTablePath(SortKind kind);

}  // namespace jiffy::sortlevels

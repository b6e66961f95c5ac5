#pragma once
// One sorting stage as it is stored: the level record (rewards, requirement, medal thresholds, containers
// named by palette colour), its name and icon, a shortest solution and what the solver measured.
#include <string>
#include <vector>

#include "Palette.h"
#include "SortBoard.h"

namespace jiffy::sortlevels {

struct SortMeasures {
    int shortest = 0;
    long long states = 0;
    long long deadEnds = 0;
    double losingShare = 0.0;  // of the pours from positions that can still be won
    double difficulty = 0.0;
    double paceSeconds = 0.0;  // stage clock of the recorded solution
};

struct SortStage {
    SortKind kind = SortKind::Amounts;
    int id = 0;  // 1-based within its kind
    std::string name;
    std::string nameKey;
    std::string icon;
    std::string lesson;  // what a teaching stage shows; empty for the rest
    int pointsReward = 0;
    int bonusReward = 0;
    int requiredProgress = 0;
    int threshold3 = 0;  // seconds; three medals at or under it
    int threshold2 = 0;
    int threshold1 = 0;
    std::vector<std::vector<std::string>> containers;  // left to right, bottom first
    std::vector<Pour> solution;                        // container numbers from 0
    SortMeasures measured;
};

// Container colours as values of the palette (1-based); false with a reason on an unknown name.
bool ToColumns(const SortStage& stage, const Palette& palette, std::vector<std::vector<int>>& columns,
               std::string& error);
std::vector<std::vector<std::string>> ToNames(const std::vector<std::vector<int>>& columns,
                                              const Palette& palette);

// The file, one container and one pour a line. Reading rejects an unknown or missing key, naming it.
std::string WriteStage(const SortStage& stage);
bool ReadStage(const std::string& text, SortStage& stage, std::string& error);
bool LoadStage(const std::string& path, SortStage& stage, std::string& error);
std::string StageFileName(int id);  // "007.json"

}  // namespace jiffy::sortlevels

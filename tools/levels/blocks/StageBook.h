#pragma once
// Turns chosen rooms into stage files: the working name and its text key, the icon, the rewards, the
// progress the stage needs, the medal thresholds from the paced solution, the in-stage goals a clearing
// play can meet, the measurements; reads them back; and writes the summary table.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "StageChooser.h"

namespace jiffy::blocklevels {

// The in-stage goals of the block world, by their unlock-condition kind.
enum class GoalKind : int {
    NoBackwardPush = 41,
    NoForwardPush = 42,
    PlainRun = 43,
    DottedRun = 44,
    StripedRun = 45,
};

struct StageRecord {
    int id = 0;
    std::string name;
    std::string nameKey;
    std::string icon;
    std::string lesson;
    int pointsReward = 0;
    int bonusReward = 0;
    int requiredProgress = 0;
    MedalThresholds thresholds;
    Room room;
    std::vector<Move> solution;
    // Goals 41 and 42: whether a clearing play can meet them; 43 to 45: the longest run it can reach.
    bool noBackward = false, noForward = false;
    int plainRun = 0, dottedRun = 0, stripedRun = 0;
    // Measured.
    int pushes = 0, switches = 0, positions = 0, deadEnds = 0, presses = 0;
    double losingShare = 0.0, difficulty = 0.0, playedSeconds = 0.0;
};

int PointsReward(int id);
int BonusReward(int id);
int RequiredProgress(int id);

// `name` is the stage's English name from the name list.
StageRecord MakeStage(int id, const Candidate& c, const std::string& name);
// The stage file, a few dozen lines: one block, one push and one row a line.
std::string StageFileText(const StageRecord& s);
bool ReadStage(const nlohmann::json& j, StageRecord& s, std::string& error);
// Teaching stages: a list of {name, lesson, rule, rows, blocks, hazard?}.
bool ReadLessons(const nlohmann::json& j, std::vector<Candidate>& lessons, std::string& error);
std::string SummaryTable(const std::vector<StageRecord>& stages);

}  // namespace jiffy::blocklevels

#include "StageMaker.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace jiffy::board {
namespace {

constexpr double kFirstCurvedDifficulty = 2.5;  // stage 10
constexpr double kLastDifficulty = 16.0;        // stage 100

}  // namespace

double TargetDifficulty(int number) {
    if (number < kOrderMattersFrom) return 0;
    const double t = static_cast<double>(number - kOrderMattersFrom) / (kBoardStageCount - kOrderMattersFrom);
    return kFirstCurvedDifficulty + (kLastDifficulty - kFirstCurvedDifficulty) * t;
}

std::string NameKeyFor(int number) {
    return fmt::format("stage.board.{:03}", number);
}

BoardStage StageFor(const StageSlot& slot, const BoardLayout& layout, const BoardAnalysis& analysis,
                    const TimingModel& timing) {
    BoardStage stage;
    stage.id = slot.number;
    stage.nameKey = NameKeyFor(slot.number);
    stage.teaches = slot.teaches;
    const StageRewards rewards = RewardsFor(slot.number);
    stage.pointsReward = rewards.pointsReward;
    stage.bonusReward = rewards.bonusReward;
    stage.requiredProgress = rewards.requiredProgress;
    stage.layout = layout;
    stage.solution = analysis.shortest;
    stage.thresholds = ThresholdsFor(HumanSeconds(layout, analysis.shortest, timing));
    return stage;
}

std::vector<MadeStage> MakeBoardStages(const MakerOptions& options) {
    std::vector<MadeStage> made;
    std::set<std::string> taken;
    double previous = 0;
    for (const StageSlot& slot : BoardStagePlan()) {
        BoardGenerator generator(options.seed * 1000 + static_cast<uint64_t>(slot.number));
        const double target = std::max(previous, TargetDifficulty(slot.number));
        std::set<std::string> seen;
        bool found = false;
        double bestGap = std::numeric_limits<double>::infinity();
        BoardLayout best;
        BoardAnalysis bestAnalysis;
        int fitting = 0;
        for (int attempt = 0; attempt < options.attemptsPerSlot && fitting < options.candidatesPerSlot;
             ++attempt) {
            BoardLayout layout = generator.Generate(slot.spec);
            if (!layout.Problems().empty()) continue;
            const std::string key = layout.CanonicalKey();
            if (taken.contains(key) || !seen.insert(key).second) continue;
            const BoardAnalysis analysis = Analyse(layout);
            if (!SlotMisfits(slot, layout, analysis).empty() || analysis.difficulty < previous) continue;
            ++fitting;
            const double gap = std::abs(analysis.difficulty - target);
            if (gap < bestGap) {
                bestGap = gap;
                best = std::move(layout);
                bestAnalysis = analysis;
                found = true;
            }
        }
        if (!found) throw std::runtime_error(fmt::format("no board fits stage {}", slot.number));
        taken.insert(best.CanonicalKey());
        previous = bestAnalysis.difficulty;
        made.push_back({StageFor(slot, best, bestAnalysis, options.timing), bestAnalysis});
    }
    return made;
}

std::string SummaryPage(const std::vector<MadeStage>& stages, const std::vector<std::string>& names,
                        const TimingModel& timing) {
    std::string out =
        "# Board stages\n\n"
        "Made by `tools/levels/board/make`; do not edit by hand. Every figure comes from the solver.\n\n"
        "- *shortest*: moves, and presses of up, down and confirm of the solution with the fewest presses.\n"
        "- *person*: that solution with time to read the board and think before each move; it sets the\n"
        "  medal thresholds *t3 / t2 / t1* in seconds (three, two and one medals).\n"
        "- *losing first moves*: share of first moves after which the board cannot be cleared; *losing\n"
        "  moves*: the same over every position from which it still can.\n"
        "- *weakest first loses*: always taking the weakest opponent left in the column never clears it.\n"
        "- *difficulty*: bits of luck a player who picks at random needs, plus a quarter per cell.\n\n"
        "| # | name | cells | opponents | operators | shortest | person | t3 / t2 / t1 | losing first "
        "moves | losing moves | weakest first loses | difficulty |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (size_t i = 0; i < stages.size(); ++i) {
        const BoardStage& stage = stages[i].stage;
        const BoardAnalysis& analysis = stages[i].analysis;
        std::string opponents;
        std::string operators;
        for (int k = 10; k <= 23; ++k) {
            const auto kind = CellKindFromNumber(k);
            if (!kind || !stage.layout.Uses(*kind)) continue;
            std::string& list = IsOpponent(*kind) ? opponents : operators;
            if (!list.empty()) list += ", ";
            list += fmt::format("{} {}", stage.layout.CountOf(*kind), CellKindName(*kind));
        }
        const std::string name = i < names.size() ? names[i] : "";
        out += fmt::format(
            "| {} | {} | {} | {} | {} | {}, {} | {:.0f} s | {} / {} / {} | {:.0f}% | {:.0f}% | {} | {:.1f} "
            "|\n",
            stage.id, name, stage.layout.CellCount(), opponents.empty() ? "none" : opponents,
            operators.empty() ? "none" : operators, stage.solution.size(), analysis.shortestPresses,
            HumanSeconds(stage.layout, stage.solution, timing), stage.thresholds.threshold3,
            stage.thresholds.threshold2, stage.thresholds.threshold1, 100 * analysis.firstMoveLossShare,
            100 * analysis.lossShare, analysis.weakestFirstLoses ? "yes" : "no", analysis.difficulty);
    }
    return out;
}

}  // namespace jiffy::board

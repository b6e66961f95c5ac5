/*
 * Forwards the questions to the game database, or to the static world list of GameManager,
 * converting types on the way. Nothing is cached and the database is held by reference, so it must
 * outlive this object.
 */
#include "core/app/GameSaveRules.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/data/CardPartTable.h"
#include "core/data/GameDatabase.h"

namespace jiffy {

int GameSaveRules::CountOf(int world) const {
    return db_.CountOf(static_cast<StageKind>(world));
}

uint32_t GameSaveRules::GetRequiredProgress(int world, int stage) const {
    // Clamped before the cast, because -1 would otherwise become a requirement of 4294967295.
    return static_cast<uint32_t>(std::max(0, db_.GetRequiredProgress(static_cast<StageKind>(world), stage)));
}

std::vector<int> GameSaveRules::WorldIds() const {
    return GameManager::WorldIds;
}

bool GameSaveRules::IsScoreRun(int runId) const {
    const DrawPlan* plan = db_.drawPlans.Get(runId);
    // A run id without a plan counts as not scored by points.
    return plan && plan->ScoredByPoints();
}

std::vector<int32_t> GameSaveRules::DefaultIconIds() const {
    return CardPartTable::StartIds(db_.cardParts.icons);
}

std::vector<int32_t> GameSaveRules::DefaultTitleFirstWordIds() const {
    return CardPartTable::StartIds(db_.cardParts.firstWords);
}

std::vector<int32_t> GameSaveRules::DefaultTitleSecondWordIds() const {
    return CardPartTable::StartIds(db_.cardParts.secondWords);
}

}  // namespace jiffy

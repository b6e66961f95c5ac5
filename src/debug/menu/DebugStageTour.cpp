/*
 * Flattens the worlds' stage counts into one list, then walks it with two countdowns and wraps to
 * the start after the last stage.
 */
#include "debug/menu/DebugStageTour.h"

#include "core/app/GameManager.h"

namespace jiffy {

void DebugStageTour::BuildStageList(const std::function<int(int world)>& countOf) {
    nextIndex_ = 0;
    stages_.clear();
    for (int world : GameManager::GetIdList()) {
        const int n = countOf ? countOf(world) : 0;
        for (int number = 1; number <= n; ++number) stages_.push_back({world, number});
    }
    started_ = false;
    firstWait_ = 0;
}

bool DebugStageTour::Tick(float dt) {
    if (!owner_.mayRun || !owner_.jump || stages_.empty() || !started_ || !owner_.mayRun()) return false;
    // A frame counts down one wait only: after a jump first the 1.0 s, then the 0.5 s. A new tour
    // has both at 0, so it jumps on its first permitted tick.
    if (firstWait_ > 0) {
        firstWait_ -= dt;
        return false;
    }
    secondWait_ -= dt;
    if (secondWait_ > 0) return false;
    firstWait_ = kFirstWait;
    secondWait_ = kSecondWait;
    const DebugStageRef next = stages_[static_cast<size_t>(nextIndex_)];
    nextIndex_ = (nextIndex_ + 1) % static_cast<int>(stages_.size());
    owner_.jump(next.stageKind, next.stageNumber);
    return true;
}

}  // namespace jiffy

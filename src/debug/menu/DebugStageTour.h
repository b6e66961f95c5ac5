#pragma once
// Loads every stage of the five worlds in turn, a new one every 1.5 s of game time, until stopped:
// a quick look for content errors across the whole game. The debug menu owns it, ticks it first in
// every frame and starts and stops it.
#include <cstdint>
#include <functional>
#include <vector>

namespace jiffy {

struct DebugStageRef {
    int32_t stageKind = 0;
    int32_t stageNumber = 0;  // 1-based
};

class DebugStageTour {
public:
    static constexpr float kFirstWait = 1.0f;
    static constexpr float kSecondWait = 0.5f;

    // What the tour asks of its owner: whether it may run this frame, and the jump itself.
    struct Owner {
        std::function<bool()> mayRun;  // the menu is closed and the game's content is ready
        std::function<void(int kind, int number)> jump;
    };

    DebugStageTour() = default;
    // `countOf` gives the number of stages of a world (a stage kind of the world list).
    DebugStageTour(Owner owner, const std::function<int(int world)>& countOf) : owner_(std::move(owner)) {
        BuildStageList(countOf);
    }

    void BuildStageList(const std::function<int(int world)>& countOf);
    // One frame of `dt` game seconds; true on the frame it jumps.
    bool Tick(float dt);
    void Start() { started_ = true; }
    void Stop() {
        started_ = false;
        firstWait_ = 0;
    }
    bool Started() const { return started_; }
    const std::vector<DebugStageRef>& Stages() const { return stages_; }
    int NextIndex() const { return nextIndex_; }

private:
    Owner owner_;
    bool started_ = false;
    float firstWait_ = 0;
    float secondWait_ = 0;
    int nextIndex_ = 0;
    std::vector<DebugStageRef> stages_;
};

}  // namespace jiffy

#pragma once
// The reveals of the stages that the player's progress has opened since the world's grid was last
// seen: one stage after another (each by a RevealPresenter on its slot), then a message that says so.
// Confirm, a held click or a touch skips the rest. The queue removes its own object at the end; the
// stage-select screen waits until it is gone. Nothing steps while the game is paused.
#include <deque>

#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class RevealPresenter;
class StageSelectView;

struct RevealEntry {
    int stage = 0;  // 1-based stage number of the current world
};

enum class RevealQueueState : int32_t { Next = 0, Presenting = 1, Message = 2, Finish = 3 };

class RevealQueue : public eng::Component {
public:
    static constexpr const char* kObjectName = "StageRevealQueue";
    static constexpr const char* kMessageKey = "stages.revealed";
    static constexpr int kStartBit = 22, kLeftMouseBit = 24, kTouchBit = 31;

    static void Fields(eng::FieldList<RevealQueue>&) {}
    void Start() override { machine_.Request(RevealQueueState::Next); }
    void Update() override;

    void Enqueue(RevealEntry entry) { pending_.push_back(entry); }
    bool TakeFirst(RevealEntry& out);
    static RevealPresenter* SpawnPresenter(int stage);
    int PendingCount() const { return static_cast<int>(pending_.size()); }
    RevealQueueState State() const { return machine_.Current(); }

private:
    void Enter();
    void Step();
    static StageSelectView* View();

    std::deque<RevealEntry> pending_;
    eng::Handle<RevealPresenter> presenter_;
    eng::Handle<eng::GameObject> window_;
    StateMachine<RevealQueueState> machine_;
};

}  // namespace jiffy

#pragma once
// Queued state holder of every screen, actor and loader: requests wait in a first-in first-out queue
// until the owner drains them at the top of its per-frame step, entering each state in turn.
#include <cstddef>
#include <deque>

#include "engine/scene/Log.h"

namespace jiffy {

template <typename TState>
class StateMachine {
public:
    StateMachine() = default;

    TState Current() const { return current_; }
    TState Previous() const { return previous_; }
    bool Started() const { return started_; }
    void SetStarted(bool started) { started_ = started; }

    // Queues a state; nothing changes until TryAdvance. Safe from inside an entry step.
    void Request(TState state) { pending_.push_back(state); }

    // Takes at most one state change. The very first state ever taken is accepted even when it equals
    // Current (so the entry step of state 0 runs once); later, states equal to Current are dropped.
    bool TryAdvance() {
        while (!pending_.empty()) {
            TState next = pending_.front();
            pending_.pop_front();
            if (started_ && next == current_) continue;
            started_ = true;
            previous_ = current_;
            current_ = next;
            return true;
        }
        return false;
    }

    int PendingCount() const { return static_cast<int>(pending_.size()); }
    bool HasPending() const { return !pending_.empty(); }

    // Takes the oldest request without entering it, for owners that use the machine as a plain queue.
    // An empty queue is a caller error: it is logged and state 0 comes back.
    TState Dequeue() {
        if (pending_.empty()) {
            eng::Log::Error("StateMachine: Dequeue on an empty queue");
            return TState{};
        }
        TState next = pending_.front();
        pending_.pop_front();
        return next;
    }

private:
    TState current_{};
    TState previous_{};
    bool started_ = false;
    std::deque<TState> pending_;
};

}  // namespace jiffy

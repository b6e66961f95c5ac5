/*
 * Steps coroutines along with the frame loop. Awaiting something inside a routine writes a wait
 * record into its promise and suspends it; Step later asks Ready about that record and resumes the
 * routine when the wait is over. A thread-local pointer names the running scheduler for the length
 * of a Resume, which is how the await code finds the clock and starts children. Stopping only
 * marks an entry as finished; Sweep destroys the coroutine frames later, when no routine is being
 * resumed.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/scene/Log.h"

namespace eng {
namespace {
thread_local RoutineScheduler* g_current = nullptr;

// Puts back the earlier pointer rather than null, because a child's first step runs inside its
// parent's.
struct CurrentScope {
    RoutineScheduler* previous;
    explicit CurrentScope(RoutineScheduler* s) : previous(g_current) { g_current = s; }
    ~CurrentScope() { g_current = previous; }
};
}  // namespace

// The exception is rethrown to read its message and goes no further. The coroutine then reaches
// its final suspend, so Resume sees it done and marks the entry finished, as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {};
    wait.kind = RoutineWait::Kind::Frame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds s) {
    wait = {};
    wait.kind = RoutineWait::Kind::Scaled;
    RoutineScheduler* sched = RoutineScheduler::Current();
    // At scaled time 2.0, Seconds{0.5} waits until 2.5.
    wait.until = (sched ? sched->Clock().scaledTime : 0) + s.value;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds s) {
    wait = {};
    wait.kind = RoutineWait::Kind::Unscaled;
    RoutineScheduler* sched = RoutineScheduler::Current();
    wait.until = (sched ? sched->Clock().unscaledTime : 0) + s.value;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = {};
    wait.kind = RoutineWait::Kind::Until;
    wait.condition = std::move(w.condition);
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
    RoutineScheduler* sched = RoutineScheduler::Current();
    if (!sched) return {true};
    // The child belongs to the same owner as the routine that waits for it.
    Component* owner = nullptr;
    // Start runs the child's first step at once and replaces the null owner with that of the
    // routine being resumed. A child that ends in that step lets the parent go on without
    // suspending.
    auto entry = sched->Start(owner, std::move(child));
    if (entry->finished) return {true};
    wait = {};
    wait.kind = RoutineWait::Kind::Child;
    wait.child = entry;
    return {false};
}

RoutineScheduler::~RoutineScheduler() {
    entries_.clear();
    added_.clear();
}

RoutineScheduler* RoutineScheduler::Current() {
    return g_current;
}

std::shared_ptr<RoutineEntry> RoutineScheduler::Start(Component* owner, Routine routine) {
    auto entry = std::make_shared<RoutineEntry>();
    entry->owner = owner;
    entry->routine = std::move(routine);
    if (!entry->routine.Valid()) {
        entry->finished = true;
        return entry;
    }
    // A child started from inside a routine belongs to the owner of the routine being resumed.
    if (!owner && resuming_) entry->owner = resuming_->owner;
    (stepping_ ? added_ : entries_).push_back(entry);
    Resume(*entry);
    return entry;
}

// Also stops the chain of children being waited for. The frame is left alone, since a routine may
// stop itself and still has to run on to its next suspend.
void RoutineScheduler::Stop(const std::shared_ptr<RoutineEntry>& entry) {
    if (!entry || entry->finished) return;
    entry->finished = true;
    if (entry->routine.Valid()) {
        auto& wait = entry->routine.Raw().promise().wait;
        if (wait.kind == RoutineWait::Kind::Child) Stop(wait.child);
    }
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) {
            if (e->owner == owner) Stop(e);
        }
    }
    if (!stepping_ && !resuming_) Sweep();
}

void RoutineScheduler::Sweep() {
    for (auto& e : entries_) {
        // The frame is destroyed here and not left to the entry, which a waiting parent may still
        // hold.
        if (e->finished) e->routine = Routine();
    }
    std::erase_if(entries_, [](const auto& e) { return e->finished; });
}

bool RoutineScheduler::Ready(const RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::Scaled:
            // The small margin keeps rounding in the summed times from costing an extra frame.
            return clock_.scaledTime + 1e-9 >= wait.until;
        case RoutineWait::Kind::Unscaled:
            return clock_.unscaledTime + 1e-9 >= wait.until;
        case RoutineWait::Kind::Until:
            return !wait.condition || wait.condition();
        case RoutineWait::Kind::Child:
            return !wait.child || wait.child->finished;
    }
    return true;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    CurrentScope scope(this);
    RoutineEntry* outer = resuming_;
    resuming_ = &entry;
    entry.lastStepFrame = clock_.frame;
    auto h = entry.routine.Raw();
    h.promise().wait = {};
    h.resume();
    if (h.done()) entry.finished = true;
    resuming_ = outer;
}

void RoutineScheduler::Step() {
    stepping_ = true;
    // Index loop: Resume may start children, which go to added_ and wait for the next frame.
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto entry = entries_[i];
        // The frame number keeps a routine from running twice in one frame. A child stands behind
        // its parent in the list, so the parent sees it finished one Step later.
        if (entry->finished || entry->lastStepFrame == clock_.frame) continue;
        if (!Ready(entry->routine.Raw().promise().wait)) continue;
        Resume(*entry);
    }
    stepping_ = false;
    Sweep();
    for (auto& e : added_) {
        if (e->finished) {
            e->routine = Routine();
        } else {
            entries_.push_back(std::move(e));
        }
    }
    added_.clear();
}

}  // namespace eng

#pragma once
// Routines: C++20 coroutines stepped once a frame after Update. A routine runs its first step at once
// when started, waits with `co_await NextFrame{}`, `Seconds{s}` (scaled time), `RealSeconds{s}`,
// `WaitUntil{pred}` or another routine, and dies with the component that started it.
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Component;
class RoutineScheduler;

struct NextFrame {};
struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};
struct WaitUntil {
    std::function<bool()> condition;
};

struct RoutineEntry;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Frame, Scaled, Unscaled, Until, Child };
    Kind kind = Kind::None;
    double until = 0;
    long long frame = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineEntry> child;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds s);
        std::suspend_always await_transform(RealSeconds s);
        std::suspend_always await_transform(WaitUntil w);
        struct ChildAwaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Raw() const { return handle_; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct RoutineEntry {
    Component* owner = nullptr;
    Routine routine;
    long long lastStepFrame = -1;
    bool finished = false;
};

// Lets a component stop a routine it started; empty once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : entry_(std::move(e)) {}
    bool Running() const {
        auto e = entry_.lock();
        return e && !e->finished;
    }
    std::shared_ptr<RoutineEntry> Lock() const { return entry_.lock(); }
    void Clear() { entry_.reset(); }

private:
    std::weak_ptr<RoutineEntry> entry_;
};

// Clock readings the scheduler needs; the world provides them.
struct RoutineClock {
    double scaledTime = 0;
    double unscaledTime = 0;
    long long frame = 0;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const RoutineClock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    std::shared_ptr<RoutineEntry> Start(Component* owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineEntry>& entry);
    void StopAllOf(const Component* owner);
    // One pass over all routines whose wait is over; routines started during the pass wait a frame.
    void Step();
    size_t Count() const { return entries_.size(); }

    // The scheduler that is stepping a routine right now (routines reach their clock through it).
    static RoutineScheduler* Current();
    const RoutineClock& Clock() const { return clock_; }

private:
    bool Ready(const RoutineWait& wait) const;
    void Sweep();
    void Resume(RoutineEntry& entry);

    const RoutineClock& clock_;
    std::vector<std::shared_ptr<RoutineEntry>> entries_;
    std::vector<std::shared_ptr<RoutineEntry>> added_;
    RoutineEntry* resuming_ = nullptr;
    bool stepping_ = false;
};

}  // namespace eng

/*
 * Keeps one process-wide log state and passes messages through it. Write counts errors in an
 * atomic, then takes the mutex, echoes to stderr if the level reaches the threshold, and calls the
 * sinks in the order they were added. The mutex is not recursive and stays held while sinks run,
 * so a sink must not log or add or remove sinks itself.
 */
#include "engine/scene/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool echo = true;
    LogLevel minEcho = LogLevel::Info;
    std::atomic<int> errors{0};
};

LogState& State() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (level == LogLevel::Error) s.errors.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard lock(s.mutex);
    if (s.echo && level >= s.minEcho) {
        // A string_view need not end in a zero byte, hence the explicit length.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    for (auto& entry : s.sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.push_back({s.nextId, std::move(sink)});
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

void Log::SetMinimumEchoLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minEcho = level;
}

int Log::ErrorCount() {
    return State().errors.load(std::memory_order_relaxed);
}
void Log::ResetErrorCount() {
    State().errors.store(0, std::memory_order_relaxed);
}

}  // namespace eng

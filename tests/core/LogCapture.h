/*
 * Adds a sink to the engine log on construction and removes it on destruction, keeping the lines
 * received in between in order of arrival.
 */
#pragma once
// Collects what the engine log receives while it lives, for tests that check what was logged.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Log.h"

namespace jiffy::testing {

class LogCapture {
public:
    struct Line {
        eng::LogLevel level;
        std::string text;
    };

    LogCapture() {
        id_ = eng::Log::AddSink([this](eng::LogLevel level, std::string_view text) {
            // Copied into a string, because the view need not outlive the call.
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { eng::Log::RemoveSink(id_); }
    // The sink holds this object's address, so a copy would not receive lines and would remove the
    // same sink again.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(eng::LogLevel level) const {
        int n = 0;
        for (const Line& l : lines_) n += l.level == level;
        return n;
    }
    int Errors() const { return Count(eng::LogLevel::Error); }
    bool Any() const { return !lines_.empty(); }
    const std::vector<Line>& Lines() const { return lines_; }
    // Needs at least one captured line; test Any() first.
    const std::string& Last() const { return lines_.back().text; }
    void Clear() { lines_.clear(); }

private:
    int id_ = 0;
    std::vector<Line> lines_;
};

}  // namespace jiffy::testing

/*
 * Passes each message on twice: bare to the engine's log, then with a prefix to DebugToolsLink,
 * which gets only a string.
 */
#include "debug/overlay/DebugLog.h"

#include "core/app/DebugToolsLink.h"
#include "engine/scene/Log.h"

namespace jiffy {
namespace {
constexpr const char* kErrorPrefix = "Error: ";
constexpr const char* kWarningPrefix = "Warning: ";
constexpr const char* kInfoPrefix = "";
}  // namespace

void DebugLog::Error(const std::string& message) {
    // The message is an argument, not the format string, so braces in it are not read as
    // placeholders.
    eng::Log::Error("{}", message);
    DebugToolsLink::AddLogLine(kErrorPrefix + message);
}

void DebugLog::Warning(const std::string& message) {
    eng::Log::Warning("{}", message);
    DebugToolsLink::AddLogLine(kWarningPrefix + message);
}

void DebugLog::Info(const std::string& message) {
    eng::Log::Info("{}", message);
    DebugToolsLink::AddLogLine(kInfoPrefix + message);
}

}  // namespace jiffy

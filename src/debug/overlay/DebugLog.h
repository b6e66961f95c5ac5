#pragma once
// Writes a message to the engine's log and, marked by its level, to the overlay's log, so that it
// can be read on screen as well.
#include <string>

namespace jiffy {

struct DebugLog {
    static void Error(const std::string& message);
    static void Warning(const std::string& message);
    static void Info(const std::string& message);
};

}  // namespace jiffy

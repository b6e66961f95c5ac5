/*
 * Turns the kernel's text reports under /proc into byte counts. Read loads both texts whole and
 * hands them to Parse, which opens no file itself and finds each figure by a fresh scan from the
 * top. A file that cannot be opened becomes an empty text, so its figures end up 0.
 */
#include "engine/platform/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace eng {
namespace {

constexpr uint64_t kKilobyte = 1024;

std::string ReadAll(const char* path) {
    std::ifstream in(path);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The kilobytes of the line that starts with `key` (which includes its colon), else 0.
uint64_t Kilobytes(std::string_view text, std::string_view key) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // substr cuts at the line's end, so a line shorter than the key simply compares unequal.
        // The colon in the key keeps a longer name with the same beginning from matching.
        if (line.substr(0, key.size()) == key) {
            line.remove_prefix(key.size());
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
            uint64_t value = 0;
            auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
            // from_chars stops at the first non-digit, so "1234 kB" gives 1234 * 1024 = 1263616;
            // no digits, or a number too large, gives 0.
            return ec == std::errc() ? value * kKilobyte : 0;
        }
        at = end + 1;
    }
    return 0;
}

}  // namespace

ProcessMemory ProcessMemory::Parse(std::string_view processStatus, std::string_view systemSummary) {
    ProcessMemory m;
    m.resident = Kilobytes(processStatus, "VmRSS:");
    m.peakResident = Kilobytes(processStatus, "VmHWM:");
    m.virtualSize = Kilobytes(processStatus, "VmSize:");
    m.data = Kilobytes(processStatus, "VmData:");
    m.systemTotal = Kilobytes(systemSummary, "MemTotal:");
    m.systemAvailable = Kilobytes(systemSummary, "MemAvailable:");
    return m;
}

ProcessMemory ProcessMemory::Read() {
    return Parse(ReadAll("/proc/self/status"), ReadAll("/proc/meminfo"));
}

void ProcessMemory::GiveBackFreed() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng

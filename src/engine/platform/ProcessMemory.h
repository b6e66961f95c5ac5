#pragma once
// What the operating system reports of this process's memory (resident set, its peak, address space
// and data segment) and of the machine's (total and available), for the diagnostic tools. Figures are
// in bytes; a figure the system does not report stays 0.
#include <cstdint>
#include <string_view>

namespace eng {

struct ProcessMemory {
    uint64_t resident = 0;      // pages in memory now
    uint64_t peakResident = 0;  // the most there have been
    uint64_t virtualSize = 0;   // address space
    uint64_t data = 0;          // data and heap segments
    uint64_t systemTotal = 0;
    uint64_t systemAvailable = 0;

    // Reads the process's and the machine's status now; all 0 where the system offers neither.
    static ProcessMemory Read();
    // The process figures of a status text ("VmRSS:  1234 kB" lines) and the machine's of a memory
    // summary ("MemTotal:  5678 kB"); unknown lines are skipped.
    static ProcessMemory Parse(std::string_view processStatus, std::string_view systemSummary);

    // Hands the memory that the process has freed, and still holds, back to the system. The renderer
    // has the C library keep what it frees (its drawing thread would fault the pages in again at the
    // next draw), so a peak is otherwise never given back: call this where one frame's cost does not
    // matter, such as a change of screen.
    static void GiveBackFreed();
};

}  // namespace eng

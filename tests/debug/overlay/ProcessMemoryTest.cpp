/*
 * Checks the memory figures twice: parsed from fixed texts, where exact values are known, and read
 * from the running process, where only relations between them can be tested.
 */
#include <gtest/gtest.h>

#include "engine/platform/ProcessMemory.h"

namespace {

TEST(ProcessMemory, ReadsTheKilobyteLinesOfBothStatusTexts) {
    const char* status =
        "Name:\tjiffy\nVmPeak:\t  900000 kB\nVmSize:\t  812344 kB\nVmHWM:\t  204800 kB\n"
        "VmRSS:\t  153600 kB\nVmData:\t  401408 kB\nThreads:\t8\n";
    const char* summary = "MemTotal:       16303428 kB\nMemFree:  100 kB\nMemAvailable:    9000000 kB\n";
    const eng::ProcessMemory m = eng::ProcessMemory::Parse(status, summary);
    // The texts count in kB and the fields in bytes, hence the factor 1024.
    EXPECT_EQ(m.resident, 153600ull * 1024);
    EXPECT_EQ(m.peakResident, 204800ull * 1024);
    EXPECT_EQ(m.virtualSize, 812344ull * 1024) << "VmPeak is not VmSize";
    EXPECT_EQ(m.data, 401408ull * 1024);
    EXPECT_EQ(m.systemTotal, 16303428ull * 1024);
    EXPECT_EQ(m.systemAvailable, 9000000ull * 1024);

    // An unreadable number and an empty text both leave zero.
    const eng::ProcessMemory none = eng::ProcessMemory::Parse("VmRSS:\tgarbage\n", "");
    EXPECT_EQ(none.resident, 0u);
    EXPECT_EQ(none.systemTotal, 0u);
}

TEST(ProcessMemory, TheProcessReadsItsOwnFigures) {
    const eng::ProcessMemory m = eng::ProcessMemory::Read();
    EXPECT_GT(m.resident, 0u);
    // The peak can equal the current figure but never be below it.
    EXPECT_GE(m.peakResident, m.resident);
    EXPECT_GT(m.systemTotal, m.resident);
}

}  // namespace

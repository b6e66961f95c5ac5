#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The renderer has the C library keep what the process frees, so that its drawing thread does not
// fault the same pages in again at every draw; without a way to hand that back, a screen's peak
// would stay with the process for good.
TEST(ProcessMemory, WhatTheAllocatorKeepsOfFreedMemoryIsGivenBack) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "only the GNU C library keeps freed memory this way";
#else
    mallopt(M_TRIM_THRESHOLD, 256 << 20);  // as the renderer sets them
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    constexpr size_t kBlock = 1 << 20, kBlocks = 96;
    constexpr uint64_t kMegabyte = 1 << 20;
    const uint64_t before = eng::ProcessMemory::Read().resident;
    {
        std::vector<std::unique_ptr<char[]> > blocks;
        for (size_t i = 0; i < kBlocks; ++i) {
            blocks.emplace_back(new char[kBlock]);
            std::memset(blocks.back().get(), 1, kBlock);
        }
    }
    const uint64_t freed = eng::ProcessMemory::Read().resident;
    ASSERT_GT(freed, before + 64 * kMegabyte);  // kept, as the renderer asks
    eng::ProcessMemory::GiveBackFreed();
    EXPECT_LT(eng::ProcessMemory::Read().resident, freed - 64 * kMegabyte);
#endif
}

}  // namespace

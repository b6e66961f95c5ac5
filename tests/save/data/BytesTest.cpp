/*
 * Checks byte-level reading and writing over plain vectors, in two styles: calls that take a
 * position, and cursor calls that take an offset by reference and move it past what they handled.
 * Values written through the cursor are inspected byte by byte, then read back through a
 * ByteBuffer, a view holding a pointer to the vector and a base added to positions. Failing calls
 * matter as much as good ones, because the cursor's place after an error is part of the contract.
 */
#include <gtest/gtest.h>

#include <vector>

#include "save/data/BufferReadExtensions.h"
#include "save/data/BufferWriteExtensions.h"
#include "save/data/ByteReadExtensions.h"
#include "save/data/ByteWriteExtensions.h"

namespace jiffy {
namespace {

using R = BufferReadExtensions;
using W = BufferWriteExtensions;

TEST(Bytes, CursorWritesAreLittleEndianAndAdvance) {
    std::vector<uint8_t> a(32, 0);
    int32_t o = 8;
    W::WriteInt32(a, o, 1);
    EXPECT_EQ(o, 12);
    EXPECT_EQ(std::vector<uint8_t>(a.begin() + 8, a.begin() + 12), (std::vector<uint8_t>{1, 0, 0, 0}));
    W::WriteInt16(a, o, -2);
    W::WriteUInt64(a, o, 0x0102030405060708ull);
    W::WriteSingle(a, o, 1.5f);
    W::WriteBool(a, o, true);
    // 12 + 2 + 8 + 4 + 1 = 27: no alignment padding goes between values of different widths.
    EXPECT_EQ(o, 27);
    // -2 is 0xFFFE in sixteen bits, so the low byte 0xFE comes first.
    EXPECT_EQ(a[12], 0xFE);
    EXPECT_EQ(a[13], 0xFF);
    EXPECT_EQ(a[14], 0x08);
    EXPECT_EQ(a[21], 0x01);
    EXPECT_EQ(a[26], 1);

    ByteBuffer view(&a, 0);
    int32_t r = 8;
    EXPECT_EQ(R::ReadInt32(view, r), 1);
    EXPECT_EQ(R::ReadInt16(view, r), -2);
    EXPECT_EQ(R::ReadUInt64(view, r), 0x0102030405060708ull);
    EXPECT_EQ(R::ReadSingle(view, r), 1.5f);
    EXPECT_TRUE(R::ReadBool(view, r));
    EXPECT_EQ(r, o);
    int32_t width = 0;
    // The positional read leaves its position alone and reports the eight bytes it used through
    // the last argument.
    EXPECT_EQ(ByteReadExtensions::ReadInt64(a, 14, width), 0x0102030405060708ll);
    EXPECT_EQ(width, 8);
}

TEST(Bytes, BoolReadsAnyNonZeroByteAsTrue) {
    std::vector<uint8_t> a = {2, 0};
    ByteBuffer view(&a, 0);
    EXPECT_TRUE(view.ReadBool(0));
    EXPECT_FALSE(view.ReadBool(1));
}

TEST(Bytes, PositionChecksGiveTheirErrors) {
    std::vector<uint8_t> a(16, 0);
    // Position 13 is inside the array, but an int32 there would need bytes 13 to 16 and the last
    // index is 15.
    EXPECT_THROW(ByteReadExtensions::ReadInt32(a, 16 - 3), ByteArgumentError);
    EXPECT_THROW(ByteReadExtensions::ReadInt32(a, -1), ByteArgumentError);
    EXPECT_THROW(ByteReadExtensions::ReadByte(a, 16), ByteIndexError);
    EXPECT_THROW(ByteReadExtensions::ReadByte(std::span<const uint8_t>(), 0), MissingBufferError);
    EXPECT_THROW(ByteBuffer().ReadInt16(0), MissingBufferError);

    // A write that runs off the end keeps the bytes before the failing one, and the cursor stays.
    int32_t o = 14;
    EXPECT_THROW(W::WriteInt32(a, o, -1), ByteIndexError);
    EXPECT_EQ(o, 14);
    EXPECT_EQ(a[14], 0xFF);
    EXPECT_EQ(a[15], 0xFF);

    // An array read that fails mid-way has advanced past the elements it read.
    ByteBuffer view(&a, 0);
    int32_t r = 8;
    EXPECT_THROW(R::ReadInt32Array(view, r, 3), ByteArgumentError);
    // The elements at 8 and 12 were read; the third, at 16, failed.
    EXPECT_EQ(r, 16);
}

TEST(Bytes, ArraysCarryNoCountAndTwoDimensionsAreRowMajor) {
    std::vector<uint8_t> a(2048, 0);
    Bytes2D grid(32, 32);
    grid(1, 0) = 7;
    int32_t o = 0;
    W::WriteBytes2D(a, o, grid);
    EXPECT_EQ(o, 1024);
    EXPECT_EQ(a[32], 7);  // the 33rd byte
    const std::vector<int16_t> shorts = {-1, 300};
    W::WriteInt16Array(a, o, shorts);
    // Two shorts add just four bytes to 1024, so the reader must know the length beforehand.
    EXPECT_EQ(o, 1028);

    ByteBuffer view(&a, 0);
    int32_t r = 0;
    EXPECT_EQ(R::ReadBytes2D(view, r, 32, 32), grid);
    EXPECT_EQ(R::ReadInt16Array(view, r, 2), shorts);
    const int32_t before = r;
    EXPECT_TRUE(R::ReadInt16Array(view, r, 0).empty());
    EXPECT_EQ(r, before);
}

TEST(Bytes, BufferBaseShiftsEveryAccess) {
    std::vector<uint8_t> a(32768, 0);
    a[0x2000] = 0x2A;
    ByteBuffer view(&a, 0x2000);
    EXPECT_EQ(view.ReadByte(0), 0x2A);
    EXPECT_EQ(view.ByteAtBase(), 0x2A);
    int32_t o = 0;
    EXPECT_EQ(R::ReadByte(view, o), 0x2A);
    ByteWriteExtensions::WriteInt16(view, 2, 0x0102);
    EXPECT_EQ(a[0x2002], 0x02);

    view.SetBase(static_cast<int32_t>(a.size()));  // logged, refused
    EXPECT_EQ(view.Base(), 0x2000);
    // The constructor accepts a base equal to the size, which SetBase refuses; the error comes at
    // the first access.
    ByteBuffer end(&a, static_cast<int32_t>(a.size()));
    EXPECT_THROW(end.ByteAtBase(), ByteIndexError);
    // A clone shares the same vector, so writes through one view show in the other.
    EXPECT_EQ(view.Clone().Data(), &a);
}

}  // namespace
}  // namespace jiffy

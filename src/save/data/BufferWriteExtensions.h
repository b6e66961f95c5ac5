/*
 * Encodes values one after another into memory the caller has already sized; nothing here grows
 * the array. The caller passes one offset by reference through a run of calls, and the matching
 * readers must be called in the same order with the same element counts. Scalar writers come from
 * one macro over bytecodec::Encode, and the array writers loop over them.
 */
#pragma once
// Cursor writers: each writes at the offset (Base + offset for a ByteBuffer) and then advances it by
// the width written; array writers advance per element and store no count.
#include <cstdint>
#include <span>
#include <vector>

#include "save/data/ByteBuffer.h"
#include "save/data/ByteCodec.h"
#include "save/data/Bytes2D.h"

namespace jiffy {

class BufferWriteExtensions {
public:
// The offset moves only after Encode succeeds. WriteInt32 at offset 6 of an 8-byte array stores
// bytes 6 and 7, then throws with the offset still at 6.
#define JIFFY_CURSOR_WRITER(Name, V)                                            \
    static void Name(std::span<uint8_t> data, int32_t& offset, V v) {           \
        bytecodec::Encode<V>(data, offset, v);                                  \
        offset += static_cast<int32_t>(sizeof(V));                              \
    }                                                                           \
    static void Name(const ByteBuffer& buffer, int32_t& offset, V v) {          \
        bytecodec::Encode<V>(buffer.MutableBytes(), buffer.Base() + offset, v); \
        offset += static_cast<int32_t>(sizeof(V));                              \
    }
    JIFFY_CURSOR_WRITER(WriteByte, uint8_t)
    JIFFY_CURSOR_WRITER(WriteSByte, int8_t)
    JIFFY_CURSOR_WRITER(WriteInt16, int16_t)
    JIFFY_CURSOR_WRITER(WriteUInt16, uint16_t)
    JIFFY_CURSOR_WRITER(WriteInt32, int32_t)
    JIFFY_CURSOR_WRITER(WriteUInt32, uint32_t)
    JIFFY_CURSOR_WRITER(WriteInt64, int64_t)
    JIFFY_CURSOR_WRITER(WriteUInt64, uint64_t)
    JIFFY_CURSOR_WRITER(WriteSingle, float)
#undef JIFFY_CURSOR_WRITER

    static void WriteBool(std::span<uint8_t> data, int32_t& offset, bool v) {
        bytecodec::Encode<bool>(data, offset, v);
        offset += 1;
    }
    // The length of v decides how far the offset moves, so a fixed layout needs v to have its
    // fixed size; an empty v writes nothing.
    static void WriteBytes(std::span<uint8_t> data, int32_t& offset, std::span<const uint8_t> v) {
        for (uint8_t b : v) WriteByte(data, offset, b);
    }
    static void WriteSBytes(std::span<uint8_t> data, int32_t& offset, std::span<const int8_t> v) {
        for (int8_t b : v) WriteSByte(data, offset, b);
    }
    // Goes row by row, the order in which ReadBytes2D fills its cells.
    static void WriteBytes2D(std::span<uint8_t> data, int32_t& offset, const Bytes2D& v) {
        for (int i = 0; i < v.Rows(); ++i)
            for (int j = 0; j < v.Cols(); ++j) WriteByte(data, offset, v(i, j));
    }
    static void WriteBoolArray(std::span<uint8_t> data, int32_t& offset, std::span<const uint8_t> v) {
        // The elements are bytes used as flags: any non-zero one is stored as 1.
        for (uint8_t b : v) WriteBool(data, offset, b != 0);
    }
    static void WriteInt16Array(std::span<uint8_t> data, int32_t& offset, std::span<const int16_t> v) {
        for (int16_t x : v) WriteInt16(data, offset, x);
    }
    static void WriteInt32Array(std::span<uint8_t> data, int32_t& offset, std::span<const int32_t> v) {
        for (int32_t x : v) WriteInt32(data, offset, x);
    }
    static void WriteSingleArray(std::span<uint8_t> data, int32_t& offset, std::span<const float> v) {
        for (float x : v) WriteSingle(data, offset, x);
    }
    static void WriteSingleArray(const ByteBuffer& buffer, int32_t& offset, std::span<const float> v) {
        for (float x : v) WriteSingle(buffer, offset, x);
    }
};

}  // namespace jiffy

/*
 * Decodes a byte array in sequence: the caller holds one offset and passes it by reference from
 * call to call, so the order of the calls defines the layout. The decoding and the bounds checks
 * are done by bytecodec::Decode, and the class itself holds no state. Scalar readers come from one
 * macro, in a form for a plain span and a form for a ByteBuffer; the array readers repeat a scalar
 * read for each element.
 */
#pragma once
// Cursor readers: each reads at the offset (Base + offset for a ByteBuffer) and then advances it by the
// width read. An array reader advances per element, so one that fails mid-way has moved past the
// elements already read. Arrays carry no count; the caller passes it.
#include <cstdint>
#include <span>
#include <vector>

#include "save/data/ByteBuffer.h"
#include "save/data/ByteCodec.h"
#include "save/data/Bytes2D.h"

namespace jiffy {

class BufferReadExtensions {
public:
// Decode runs before the offset moves, so a read that throws leaves the offset at the value that
// failed. With Base 100 and offset 4, ReadInt32 takes bytes 104 to 107 and leaves the offset at 8;
// the base is never added into the offset itself.
#define JIFFY_CURSOR_READER(Name, V)                                        \
    static V Name(std::span<const uint8_t> data, int32_t& offset) {         \
        V v = bytecodec::Decode<V>(data, offset);                           \
        offset += static_cast<int32_t>(sizeof(V));                          \
        return v;                                                           \
    }                                                                       \
    static V Name(const ByteBuffer& buffer, int32_t& offset) {              \
        V v = bytecodec::Decode<V>(buffer.Bytes(), buffer.Base() + offset); \
        offset += static_cast<int32_t>(sizeof(V));                          \
        return v;                                                           \
    }
    JIFFY_CURSOR_READER(ReadByte, uint8_t)
    JIFFY_CURSOR_READER(ReadSByte, int8_t)
    JIFFY_CURSOR_READER(ReadInt16, int16_t)
    JIFFY_CURSOR_READER(ReadUInt16, uint16_t)
    JIFFY_CURSOR_READER(ReadInt32, int32_t)
    JIFFY_CURSOR_READER(ReadUInt32, uint32_t)
    JIFFY_CURSOR_READER(ReadInt64, int64_t)
    JIFFY_CURSOR_READER(ReadUInt64, uint64_t)
    JIFFY_CURSOR_READER(ReadSingle, float)
#undef JIFFY_CURSOR_READER

    static bool ReadBool(const ByteBuffer& buffer, int32_t& offset) {
        // Any non-zero byte reads as true.
        bool v = bytecodec::Decode<bool>(buffer.Bytes(), buffer.Base() + offset);
        offset += 1;
        return v;
    }

    static std::vector<uint8_t> ReadBytes(const ByteBuffer& b, int32_t& offset, int n) {
        return ReadArray<uint8_t>(b, offset, n);
    }
    static std::vector<int8_t> ReadSBytes(const ByteBuffer& b, int32_t& offset, int n) {
        return ReadArray<int8_t>(b, offset, n);
    }
    // Cells are filled row by row, so the stream order matches the storage order of Bytes2D: with
    // 3 columns, cell (1, 2) is the sixth byte read.
    static Bytes2D ReadBytes2D(const ByteBuffer& b, int32_t& offset, int rows, int cols) {
        Bytes2D out(rows, cols);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) out(i, j) = ReadByte(b, offset);
        return out;
    }
    // bool is kept as one byte per element (std::vector<bool> packs bits and hands out no references).
    static std::vector<uint8_t> ReadBoolArray(const ByteBuffer& b, int32_t& offset, int n) {
        // Stored bytes are normalised, so a stored 7 comes back as 1.
        std::vector<uint8_t> out(n);
        for (int i = 0; i < n; ++i) out[i] = ReadBool(b, offset) ? 1 : 0;
        return out;
    }
    static std::vector<int16_t> ReadInt16Array(const ByteBuffer& b, int32_t& offset, int n) {
        return ReadArray<int16_t>(b, offset, n);
    }
    static std::vector<int32_t> ReadInt32Array(const ByteBuffer& b, int32_t& offset, int n) {
        return ReadArray<int32_t>(b, offset, n);
    }
    static std::vector<float> ReadSingleArray(const ByteBuffer& b, int32_t& offset, int n) {
        return ReadArray<float>(b, offset, n);
    }
    // The span form reads at the offset alone, with no base.
    static std::vector<float> ReadSingleArray(std::span<const uint8_t> data, int32_t& offset, int n) {
        std::vector<float> out(n);
        for (int i = 0; i < n; ++i) out[i] = ReadSingle(data, offset);
        return out;
    }

private:
    // The offset moves inside the loop because each Decode needs the position of its own element.
    // An n of 0 returns an empty vector and leaves the offset alone.
    template <typename V>
    static std::vector<V> ReadArray(const ByteBuffer& b, int32_t& offset, int n) {
        std::vector<V> out(n);
        for (int i = 0; i < n; ++i) {
            out[i] = bytecodec::Decode<V>(b.Bytes(), b.Base() + offset);
            offset += static_cast<int32_t>(sizeof(V));
        }
        return out;
    }
};

}  // namespace jiffy

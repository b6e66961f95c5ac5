#pragma once
// Writers of single little-endian values at an absolute index of a byte array, or at Base + index of
// a ByteBuffer. A multi-byte write that runs off the end fails there, keeping the bytes before it.
#include <cstdint>
#include <span>

#include "save/data/ByteBuffer.h"
#include "save/data/ByteCodec.h"

namespace jiffy {

class ByteWriteExtensions {
public:
#define JIFFY_AT_INDEX_WRITER(Name, V)                                         \
    static void Name(std::span<uint8_t> data, int32_t index, V v) {            \
        bytecodec::Encode<V>(data, index, v);                                  \
    }                                                                          \
    static void Name(const ByteBuffer& buffer, int32_t index, V v) {           \
        bytecodec::Encode<V>(buffer.MutableBytes(), buffer.Base() + index, v); \
    }
    JIFFY_AT_INDEX_WRITER(WriteByte, uint8_t)
    JIFFY_AT_INDEX_WRITER(WriteSByte, int8_t)
    JIFFY_AT_INDEX_WRITER(WriteInt16, int16_t)
    JIFFY_AT_INDEX_WRITER(WriteUInt16, uint16_t)
    JIFFY_AT_INDEX_WRITER(WriteInt32, int32_t)
    JIFFY_AT_INDEX_WRITER(WriteUInt32, uint32_t)
    JIFFY_AT_INDEX_WRITER(WriteInt64, int64_t)
    JIFFY_AT_INDEX_WRITER(WriteUInt64, uint64_t)
    JIFFY_AT_INDEX_WRITER(WriteSingle, float)
#undef JIFFY_AT_INDEX_WRITER
    static void WriteBool(std::span<uint8_t> data, int32_t index, bool v) {
        bytecodec::Encode<bool>(data, index, v);
    }
};

}  // namespace jiffy

/*
 * Offers stateless reads at a given position, for callers that know where a value lies instead of
 * walking through the data. The span forms decode directly, while the ByteBuffer forms pass the
 * index on to the buffer's own reader, which adds the base.
 */
#pragma once
// Readers of single little-endian values at an absolute index of a byte array (optionally reporting
// the width read), or at Base + index of a ByteBuffer. Nothing is advanced.
#include <cstdint>
#include <span>

#include "save/data/ByteBuffer.h"
#include "save/data/ByteCodec.h"

namespace jiffy {

class ByteReadExtensions {
public:
// The ByteBuffer form calls a member of the same name, so a new entry in the list below needs a
// ByteBuffer method called the same. The width is set only after a successful decode; ReadInt32
// sets it to 4.
#define JIFFY_AT_INDEX_READER(Name, V)                                            \
    static V Name(std::span<const uint8_t> data, int32_t index) {                 \
        return bytecodec::Decode<V>(data, index);                                 \
    }                                                                             \
    static V Name(std::span<const uint8_t> data, int32_t index, int32_t& width) { \
        V v = bytecodec::Decode<V>(data, index);                                  \
        width = static_cast<int32_t>(sizeof(V));                                  \
        return v;                                                                 \
    }                                                                             \
    static V Name(const ByteBuffer& buffer, int32_t index) {                      \
        return buffer.Name(index);                                                \
    }
    JIFFY_AT_INDEX_READER(ReadByte, uint8_t)
    JIFFY_AT_INDEX_READER(ReadSByte, int8_t)
    JIFFY_AT_INDEX_READER(ReadInt16, int16_t)
    JIFFY_AT_INDEX_READER(ReadUInt16, uint16_t)
    JIFFY_AT_INDEX_READER(ReadInt32, int32_t)
    JIFFY_AT_INDEX_READER(ReadUInt32, uint32_t)
    JIFFY_AT_INDEX_READER(ReadInt64, int64_t)
    JIFFY_AT_INDEX_READER(ReadUInt64, uint64_t)
    JIFFY_AT_INDEX_READER(ReadSingle, float)
#undef JIFFY_AT_INDEX_READER
    static bool ReadBool(const ByteBuffer& buffer, int32_t index) {
        return buffer.ReadBool(index);
    }
};

}  // namespace jiffy

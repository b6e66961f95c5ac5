/*
 * Resolves reads relative to a movable base in a byte array owned elsewhere. The typed readers
 * fetch the span through Bytes, add the base to the index and leave bounds checks and
 * little-endian decoding to bytecodec::Decode. The array must outlive the view; the span is taken
 * anew on each call, so a resized vector is picked up.
 */
#include "save/data/ByteBuffer.h"

#include "engine/scene/Log.h"
#include "save/data/ByteCodec.h"

namespace jiffy {

void ByteBuffer::SetBase(int32_t v) {
    // A base equal to the size is refused, so an empty array accepts none. The constructor makes
    // no such check.
    if (data_ && v >= 0 && static_cast<size_t>(v) < data_->size()) {
        base_ = v;
        return;
    }
    eng::Log::Error("ByteBuffer: base {} lies outside the array", v);
}

uint8_t ByteBuffer::ByteAtBase() const {
    if (!data_) {
        eng::Log::Error("ByteBuffer: no array");
        throw MissingBufferError("ByteBuffer without an array");
    }
    // Needed because the constructor takes any base and the vector may have shrunk since SetBase.
    if (base_ < 0 || static_cast<size_t>(base_) >= data_->size()) {
        eng::Log::Error("ByteBuffer: base {} at or past the end of {} bytes", base_, data_->size());
        throw ByteIndexError("ByteBuffer base past the end");
    }
    return (*data_)[base_];
}

std::span<const uint8_t> ByteBuffer::Bytes() const {
    if (!data_) throw MissingBufferError("ByteBuffer without an array");
    // An empty vector may have no storage; a non-null pointer keeps "empty" apart from "missing".
    static const uint8_t kEmpty = 0;
    return data_->empty() ? std::span<const uint8_t>(&kEmpty, 0) : std::span<const uint8_t>(*data_);
}

// Const because the view itself stays unchanged; the bytes it points to can still be written.
std::span<uint8_t> ByteBuffer::MutableBytes() const {
    if (!data_) throw MissingBufferError("ByteBuffer without an array");
    static uint8_t empty = 0;
    return data_->empty() ? std::span<uint8_t>(&empty, 0) : std::span<uint8_t>(*data_);
}

// The index may be negative as long as base + index lies inside the array: base 10 with index -2
// reads byte 8.
uint8_t ByteBuffer::ReadByte(int32_t i) const {
    return bytecodec::Decode<uint8_t>(Bytes(), base_ + i);
}
int8_t ByteBuffer::ReadSByte(int32_t i) const {
    return bytecodec::Decode<int8_t>(Bytes(), base_ + i);
}
bool ByteBuffer::ReadBool(int32_t i) const {
    return bytecodec::Decode<bool>(Bytes(), base_ + i);
}
int16_t ByteBuffer::ReadInt16(int32_t i) const {
    return bytecodec::Decode<int16_t>(Bytes(), base_ + i);
}
uint16_t ByteBuffer::ReadUInt16(int32_t i) const {
    return bytecodec::Decode<uint16_t>(Bytes(), base_ + i);
}
int32_t ByteBuffer::ReadInt32(int32_t i) const {
    return bytecodec::Decode<int32_t>(Bytes(), base_ + i);
}
uint32_t ByteBuffer::ReadUInt32(int32_t i) const {
    return bytecodec::Decode<uint32_t>(Bytes(), base_ + i);
}
int64_t ByteBuffer::ReadInt64(int32_t i) const {
    return bytecodec::Decode<int64_t>(Bytes(), base_ + i);
}
uint64_t ByteBuffer::ReadUInt64(int32_t i) const {
    return bytecodec::Decode<uint64_t>(Bytes(), base_ + i);
}
float ByteBuffer::ReadSingle(int32_t i) const {
    return bytecodec::Decode<float>(Bytes(), base_ + i);
}

}  // namespace jiffy

#pragma once
// A view over a byte array that adds a base offset to every access. The array is shared, never copied;
// the view does not own it.
#include <cstdint>
#include <span>
#include <vector>

namespace jiffy {

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(std::vector<uint8_t>* data, int32_t base) : data_(data), base_(base) {}

    std::vector<uint8_t>* Data() const { return data_; }
    int32_t Base() const { return base_; }
    // Moves the base when `v` lies inside the array; otherwise logs an error and keeps the base.
    void SetBase(int32_t v);
    // The byte at the base; fails with a missing-buffer or index error.
    uint8_t ByteAtBase() const;
    ByteBuffer Clone() const { return *this; }

    // The bytes the view reads from; throws MissingBufferError without an array.
    std::span<const uint8_t> Bytes() const;
    std::span<uint8_t> MutableBytes() const;

    // Readers at Base + index.
    uint8_t ReadByte(int32_t index) const;
    int8_t ReadSByte(int32_t index) const;
    bool ReadBool(int32_t index) const;
    int16_t ReadInt16(int32_t index) const;
    uint16_t ReadUInt16(int32_t index) const;
    int32_t ReadInt32(int32_t index) const;
    uint32_t ReadUInt32(int32_t index) const;
    int64_t ReadInt64(int32_t index) const;
    uint64_t ReadUInt64(int32_t index) const;
    float ReadSingle(int32_t index) const;

private:
    std::vector<uint8_t>* data_ = nullptr;
    int32_t base_ = 0;
};

}  // namespace jiffy

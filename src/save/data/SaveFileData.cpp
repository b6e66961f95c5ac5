/*
 * Converts the whole save image between object and bytes, handling the 16-byte header itself and
 * leaving the rest to the slot's own conversion.
 */
#include "save/data/SaveFileData.h"

#include <algorithm>

#include "save/data/BufferReadExtensions.h"
#include "save/data/ByteWriteExtensions.h"

namespace jiffy {

std::vector<uint8_t> SaveFileData::ToBytes() const {
    std::vector<uint8_t> out(kSerializedSize, 0);
    // The checksum goes out exactly as the field holds it; no sum is computed here.
    ByteWriteExtensions::WriteUInt64(out, 0, Checksum);
    ByteWriteExtensions::WriteInt32(out, 8, FormatMarker);
    ByteWriteExtensions::WriteInt32(out, 12, Reserved);
    const std::vector<uint8_t> slot = Slots[0].ToBytes();
    std::copy(slot.begin(), slot.end(), out.begin() + kSlotOffset);
    return out;
}

void SaveFileData::Read(const ByteBuffer& buffer, int32_t& offset) {
    int32_t o = offset;
    Checksum = BufferReadExtensions::ReadUInt64(buffer, o);
    FormatMarker = BufferReadExtensions::ReadInt32(buffer, o);
    Reserved = BufferReadExtensions::ReadInt32(buffer, o);
    // The header fields end at byte 16 but the slot starts at byte 256, so the position is set
    // afresh; 256 + 32,512 fills the 32,768 bytes.
    o = offset + kSlotOffset;
    Slots[0].Read(buffer, o);
    offset += kSerializedSize;
}

bool SaveFileData::IsValid(const ByteBuffer& buffer) {
    return buffer.ReadInt32(8) == kFormatMarker;
}

void SaveFileData::CopyFrom(const SaveFileData& other) {
    if (&other == this) return;
    Checksum = other.Checksum;
    FormatMarker = other.FormatMarker;
    Reserved = other.Reserved;
    Slots[0].CopyFrom(other.Slots[0]);
}

}  // namespace jiffy

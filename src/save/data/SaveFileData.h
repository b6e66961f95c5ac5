#pragma once
// The whole save image of exactly 32,768 bytes: a header with the byte-sum checksum and the format
// marker, then the one slot of settings and progress. Loads read into the same object in place, so
// every holder of its records keeps seeing the current values.
#include <cstdint>
#include <vector>

#include "save/data/SaveSlotData.h"

namespace jiffy {

class SaveFileData {
public:
    static constexpr int kSerializedSize = 0x8000;
    static constexpr int kSlotOffset = 256;
    static constexpr int32_t kFormatMarker = 1;

    uint64_t Checksum = 0;
    int32_t FormatMarker = 0;
    int32_t Reserved = 0;
    std::vector<SaveSlotData> Slots = std::vector<SaveSlotData>(1);

    std::vector<uint8_t> ToBytes() const;
    void Read(const ByteBuffer& buffer, int32_t& offset);
    // The int32 at offset 8 of the buffer is the format marker 1.
    static bool IsValid(const ByteBuffer& buffer);
    void CopyFrom(const SaveFileData& other);
    static int SerializedSize() { return kSerializedSize; }

    SaveData& Progress() { return Slots[0].Records[0]; }
    const SaveData& Progress() const { return Slots[0].Records[0]; }
    AudioSettingsData& Settings() { return Slots[0].Settings; }
    const AudioSettingsData& Settings() const { return Slots[0].Settings; }
};

}  // namespace jiffy

#pragma once
// The one slot of the save image: the settings block followed by the progress block (32,512 bytes).
#include <cstdint>
#include <vector>

#include "save/data/AudioSettingsData.h"
#include "save/data/SaveData.h"

namespace jiffy {

class SaveSlotData {
public:
    static constexpr int kSerializedSize = 0x7F00;

    AudioSettingsData Settings;
    std::vector<SaveData> Records = std::vector<SaveData>(1);

    void CopyFrom(const SaveSlotData& other);
    std::vector<uint8_t> ToBytes() const;
    void Read(const ByteBuffer& buffer, int32_t& offset);
    static int SerializedSize() { return kSerializedSize; }
};

}  // namespace jiffy

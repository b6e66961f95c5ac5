/*
 * Joins the settings and progress blocks into one slot and splits them again, leaving each record
 * to convert itself.
 */
#include "save/data/SaveSlotData.h"

#include <algorithm>

namespace jiffy {

void SaveSlotData::CopyFrom(const SaveSlotData& other) {
    Settings.CopyFrom(other.Settings);
    Records[0].CopyFrom(other.Records[0]);
}

std::vector<uint8_t> SaveSlotData::ToBytes() const {
    std::vector<uint8_t> out(kSerializedSize, 0);
    const std::vector<uint8_t> settings = Settings.ToBytes();
    const std::vector<uint8_t> progress = Records[0].ToBytes();
    std::copy(settings.begin(), settings.end(), out.begin());
    std::copy(progress.begin(), progress.end(), out.begin() + AudioSettingsData::kBlockSize);
    return out;
}

void SaveSlotData::Read(const ByteBuffer& buffer, int32_t& offset) {
    int32_t o = offset;
    Settings.Read(buffer, o);
    // Progress is located by the settings block's fixed size, not by where the settings read
    // stopped, to match the place ToBytes copies it to.
    o = offset + AudioSettingsData::kBlockSize;
    Records[0].Read(buffer, o);
    offset += kSerializedSize;
}

}  // namespace jiffy

#pragma once
// The persisted settings: two audio volumes with their mute switches, and the display settings
// (window mode, resolution index, vertical sync); and their 7,936-byte block of the save image.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Curve.h"
#include "save/data/ByteBuffer.h"

namespace jiffy {

class AudioSettingsData {
public:
    static constexpr int kBlockSize = 0x1F00;
    static constexpr int kSerializedSize = 15;
    static constexpr int kChannels = 2;

    uint8_t ReservedA = 0;
    uint8_t ReservedB = 0;
    std::vector<int32_t> Volumes = {100, 100};
    std::vector<uint8_t> Mutes = {0, 0};

    AudioSettingsData() = default;
    AudioSettingsData(const AudioSettingsData& other) { CopyFrom(other); }
    AudioSettingsData& operator=(const AudioSettingsData& other) {
        CopyFrom(other);
        return *this;
    }

    void CopyFrom(const AudioSettingsData& other);
    std::vector<uint8_t> ToBytes() const;
    void Read(const ByteBuffer& buffer, int32_t& offset);
    static int SerializedSize() { return kSerializedSize; }

    // Channels 0 and 1; another channel is logged and reads as 0 or is ignored.
    int32_t GetVolume(int channel) const;
    void SetVolume(int channel, int32_t v);
    bool IsMuted(int channel) const;
    void SetMuted(int channel, bool muted);
    void Reset();

    // The level (0 to 1) a channel plays at: 0 when muted, else the volume curve at volume / 100.
    float Level(int channel, const eng::Curve& volumeCurve) const;
    // Pushes both channels' levels to the mixer: `setLevel(0, a)` then `setLevel(1, c)`.
    void Apply(const eng::Curve& volumeCurve,
               const std::function<void(int channel, float level)>& setLevel) const;

    int32_t WindowMode() const { return windowMode_; }
    void SetWindowMode(int32_t v) { windowMode_ = v; }
    int32_t ResolutionIndex() const { return resolutionIndex_; }
    void SetResolutionIndex(int32_t v) { resolutionIndex_ = v; }
    bool VSync() const { return vSync_; }
    void SetVSync(bool v) { vSync_ = v; }

private:
    static bool ChannelInRange(int channel);

    int32_t windowMode_ = 0;
    int32_t resolutionIndex_ = 0;
    bool vSync_ = false;
};

}  // namespace jiffy

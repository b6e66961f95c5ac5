/*
 * Keeps sound and display settings and converts them to and from a fixed block of bytes. ToBytes
 * and Read walk the same fields in the same order with a moving offset, so a change to one needs
 * the same change in the other. The channel methods share one range check, and Apply hands each
 * channel's resulting level to the caller's callback.
 */
#include "save/data/AudioSettingsData.h"

#include <algorithm>

#include "engine/scene/Log.h"
#include "save/data/BufferReadExtensions.h"
#include "save/data/BufferWriteExtensions.h"

namespace jiffy {

using R = BufferReadExtensions;
using W = BufferWriteExtensions;

void AudioSettingsData::CopyFrom(const AudioSettingsData& other) {
    if (&other == this) return;
    ReservedA = other.ReservedA;
    ReservedB = other.ReservedB;
    Volumes = other.Volumes;
    Mutes = other.Mutes;
    windowMode_ = other.windowMode_;
    resolutionIndex_ = other.resolutionIndex_;
    vSync_ = other.vSync_;
}

std::vector<uint8_t> AudioSettingsData::ToBytes() const {
    // The fields fill the first 15 bytes (2 + 2 * 4 + 2 + 3); the zero fill covers the rest of the
    // block.
    std::vector<uint8_t> out(kBlockSize, 0);
    std::span<uint8_t> s(out);
    int32_t o = 0;
    W::WriteByte(s, o, ReservedA);
    W::WriteByte(s, o, ReservedB);
    for (int c = 0; c < kChannels; ++c) W::WriteInt32(s, o, GetVolume(c));
    for (int c = 0; c < kChannels; ++c) W::WriteBool(s, o, IsMuted(c));
    // One byte each, so only values 0 to 255 come back unchanged from Read.
    W::WriteByte(s, o, static_cast<uint8_t>(windowMode_));
    W::WriteByte(s, o, static_cast<uint8_t>(resolutionIndex_));
    W::WriteBool(s, o, vSync_);
    return out;
}

void AudioSettingsData::Read(const ByteBuffer& b, int32_t& o) {
    ReservedA = R::ReadByte(b, o);
    ReservedB = R::ReadByte(b, o);
    // Both arrays come back with exactly kChannels entries. ChannelInRange relies on that, since
    // it tests against the constant and not the vector size.
    Volumes = R::ReadInt32Array(b, o, kChannels);
    Mutes = R::ReadBoolArray(b, o, kChannels);
    windowMode_ = R::ReadByte(b, o);
    resolutionIndex_ = R::ReadByte(b, o);
    vSync_ = R::ReadBool(b, o);
}

bool AudioSettingsData::ChannelInRange(int channel) {
    if (channel >= 0 && channel < kChannels) return true;
    eng::Log::Error("AudioSettingsData: channel {} is outside 0 to 1", channel);
    return false;
}

int32_t AudioSettingsData::GetVolume(int channel) const {
    return ChannelInRange(channel) ? Volumes[channel] : 0;
}

void AudioSettingsData::SetVolume(int channel, int32_t v) {
    // 130 is stored as 100 and -5 as 0; Read does no such clamping.
    if (ChannelInRange(channel)) Volumes[channel] = std::clamp(v, 0, 100);
}

bool AudioSettingsData::IsMuted(int channel) const {
    return ChannelInRange(channel) && Mutes[channel] != 0;
}

void AudioSettingsData::SetMuted(int channel, bool muted) {
    if (ChannelInRange(channel)) Mutes[channel] = muted ? 1 : 0;
}

// The window mode, resolution index and vertical sync keep their values.
void AudioSettingsData::Reset() {
    ReservedA = ReservedB = 0;
    Volumes = {100, 100};
    Mutes = {0, 0};
}

float AudioSettingsData::Level(int channel, const eng::Curve& volumeCurve) const {
    if (!ChannelInRange(channel) || IsMuted(channel)) return 0.0f;
    // A stored volume is taken as it stands; the curve sees it as a fraction of 100.
    return volumeCurve.Evaluate(static_cast<float>(Volumes[channel]) / 100.0f);
}

void AudioSettingsData::Apply(const eng::Curve& volumeCurve,
                              const std::function<void(int channel, float level)>& setLevel) const {
    // An empty setLevel throws std::bad_function_call.
    for (int c = 0; c < kChannels; ++c) setLevel(c, Level(c, volumeCurve));
}

}  // namespace jiffy

#pragma once
// Mixes every playing voice into interleaved stereo float. Voices are routed to groups (master and,
// below it, music, effects and voice) whose volumes are set in decibels; a limiter on the master
// output keeps every sample inside the ceiling, so nothing clips however many sounds stack up.
//
// The mixer is pulled: by the audio device's callback for a person, or by the world clock through
// Render for scripted play and when there is no device. All calls may come from any thread.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

using VoiceId = uint32_t;
using MixerGroupId = int;
constexpr MixerGroupId kNoGroup = -1;

enum class VoiceState : uint8_t { Stopped, Playing, Paused };

class AudioMixer {
public:
    static constexpr int kDefaultRate = 48000;
    static constexpr float kSilenceDb = -80.0f;  // at or below this a group is silent
    static constexpr float kMaxDb = 20.0f;
    static constexpr float kCeiling = 0.98f;  // the limiter's output never exceeds this

    explicit AudioMixer(int outputRate = kDefaultRate);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int OutputRate() const { return rate_; }
    // Only before anything plays (the device settles the rate when it opens).
    void SetOutputRate(int rate);

    // --- groups; "master", "music", "effects" and "voice" exist from the start
    MixerGroupId AddGroup(std::string name, MixerGroupId parent);
    MixerGroupId FindGroup(std::string_view name) const;
    MixerGroupId Master() const { return 0; }
    bool SetVolumeDb(MixerGroupId group, float db);  // false for an unknown group
    float VolumeDb(MixerGroupId group) const;        // kSilenceDb for an unknown group
    static float DbToGain(float db);

    // --- voices
    VoiceId CreateVoice();
    void DestroyVoice(VoiceId id);
    void SetClip(VoiceId id, AudioClipPtr clip);  // stops the voice
    void SetGroup(VoiceId id, MixerGroupId group);
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    // Looping wraps from the region's end to its start, sample-exactly; what lies before the start
    // plays once (an intro). Length 0 loops the whole clip.
    void SetLoopRegion(VoiceId id, int64_t startFrame, int64_t lengthFrames);
    void Play(VoiceId id);  // from the current position; a stopped voice from where it was set
    void Stop(VoiceId id);  // and back to the start
    void Pause(VoiceId id);
    VoiceState State(VoiceId id) const;
    double Position(VoiceId id) const;  // in frames of the clip
    void Seek(VoiceId id, double frame);

    // Mixes `frames` frames of interleaved stereo into `out`, advancing every playing voice.
    void Render(float* out, int frames);
    int64_t FramesRendered() const;
    int PlayingVoices() const;

private:
    struct Group {
        std::string name;
        MixerGroupId parent;
        float db = 0;
    };
    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        MixerGroupId group = 0;
        VoiceState state = VoiceState::Stopped;
        double position = 0;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        int64_t loopStart = 0, loopLength = 0;
        float gain = 0;  // as applied last; changes are ramped to avoid clicks
        bool gainSet = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    float GroupGain(MixerGroupId group) const;
    void MixVoice(Voice& v, float* out, int frames, float targetGain);
    void Limit(float* out, int frames);

    mutable std::mutex mutex_;
    int rate_;
    std::vector<Group> groups_;
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
    int64_t rendered_ = 0;
    float envelope_ = 0;
    float release_ = 0;
};

}  // namespace eng

#pragma once
// Plays one clip at a time from its object: volume, pitch, looping (with an optional loop region for
// intro-and-loop music), play, stop, pause, and the playing position in seconds or samples, which can
// also be set to seek. Routed to a mixer group by name ("effects" unless told otherwise).
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
public:
    // --- content fields (read again by Play)
    std::string clip;  // clip key, loaded through the audio system
    std::string group = "effects";
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;

    static void Fields(FieldList<AudioSource>& f);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return clip_; }
    void SetVolume(float v);
    void SetPitch(float p);
    void SetLoop(bool on);
    void SetGroup(const std::string& name);
    // In frames of the clip; length 0 loops the whole clip. Applies while `loop` is set.
    void SetLoopRegion(int64_t startFrame, int64_t lengthFrames);

    // From the start (again, when playing), from where a seek put it, or on from a pause.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const;

    double Time() const;  // seconds
    void SetTime(double seconds);
    int64_t TimeSamples() const;
    void SetTimeSamples(int64_t frame);

private:
    void Apply();
    AudioMixer* Mixer() const;

    AudioSystem* system_ = nullptr;
    VoiceId voice_ = 0;
    AudioClipPtr clip_;
    std::string loadedKey_;
    int64_t loopStart_ = 0, loopLength_ = 0;
};

}  // namespace eng

/*
 * Ties a scene component to one voice in its world's mixer. The public fields hold the wanted
 * settings; the setters pass a change on at once, while Play sends all of them through Apply,
 * which also picks up fields written directly. Calls to the mixer go through Mixer(), so without
 * an audio system they do nothing and the fields simply keep their values.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {

JIFFY_COMPONENT(AudioSource)

void AudioSource::Fields(FieldList<AudioSource>& f) {
    f("clip", &AudioSource::clip)("group", &AudioSource::group)("volume", &AudioSource::volume);
    f("pitch", &AudioSource::pitch)("loop", &AudioSource::loop)("playOnAwake", &AudioSource::playOnAwake);
}

AudioMixer* AudioSource::Mixer() const {
    // Asked anew each time: the audio system may be gone before the world that holds this source.
    if (!system_ || !voice_ || AudioSystem::Of(GetWorld()) != system_) return nullptr;
    return &system_->Mixer();
}

void AudioSource::Awake() {
    system_ = AudioSystem::Of(GetWorld());
    if (!system_) {
        Log::Warning("audio: '{}' has an audio source but its world has no audio system", Object().Name());
        return;
    }
    voice_ = system_->Mixer().CreateVoice();
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Stopping also rewinds, so a source that is enabled and played again begins at the start.
    if (AudioMixer* m = Mixer()) m->Stop(voice_);
}

void AudioSource::OnDestroy() {
    if (AudioMixer* m = Mixer()) m->DestroyVoice(voice_);
    // With the id at 0, Mixer() returns null and later calls have no effect.
    voice_ = 0;
}

void AudioSource::SetClip(AudioClipPtr c) {
    clip_ = std::move(c);
    loadedKey_ = clip;  // a clip set in code wins over the key until the key changes
    if (AudioMixer* m = Mixer()) m->SetClip(voice_, clip_);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (AudioMixer* m = Mixer()) m->SetVolume(voice_, volume);
}

void AudioSource::SetPitch(float p) {
    pitch = p;
    if (AudioMixer* m = Mixer()) m->SetPitch(voice_, pitch);
}

void AudioSource::SetLoop(bool on) {
    loop = on;
    if (AudioMixer* m = Mixer()) m->SetLoop(voice_, loop);
}

void AudioSource::SetGroup(const std::string& name) {
    group = name;
    AudioMixer* m = Mixer();
    if (!m) return;
    MixerGroupId id = m->FindGroup(group);
    // For an unknown name the voice stays in the group it had.
    if (id == kNoGroup) {
        Log::Error("audio: '{}' names the mixer group '{}', which does not exist", Object().Name(), group);
        return;
    }
    m->SetGroup(voice_, id);
}

void AudioSource::SetLoopRegion(int64_t startFrame, int64_t lengthFrames) {
    loopStart_ = startFrame;
    loopLength_ = lengthFrames;
    if (AudioMixer* m = Mixer()) m->SetLoopRegion(voice_, loopStart_, loopLength_);
}

void AudioSource::Apply() {
    AudioMixer* m = Mixer();
    if (!m) return;
    if (!clip.empty() && clip != loadedKey_) {
        // The key is noted before loading and whatever the load returns, so the same key is not
        // asked for again at each Play.
        loadedKey_ = clip;
        clip_ = system_->LoadClip(clip);  // Mixer() has vouched for system_
        // This stops and rewinds the voice, which is why Play calls Apply before it starts the
        // voice.
        m->SetClip(voice_, clip_);
    }
    m->SetVolume(voice_, volume);
    m->SetPitch(voice_, pitch);
    m->SetLoop(voice_, loop);
    m->SetLoopRegion(voice_, loopStart_, loopLength_);
    SetGroup(group);
}

void AudioSource::Play() {
    AudioMixer* m = Mixer();
    if (!m || !IsActiveAndEnabled()) return;
    // As a source does: Play on a playing source starts it again; on a paused one it goes on.
    if (m->State(voice_) == VoiceState::Playing) m->Seek(voice_, 0);
    Apply();
    m->Play(voice_);
}

void AudioSource::Stop() {
    if (AudioMixer* m = Mixer()) m->Stop(voice_);
}

void AudioSource::Pause() {
    if (AudioMixer* m = Mixer()) m->Pause(voice_);
}

void AudioSource::UnPause() {
    // The mixer's Play would also start a stopped voice, so the state is checked first.
    if (AudioMixer* m = Mixer(); m && m->State(voice_) == VoiceState::Paused) m->Play(voice_);
}

bool AudioSource::IsPlaying() const {
    AudioMixer* m = Mixer();
    return m && m->State(voice_) == VoiceState::Playing;
}

bool AudioSource::IsPaused() const {
    AudioMixer* m = Mixer();
    return m && m->State(voice_) == VoiceState::Paused;
}

double AudioSource::Time() const {
    AudioMixer* m = Mixer();
    // Seconds of the clip at its own rate, not of the output: frame 22050 of a 44100 Hz clip is
    // 0.5, whatever the pitch.
    return m && clip_ ? m->Position(voice_) / clip_->Frequency() : 0.0;
}

void AudioSource::SetTime(double seconds) {
    // Without a clip there is no rate to convert with, so the call is ignored; the mixer clamps
    // times outside the clip.
    if (AudioMixer* m = Mixer(); m && clip_) m->Seek(voice_, seconds * clip_->Frequency());
}

int64_t AudioSource::TimeSamples() const {
    AudioMixer* m = Mixer();
    // The position has a fraction when the clip is resampled; floor gives the frame being played.
    return m ? static_cast<int64_t>(std::floor(m->Position(voice_))) : 0;
}

void AudioSource::SetTimeSamples(int64_t frame) {
    if (AudioMixer* m = Mixer()) m->Seek(voice_, static_cast<double>(frame));
}

}  // namespace eng

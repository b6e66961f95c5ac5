#pragma once
// Plays every sound of the game by name: two music channels and 32 effect channels made once on the
// manager's object, the sound library loaded by key, and the volume settings as decibels of the
// engine mixer's groups. When every channel of a list is busy, the one-shot closest to its end is
// stolen; looping sounds are never stolen.
#include <memory>
#include <string_view>
#include <vector>

#include "core/audio/AudioChannel.h"
#include "core/audio/SoundLibrary.h"
#include "core/generic/SingletonBehaviour.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioMixer;
class World;
}  // namespace eng

namespace jiffy {

enum class ChannelKind : int32_t { Effects = 0, Music = 1 };

class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    static constexpr int kMusicChannels = 2;
    static constexpr int kEffectChannels = 32;
    static constexpr const char* kMusicGroup = "music";
    static constexpr const char* kEffectsGroup = "effects";
    // The exposed volume parameters: A and C follow the two volumes of the settings, B the master.
    static constexpr const char* kVolumeA = "MusicVolume";
    static constexpr const char* kVolumeB = "MasterVolume";
    static constexpr const char* kVolumeC = "EffectsVolume";
    static constexpr float kSilentDb = -80;

    AudioManager();

    void Awake() override;
    void Update() override;

    // Makes the channels and starts loading the library through the world's asset store.
    void SetupSources();
    // Uses this library from now on (what the load completes with; tests hand one in).
    void SetLibrary(std::shared_ptr<const SoundLibrary> library);
    bool Ready() const { return ready_; }
    const SoundLibrary* Library() const { return library_.get(); }

    // The entry played, or null (a name the library does not know is logged there).
    const SoundEntry* Play(ChannelKind kind, std::string_view name, float fadeSeconds);
    // True at once when a music channel already plays the track (one fading out does not count).
    bool PlayMusic(std::string_view name, float fadeSeconds);
    // Starts reading a track beside the game, so that playing it shortly after costs its frame nothing;
    // nothing for a track that plays or has been read already.
    void PrefetchMusic(std::string_view name);
    void PlaySfx(std::string_view name);
    // Plays the effect unless an effect channel already plays it.
    void PlaySfxIfNotPlaying(std::string_view name);
    bool IsMusicPlaying(std::string_view name) const;
    bool IsSfxPlaying(std::string_view name) const;

    void FadeOutMusic(float seconds);
    void FadeInMusic(float seconds);
    void StopMusic();
    void StopAllSfx();
    void StopAll();
    void StopSfx(std::string_view name);
    void StopLoopingMusic();
    void StopLoopingSfx();
    void StopChannel(AudioChannel& channel) { channel.Stop(); }
    void PauseSfx(std::string_view name);
    void PauseChannel(AudioChannel& channel) { channel.Pause(); }
    void ResumeSfx(std::string_view name);
    void ResumeChannel(AudioChannel& channel);

    std::vector<AudioChannel>* GetChannels(ChannelKind kind);
    // A free channel of the list, else a stolen one-shot; null when every channel loops.
    AudioChannel* AcquireChannel(std::vector<AudioChannel>& list);
    AudioChannel* StealChannel(std::vector<AudioChannel>& list);
    static float GetRemainingTime(const AudioChannel& channel) { return channel.RemainingTime(); }

    // Levels 0 to 1, linear in decibels from -80 dB to 0 dB. No mixer or no such parameter: 0 and false.
    float GetMixerVolume(std::string_view parameter) const;
    bool SetMixerVolume(std::string_view parameter, float level);
    float GetVolumeA() const { return GetMixerVolume(kVolumeA); }
    float GetVolumeB() const { return GetMixerVolume(kVolumeB); }
    float GetVolumeC() const { return GetMixerVolume(kVolumeC); }
    bool SetVolumeA(float level) { return SetMixerVolume(kVolumeA, level); }
    bool SetVolumeB(float level) { return SetMixerVolume(kVolumeB, level); }
    bool SetVolumeC(float level) { return SetMixerVolume(kVolumeC, level); }

private:
    eng::AudioMixer* Mixer() const;
    eng::AudioClipPtr ClipOf(int index);
    void AddChannels(std::vector<AudioChannel>& list, int count, const char* group);

    bool ready_ = false;
    eng::AsyncLoad<SoundLibrary> load_;
    std::shared_ptr<const SoundLibrary> library_;
    // By library entry, loaded on first play; held weakly, so that the audio system alone decides
    // what stays decoded once nothing plays it.
    std::vector<std::weak_ptr<const eng::AudioClip>> clips_;
    std::vector<AudioChannel> music_;
    std::vector<AudioChannel> effects_;
};

}  // namespace jiffy

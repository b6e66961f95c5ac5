/*
 * Turns requests for sounds by name into work for a fixed set of channels. Awake builds the
 * channels and starts the library load; Update polls that load, hands the result to SetLibrary and
 * from then on ticks the channels, which is what ends sounds and moves fades. Play looks the name
 * up, takes a free or stolen channel, fetches the clip and starts it. The library's entries, the
 * clip cache and the channels' entry pointers belong together, so they are replaced together.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace jiffy {

JIFFY_COMPONENT(AudioManager)

namespace {

// Ties a volume parameter's public name to the mixer group it controls.
struct Parameter {
    std::string_view name;
    const char* group;
};
constexpr Parameter kParameters[] = {
    {AudioManager::kVolumeA, AudioManager::kMusicGroup},
    {AudioManager::kVolumeB, "master"},
    {AudioManager::kVolumeC, AudioManager::kEffectsGroup},
};

// Matches the exact name; null for an unknown one, which both volume methods turn into their
// failure result.
const char* GroupOf(std::string_view parameter) {
    for (const Parameter& p : kParameters) {
        if (p.name == parameter) return p.group;
    }
    return nullptr;
}

}  // namespace

AudioManager::AudioManager() = default;

void AudioManager::Awake() {
    SetupSources();
}

// Each channel keeps the address of its source, so the components must outlive the list.
void AudioManager::AddChannels(std::vector<AudioChannel>& list, int count, const char* group) {
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto& source = Object().AddComponent<eng::AudioSource>();
        source.SetGroup(group);
        list.emplace_back(&source);
    }
}

// Can be called again: lists already filled and a library or load already present are left alone.
void AudioManager::SetupSources() {
    if (music_.empty()) AddChannels(music_, kMusicChannels, kMusicGroup);
    if (effects_.empty()) AddChannels(effects_, kEffectChannels, kEffectsGroup);
    if (library_ || load_.Valid()) return;
    if (eng::AssetStore* store = GetWorld().Service<eng::AssetStore>()) {
        SoundLibrary::RegisterLoader(*store);
        load_ = store->LoadAsync<SoundLibrary>(SoundLibrary::kContentKey);
    }
}

void AudioManager::SetLibrary(std::shared_ptr<const SoundLibrary> library) {
    // Channels point into the library's entries: the old sounds end with it.
    StopAll();
    // Stop leaves a channel's entry pointer set, and StopLoopingMusic reads it even on idle
    // channels. Rebuilding each channel around its source clears that pointer before the old
    // library can go, along with the pause marks StopAll keeps.
    for (auto* list : {&music_, &effects_}) {
        for (AudioChannel& c : *list) c = AudioChannel(c.Source());
    }
    library_ = std::move(library);
    // One slot per entry, at the same position as in Entries(); ClipOf and PrefetchMusic index
    // both with one number.
    clips_.assign(library_ ? library_->Entries().size() : 0, {});
    ready_ = library_ != nullptr;
    // The short sounds are decoded beside the game from now on, so that none of them costs the
    // frame it is first played in (music streams by itself).
    if (eng::AudioSystem* system = library_ ? eng::AudioSystem::Of(GetWorld()) : nullptr) {
        std::vector<std::string> keys;
        for (const SoundEntry& e : library_->Entries())
            if (!e.clip && !e.loop && !e.clipKey.empty()) keys.push_back(e.clipKey);
        system->Prefetch(keys);
    }
}

void AudioManager::Update() {
    // A library handed in before the load ends sets ready_, so the load's result is not taken. A
    // failed load becomes an empty library: the manager still gets ready, and later plays fail as
    // unknown names.
    if (!ready_) {
        if (!load_.IsDone()) return;  // no channel is ticked before the library exists
        SetLibrary(load_.Succeeded() ? load_.Result() : std::make_shared<const SoundLibrary>());
    }
    // Scaled time: fades stand still while the time scale is 0.
    float dt = GetWorld().GetTime().deltaTime;
    // Ticks run even when dt is 0, so a one-shot that has ended still frees its channel while
    // fades stand still.
    for (AudioChannel& c : music_) c.Tick(dt);
    for (AudioChannel& c : effects_) c.Tick(dt);
}

// Needs a library and a valid index. The weak slot finds the clip again while something still
// holds it; otherwise the audio system is asked. A null result leaves the slot empty, so the next
// play asks again.
eng::AudioClipPtr AudioManager::ClipOf(int index) {
    const SoundEntry& e = library_->Entries()[static_cast<size_t>(index)];
    if (e.clip) return e.clip;
    std::weak_ptr<const eng::AudioClip>& held = clips_[static_cast<size_t>(index)];
    eng::AudioClipPtr clip = held.lock();
    if (!clip) {
        if (eng::AudioSystem* system = eng::AudioSystem::Of(GetWorld())) clip = system->LoadClip(e.clipKey);
        held = clip;
    }
    return clip;
}

const SoundEntry* AudioManager::Play(ChannelKind kind, std::string_view name, float fadeSeconds) {
    if (!library_) {
        eng::Log::Error("AudioManager: '{}' asked for before the sound library has loaded", name);
        return nullptr;
    }
    int index = library_->IndexOf(name);
    if (index < 0) return nullptr;
    const SoundEntry& entry = library_->Entries()[static_cast<size_t>(index)];
    std::vector<AudioChannel>* list = GetChannels(kind);
    if (!list) return &entry;
    // The channel comes before the clip, so a refused request loads nothing.
    AudioChannel* channel = AcquireChannel(*list);
    if (!channel) return nullptr;  // every channel holds a looping sound
    channel->Play(entry, ClipOf(index), fadeSeconds);
    return &entry;
}

void AudioManager::PrefetchMusic(std::string_view name) {
    // Contains comes before IndexOf because IndexOf logs an error for an unknown name.
    if (!library_ || !library_->Contains(name) || IsMusicPlaying(name)) return;
    const auto index = static_cast<size_t>(library_->IndexOf(name));
    const SoundEntry& e = library_->Entries()[index];
    if (e.clip || e.clipKey.empty() || !clips_[index].expired()) return;
    if (eng::AudioSystem* system = eng::AudioSystem::Of(GetWorld())) system->Prefetch({e.clipKey});
}

// Starting a track does not end the others; fade or stop those first. A looping track holds its
// channel until its fade-out is over: with one loop fading out and another playing, a third track
// gets false.
bool AudioManager::PlayMusic(std::string_view name, float fadeSeconds) {
    if (IsMusicPlaying(name)) return true;
    return Play(ChannelKind::Music, name, fadeSeconds) != nullptr;
}

void AudioManager::PlaySfx(std::string_view name) {
    Play(ChannelKind::Effects, name, 0);  // effects never fade in
}

void AudioManager::PlaySfxIfNotPlaying(std::string_view name) {
    if (!IsSfxPlaying(name)) PlaySfx(name);
}

bool AudioManager::IsMusicPlaying(std::string_view name) const {
    return std::any_of(music_.begin(), music_.end(),
                       [&](const AudioChannel& c) { return c.IsPlaying(name); });
}

bool AudioManager::IsSfxPlaying(std::string_view name) const {
    return std::any_of(effects_.begin(), effects_.end(),
                       [&](const AudioChannel& c) { return c.IsPlaying(name); });
}

// Each call starts from full level: with 2 seconds and ticks of 0.5, the fade goes 0.75, 0.5,
// 0.25, 0, and at 0 the channel stops and is free. A time of 0 is no fade and leaves the track
// playing; StopMusic is the way to end it at once.
void AudioManager::FadeOutMusic(float seconds) {
    for (AudioChannel& c : music_) {
        if (c.Busy()) c.FadeOut(seconds);
    }
}

void AudioManager::FadeInMusic(float seconds) {
    for (AudioChannel& c : music_) {
        if (c.Busy()) c.FadeIn(seconds);
    }
}

void AudioManager::StopMusic() {
    for (AudioChannel& c : music_) c.Stop(true);  // a stop of the whole list keeps the pause marks
}

void AudioManager::StopAllSfx() {
    for (AudioChannel& c : effects_) c.Stop(true);
}

void AudioManager::StopAll() {
    StopMusic();
    StopAllSfx();
}

// The same effect may sound on several channels; all of them stop. Busy is tested because an idle
// channel still names its last entry.
void AudioManager::StopSfx(std::string_view name) {
    for (AudioChannel& c : effects_) {
        if (c.Busy() && c.Entry() && c.Entry()->name == name) c.Stop();
    }
}

// Without a Busy test, idle channels whose last sound looped are stopped too, which also clears a
// pause mark StopMusic left on them.
void AudioManager::StopLoopingMusic() {
    for (AudioChannel& c : music_) {
        if (c.Entry() && c.Entry()->loop) c.Stop();
    }
}

void AudioManager::StopLoopingSfx() {
    for (AudioChannel& c : effects_) {
        if (c.Entry() && c.Entry()->loop) c.Stop();
    }
}

// A paused effect stays busy, since Tick does not take its silence for an end. It holds its
// channel until resumed, stopped or, if a one-shot, stolen.
void AudioManager::PauseSfx(std::string_view name) {
    for (AudioChannel& c : effects_) {
        if (c.Busy() && c.Entry() && c.Entry()->name == name) c.Pause();
    }
}

void AudioManager::ResumeSfx(std::string_view name) {
    for (AudioChannel& c : effects_) {
        if (c.Busy() && c.Entry() && c.Entry()->name == name) c.Resume();
    }
}

void AudioManager::ResumeChannel(AudioChannel& channel) {
    if (channel.Busy()) channel.Resume();
}

std::vector<AudioChannel>* AudioManager::GetChannels(ChannelKind kind) {
    switch (kind) {
        case ChannelKind::Effects:
            return &effects_;
        case ChannelKind::Music:
            return &music_;
    }
    return nullptr;
}

AudioChannel* AudioManager::AcquireChannel(std::vector<AudioChannel>& list) {
    for (AudioChannel& c : list) {
        if (!c.Busy()) return &c;
    }
    return StealChannel(list);
}

// With 1.5, 0.4 and 0.4 seconds left, the second channel is taken. A busy one-shot without a clip
// counts as 0 left and so goes early. The victim is stopped here, before the caller has started
// anything in its place.
AudioChannel* AudioManager::StealChannel(std::vector<AudioChannel>& list) {
    AudioChannel* best = nullptr;
    float bestLeft = 0;
    for (AudioChannel& c : list) {
        if (!c.Busy() || (c.Entry() && c.Entry()->loop)) continue;
        float left = c.RemainingTime();
        if (!best || left < bestLeft) {  // on a tie the earlier channel stays
            best = &c;
            bestLeft = left;
        }
    }
    if (best) best->Stop();
    return best;
}

eng::AudioMixer* AudioManager::Mixer() const {
    eng::AudioSystem* system = eng::AudioSystem::Of(GetWorld());
    return system ? &system->Mixer() : nullptr;
}

bool AudioManager::SetMixerVolume(std::string_view parameter, float level) {
    eng::AudioMixer* mixer = Mixer();
    const char* group = GroupOf(parameter);
    if (!mixer || !group) return false;
    level = std::clamp(level, 0.0f, 1.0f);
    // Maps 0..1 onto -80..0 dB: 0.75 gives 0.75 * 80 - 80 = -20 dB. Equal steps of level are equal
    // steps in decibels, so 0.5 is -40 dB, not half the amplitude.
    return mixer->SetVolumeDb(mixer->FindGroup(group), level * -kSilentDb + kSilentDb);
}

float AudioManager::GetMixerVolume(std::string_view parameter) const {
    eng::AudioMixer* mixer = Mixer();
    const char* group = GroupOf(parameter);
    if (!mixer || !group) return 0;
    eng::MixerGroupId id = mixer->FindGroup(group);
    if (id == eng::kNoGroup) return 0;
    // The inverse of SetMixerVolume: -20 dB gives 60 / 80 = 0.75. The clamp covers a group set
    // outside that range, such as +6 dB, which would give 1.075.
    return std::clamp((mixer->VolumeDb(id) - kSilentDb) / -kSilentDb, 0.0f, 1.0f);
}

}  // namespace jiffy

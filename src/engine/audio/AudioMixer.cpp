/*
 * Sums the playing voices into stereo float and keeps the result under a ceiling. Render works out
 * one gain for each group, lets MixVoice resample and add each playing voice, then runs Limit over
 * the sum. The control methods and Render take the same mutex, so a change lands between two
 * Render calls, not inside one. Voices are known outside by id, because their places in the vector
 * shift as others come and go.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace eng {

namespace {

constexpr int kGainRampFrames = 256;  // about 5 ms: long enough to hide a step, short enough to follow
constexpr float kLimiterReleaseSeconds = 0.05f;
constexpr float kSampleScale = 1.0f / 32768.0f;

}  // namespace

// A group's id is its index, so this order is fixed: 0 is what Master() returns and the fallback
// parent in AddGroup, and 2 is where CreateVoice puts new voices.
AudioMixer::AudioMixer(int outputRate) {
    groups_.push_back({"master", kNoGroup, 0});
    groups_.push_back({"music", 0, 0});
    groups_.push_back({"effects", 0, 0});
    groups_.push_back({"voice", 0, 0});
    SetOutputRate(outputRate);
}

void AudioMixer::SetOutputRate(int rate) {
    std::lock_guard lock(mutex_);
    rate_ = std::max(1, rate);
    // The factor by which the limiter's envelope shrinks each frame. At 48000 Hz it is
    // exp(-1/2400), about 0.99958, so after 2400 frames (0.05 s) the envelope is down to about
    // 37%.
    release_ = std::exp(-1.0f / (kLimiterReleaseSeconds * static_cast<float>(rate_)));
}

MixerGroupId AudioMixer::AddGroup(std::string name, MixerGroupId parent) {
    std::lock_guard lock(mutex_);
    // A parent must already exist, so its index is lower than the new group's; Render relies on
    // that. An unknown parent, kNoGroup included, becomes the master, which leaves the master as
    // the only root.
    if (parent < 0 || parent >= static_cast<int>(groups_.size())) parent = 0;
    groups_.push_back({std::move(name), parent, 0});
    return static_cast<MixerGroupId>(groups_.size() - 1);
}

MixerGroupId AudioMixer::FindGroup(std::string_view name) const {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].name == name) return static_cast<MixerGroupId>(i);
    }
    return kNoGroup;
}

bool AudioMixer::SetVolumeDb(MixerGroupId group, float db) {
    std::lock_guard lock(mutex_);
    // NaN is turned away here because clamp would let it through; infinities are clamped like
    // other values.
    if (group < 0 || group >= static_cast<int>(groups_.size()) || std::isnan(db)) return false;
    groups_[group].db = std::clamp(db, kSilenceDb, kMaxDb);
    return true;
}

float AudioMixer::VolumeDb(MixerGroupId group) const {
    std::lock_guard lock(mutex_);
    if (group < 0 || group >= static_cast<int>(groups_.size())) return kSilenceDb;
    return groups_[group].db;
}

float AudioMixer::DbToGain(float db) {
    // 20 dB gives 10, 0 dB gives 1 and -6 dB about 0.5. At the floor the result is exactly 0, not
    // the 0.0001 the formula would give.
    return db <= kSilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

// Call with the mutex held, and drop the pointer before releasing it: adding or erasing a voice
// moves the others.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (auto& v : voices_) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    return const_cast<AudioMixer*>(this)->Find(id);
}

VoiceId AudioMixer::CreateVoice() {
    std::lock_guard lock(mutex_);
    Voice v;
    // Ids count up from 1, so AudioSource can use 0 for having no voice.
    v.id = nextVoice_++;
    v.group = 2;  // effects
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// The clip a voice lets go of may be the last hold on a long one, whose decoding thread is joined
// and whose megabytes are freed as it goes: that happens after the lock, so that the device's thread
// never waits for it.
void AudioMixer::DestroyVoice(VoiceId id) {
    // Declared before the lock so that it is destroyed after it: locals go in reverse order.
    AudioClipPtr released;
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) released = std::move(v->clip);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::SetClip(VoiceId id, AudioClipPtr clip) {
    AudioClipPtr released;
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        released = std::exchange(v->clip, std::move(clip));
        v->state = VoiceState::Stopped;
        v->position = 0;
    }
}

void AudioMixer::SetGroup(VoiceId id, MixerGroupId group) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id); v && group >= 0 && group < static_cast<int>(groups_.size())) v->group = group;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    // A negative volume becomes 0. So does NaN, thanks to the argument order: std::max returns its
    // first argument when the comparison is false.
    if (Voice* v = Find(id)) v->volume = std::max(0.0f, volume);
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    // Pitch 0 is allowed: the voice stays Playing but its position stands still.
    if (Voice* v = Find(id)) v->pitch = std::max(0.0f, pitch);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) v->loop = loop;
}

void AudioMixer::SetLoopRegion(VoiceId id, int64_t startFrame, int64_t lengthFrames) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        // Only negatives are caught here; MixVoice fits the region to the clip, which may be set
        // or changed later.
        v->loopStart = std::max<int64_t>(0, startFrame);
        v->loopLength = std::max<int64_t>(0, lengthFrames);
    }
}

void AudioMixer::Play(VoiceId id) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v || !v->clip) return;
    if (v->state != VoiceState::Playing) v->gainSet = false;  // starts at its level, without a ramp
    v->state = VoiceState::Playing;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->state = VoiceState::Stopped;
        v->position = 0;
    }
}

void AudioMixer::Pause(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

VoiceState AudioMixer::State(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? v->state : VoiceState::Stopped;
}

double AudioMixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? v->position : 0;
}

void AudioMixer::Seek(VoiceId id, double frame) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v) return;
    double end = v->clip ? static_cast<double>(v->clip->Frames()) : 0;
    // The last frame is the furthest target: in a clip of 100 frames, 500 becomes 99. NaN, or a
    // voice without a clip, gives 0.
    v->position = std::clamp(std::isnan(frame) ? 0.0 : frame, 0.0, std::max(0.0, end - 1));
}

int64_t AudioMixer::FramesRendered() const {
    std::lock_guard lock(mutex_);
    return rendered_;
}

int AudioMixer::PlayingVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.state == VoiceState::Playing; }));
}

void AudioMixer::Render(float* out, int frames) {
    // MixVoice adds to what is there, so the buffer has to start at zero.
    std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(std::max(0, frames)));
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    // Groups are added after their parents, so one pass in order settles every chain.
    float gains[64];
    std::vector<float> many;
    float* groupGain = gains;
    if (groups_.size() > std::size(gains)) {
        many.resize(groups_.size());
        groupGain = many.data();
    }
    for (size_t i = 0; i < groups_.size(); ++i) {
        float g = DbToGain(groups_[i].db);
        // Volumes multiply down the chain: effects at -6 dB under a master at -6 dB come out at
        // about 0.25, and a silent parent silences all below it.
        groupGain[i] = groups_[i].parent == kNoGroup ? g : g * groupGain[groups_[i].parent];
    }
    for (auto& v : voices_) {
        if (v.state != VoiceState::Playing || !v.clip) continue;
        // A voice whose gain is 0 is mixed all the same, so its position keeps moving and it ends
        // or loops on time.
        MixVoice(v, out, frames, v.volume * groupGain[v.group]);
    }
    Limit(out, frames);
    rendered_ += frames;
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames, float targetGain) {
    const AudioClip& clip = *v.clip;
    const int64_t n = clip.Frames();
    if (n == 0) {
        v.state = VoiceState::Stopped;
        return;
    }
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output advances
    // 0.91875.
    const double step = static_cast<double>(v.pitch) * clip.Frequency() / rate_;
    int64_t loopStart = 0, loopEnd = n;
    if (v.loop && v.loopLength > 0) {
        // Keeping the start on a real frame makes the span at least 1, so the fmod below never
        // divides by zero. With 1000 frames, a start of 900 and a length of 500, the loop is 900
        // to 1000.
        loopStart = std::min(v.loopStart, n - 1);
        loopEnd = std::min(n, loopStart + v.loopLength);
    }
    const double loopSpan = static_cast<double>(loopEnd - loopStart);
    // The position can lie past the loop when looping was just switched on or the region changed,
    // and even past the clip's last frame, where At must not read. For a loop from 200 to 600,
    // position 900 becomes 200 + (700 mod 400) = 500.
    if (v.loop && v.position >= loopEnd) v.position = loopStart + std::fmod(v.position - loopStart, loopSpan);
    // A clip still decoding: the frames this call reads (and their neighbours) must be there.
    clip.WaitForFrames(static_cast<int64_t>(v.position + step * frames) + 2);

    if (!v.gainSet) {
        v.gain = targetGain;
        v.gainSet = true;
    }
    // The step is worked out anew in each call from the gap still left. A call of 256 frames or
    // more finishes the change; one of 128 closes half the gap, and the next half of the rest.
    const float gainStep = (targetGain - v.gain) / kGainRampFrames;
    for (int i = 0; i < frames; ++i) {
        // Tested before reading, so a voice that reaches its end on a call's last frame still
        // counts as Playing until the next Render.
        if (!v.loop && v.position >= static_cast<double>(n)) {
            v.state = VoiceState::Stopped;
            v.position = 0;
            break;
        }
        const auto index = static_cast<int64_t>(v.position);
        const float frac = static_cast<float>(v.position - static_cast<double>(index));
        int64_t next = index + 1;
        // Across the loop seam the next sample is the loop's first: no gap, no click.
        if (v.loop && next >= loopEnd) next = loopStart;
        for (int c = 0; c < 2; ++c) {
            float a = clip.At(index, c) * kSampleScale;
            // Linear interpolation: position 10.25 takes three quarters of frame 10 and a quarter
            // of frame 11. After the last frame of a clip that does not loop, the neighbour is
            // silence.
            float b = next < n ? clip.At(next, c) * kSampleScale : 0.0f;
            out[2 * i + c] += (a + (b - a) * frac) * v.gain;
        }
        if (v.gain != targetGain) {
            v.gain += gainStep;
            if ((gainStep > 0 && v.gain > targetGain) || (gainStep < 0 && v.gain < targetGain))
                v.gain = targetGain;
        }
        v.position += step;
        if (v.loop && v.position >= static_cast<double>(loopEnd)) {
            // fmod keeps the overshoot, so the loop stays in time: with a loop from 200 to 600,
            // 600.5 becomes 200.5. It also copes with a step longer than the loop.
            v.position = loopStart + std::fmod(v.position - static_cast<double>(loopStart), loopSpan);
        }
    }
}

void AudioMixer::Limit(float* out, int frames) {
    // Instant attack, smooth release: the envelope never falls below the current peak, so the output
    // never passes the ceiling; below the ceiling the signal goes through untouched.
    for (int i = 0; i < frames; ++i) {
        float peak = std::max(std::abs(out[2 * i]), std::abs(out[2 * i + 1]));
        // The envelope carries over from one call to the next, so a release runs on smoothly
        // across buffers.
        envelope_ = std::max(peak, envelope_ * release_);
        if (envelope_ > kCeiling) {
            // A peak of 1.96 gives a gain of 0.5 and comes out at 0.98. Quieter frames after it
            // are turned down too until the envelope sinks below the ceiling, about 35 ms later.
            // Both channels share the gain, which keeps the stereo balance.
            float g = kCeiling / envelope_;
            out[2 * i] *= g;
            out[2 * i + 1] *= g;
        }
    }
}

}  // namespace eng

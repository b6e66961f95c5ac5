/*
 * Renders small synthetic clips through a mixer called directly, with no device, and compares the
 * output with worked-out values. Each test makes its own mixer and voice, sets a clip, calls Play
 * and then pulls blocks with Render. Rendering advances the voice, so every expectation depends on
 * the Render calls before it. Output is interleaved stereo floats in which a sample of 32768 would
 * be 1.0. Ramp and RampIndices turn output back into clip frame numbers, showing exactly which
 * frame sounded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

constexpr int kRate = 48000;
constexpr int16_t kUnit = 100;  // sample i of a ramp clip is i x kUnit

// Keep frames at 328 or fewer: sample 328 would be 32800, which does not fit in int16_t.
eng::AudioClipPtr Ramp(int frames, int rate = kRate) {
    std::vector<int16_t> s(frames);
    for (int i = 0; i < frames; ++i) s[i] = static_cast<int16_t>(i * kUnit);
    return eng::AudioClip::FromSamples(std::move(s), 1, rate);
}

// Which ramp sample each output frame holds (left channel).
std::vector<int> RampIndices(eng::AudioMixer& mixer, int frames) {
    std::vector<float> out(2 * frames);
    mixer.Render(out.data(), frames);
    std::vector<int> idx(frames);
    // Undoes the scaling: frame 30 holds 3000, is rendered as about 0.0916 and comes back as 30.
    // This needs a gain of 1 and equal clip and mixer rates. Silence also reads as 0, just like
    // frame 0.
    for (int i = 0; i < frames; ++i) idx[i] = static_cast<int>(std::lround(out[2 * i] * 32768.0f / kUnit));
    return idx;
}

TEST(AudioMixer, LoopRegionIsSampleExactWithIntroPlayedOnce) {
    struct Case {
        const char* what;
        int64_t start, length;
        std::vector<int> expected;  // ramp indices of 150 output frames
    };
    std::vector<Case> cases;
    {
        // Frames 0 to 69 sound once, then 20 to 69 repeat: output frame 70 is clip frame 20, and
        // output frame 149 is 20 + 79 % 50 = 49.
        Case region{"region 20..69 after an intro", 20, 50, {}};
        for (int i = 0; i < 70; ++i) region.expected.push_back(i);
        while (region.expected.size() < 150)
            region.expected.push_back(20 + (region.expected.size() - 70) % 50);
        cases.push_back(region);
        // A region of start 0 and length 0 means the full clip, so output frame 100 is clip frame
        // 0 again.
        Case whole{"whole clip", 0, 0, {}};
        for (int i = 0; i < 150; ++i) whole.expected.push_back(i % 100);
        cases.push_back(whole);
    }
    for (const auto& c : cases) {
        eng::AudioMixer mixer(kRate);
        auto v = mixer.CreateVoice();
        mixer.SetClip(v, Ramp(100));
        mixer.SetLoop(v, true);
        mixer.SetLoopRegion(v, c.start, c.length);
        mixer.Play(v);
        // Rendered in uneven blocks: the seam must not depend on where a block ends.
        std::vector<int> got;
        // The blocks add up to 150 frames and end at 7, 71, 72 and 150, so the seam at 70 falls
        // one frame before a block's end.
        for (int block : {7, 64, 1, 78}) {
            auto part = RampIndices(mixer, block);
            got.insert(got.end(), part.begin(), part.end());
        }
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(mixer.State(v), eng::VoiceState::Playing);
    }
}

TEST(AudioMixer, ResampledLoopOfWholePeriodsHasNoClickAtTheSeam) {
    // 441 Hz at 44.1 kHz: one period is 100 frames. The loop holds 9 periods starting on a crest, and
    // silence follows it in the clip, so a seam that read past the loop's end would show as a drop.
    constexpr int kClipRate = 44100;
    // The loop covers frames 25 to 924. Frame 925, just past it, is silent, while frame 25, which
    // has to follow 924, is at the crest of 20000.
    std::vector<int16_t> s(1000, 0);
    for (int i = 0; i < 925; ++i)
        s[i] = static_cast<int16_t>(std::lround(20000 * std::sin(2 * std::numbers::pi * i / 100)));
    eng::AudioMixer mixer(kRate);
    auto v = mixer.CreateVoice();
    mixer.SetClip(v, eng::AudioClip::FromSamples(s, 1, kClipRate));
    mixer.SetLoop(v, true);
    mixer.SetLoopRegion(v, 25, 900);
    mixer.Play(v);
    std::vector<float> out(2 * 5000);
    // 5000 output frames cover about 4593 clip frames, which crosses the seam five times: at 925
    // and then every 900.
    mixer.Render(out.data(), 5000);  // several seams, at fractional positions
    float maxStep = 0;
    for (int i = 1; i < 5000; ++i) maxStep = std::max(maxStep, std::abs(out[2 * i] - out[2 * i - 2]));
    // The steepest slope of the tone itself, per output frame.
    float slope = 20000.0f / 32768.0f * 2 * std::numbers::pi_v<float> / 100 * kClipRate / kRate;
    // The slope is about 0.035 per output frame, with 2% of slack for rounding. Falling from the
    // crest, about 0.61, towards silence would take far larger steps.
    EXPECT_LT(maxStep, slope * 1.02f);
}

TEST(AudioMixer, OneShotEndsAndReturnsToTheStart) {
    eng::AudioMixer mixer(kRate);
    auto v = mixer.CreateVoice();
    mixer.SetClip(v, Ramp(10));
    mixer.Play(v);
    auto idx = RampIndices(mixer, 16);
    // The first 0 is clip frame 0; the six after 9 are silence.
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mixer.State(v), eng::VoiceState::Stopped);
    EXPECT_EQ(mixer.Position(v), 0);
}

TEST(AudioMixer, SeekPauseAndStop) {
    eng::AudioMixer mixer(kRate);
    auto v = mixer.CreateVoice();
    mixer.SetClip(v, Ramp(100));
    // Seeking a stopped voice sets where the next Play begins.
    mixer.Seek(v, 30);
    mixer.Play(v);
    EXPECT_EQ(RampIndices(mixer, 3), (std::vector<int>{30, 31, 32}));
    mixer.Seek(v, 80);  // while playing
    EXPECT_EQ(RampIndices(mixer, 2), (std::vector<int>{80, 81}));
    mixer.Pause(v);
    EXPECT_EQ(RampIndices(mixer, 2), (std::vector<int>{0, 0}));
    // Frames 80 and 81 have sounded, so 82 is next; the two silent frames rendered during the
    // pause did not move it.
    EXPECT_EQ(mixer.Position(v), 82);
    mixer.Play(v);
    EXPECT_EQ(RampIndices(mixer, 1), (std::vector<int>{82}));
    mixer.Stop(v);
    EXPECT_EQ(mixer.Position(v), 0);
    mixer.Seek(v, 1e9);  // past the end: the last frame
    EXPECT_EQ(mixer.Position(v), 99);
}

TEST(AudioMixer, GroupVolumesInDecibelsMultiplyDownTheChain) {
    eng::AudioMixer mixer(kRate);
    auto music = mixer.FindGroup("music");
    ASSERT_NE(music, eng::kNoGroup);
    ASSERT_NE(mixer.FindGroup("effects"), eng::kNoGroup);
    ASSERT_NE(mixer.FindGroup("voice"), eng::kNoGroup);
    EXPECT_EQ(mixer.FindGroup("nope"), eng::kNoGroup);
    EXPECT_FALSE(mixer.SetVolumeDb(eng::kNoGroup, 0));

    auto v = mixer.CreateVoice();
    mixer.SetClip(v, eng::AudioClip::FromSamples(std::vector<int16_t>(1000, 16384), 1, kRate));
    mixer.SetGroup(v, music);
    // The six level() calls below render 3600 frames, more than the clip's 1000, so without the
    // loop the voice would end partway.
    mixer.SetLoop(v, true);
    mixer.Play(v);
    auto level = [&] {
        std::vector<float> out(2 * 600);
        mixer.Render(out.data(), 600);
        return out[2 * 599];  // after any ramp has settled
    };
    // About -6.02 dB, which halves the amplitude. The clip's 16384 is 0.5, so halving in both the
    // group and the master leaves 0.125.
    const float half = 20 * std::log10(0.5f);
    struct Step {
        float musicDb, masterDb, expected;
    };
    // The last step raises the level above unity: 3 dB turns 0.5 into about 0.706.
    for (Step s : {Step{0, 0, 0.5f}, Step{half, 0, 0.25f}, Step{half, half, 0.125f}, Step{-80, 0, 0.0f},
                   Step{0, -120, 0.0f}, Step{3, 0, 0.5f * std::pow(10.0f, 3 / 20.0f)}}) {
        mixer.SetVolumeDb(music, s.musicDb);
        mixer.SetVolumeDb(mixer.Master(), s.masterDb);
        EXPECT_NEAR(level(), s.expected, 1e-4f) << s.musicDb << " " << s.masterDb;
    }
    mixer.SetVolumeDb(mixer.Master(), -120);
    EXPECT_EQ(mixer.VolumeDb(mixer.Master()), eng::AudioMixer::kSilenceDb);  // clamped at silence
}

TEST(AudioMixer, VolumeChangesRampAndLoudMixesNeverClip) {
    eng::AudioMixer mixer(kRate);
    auto clip = eng::AudioClip::FromSamples(std::vector<int16_t>(4000, 32767), 1, kRate);
    std::vector<eng::VoiceId> voices;
    // Eight voices near full scale would add up to almost 8.0. The clip is twice as long as the
    // render, so they all sound to its end.
    for (int i = 0; i < 8; ++i) {
        voices.push_back(mixer.CreateVoice());
        mixer.SetClip(voices.back(), clip);
        mixer.Play(voices.back());
    }
    std::vector<float> out(2 * 2000);
    mixer.Render(out.data(), 2000);
    for (float x : out) ASSERT_LE(std::abs(x), eng::AudioMixer::kCeiling + 1e-6f);

    // A lone voice whose volume drops: no step larger than the ramp's.
    eng::AudioMixer quiet(kRate);
    auto v = quiet.CreateVoice();
    quiet.SetClip(v, eng::AudioClip::FromSamples(std::vector<int16_t>(4000, 16384), 1, kRate));
    quiet.Play(v);
    // Lets the voice sound at full volume first, so that the change to 0 has a level to ramp down
    // from.
    quiet.Render(out.data(), 10);
    quiet.SetVolume(v, 0);
    quiet.Render(out.data(), 1000);
    EXPECT_GT(out[0], 0.49f);
    // Limits each fall to 0.0025, so going from 0.5 to silence must spread over roughly 200 frames
    // or more. The check after the loop makes sure the ramp does finish.
    for (int i = 1; i < 1000; ++i) ASSERT_LT(out[2 * i - 2] - out[2 * i], 0.5f / 200);
    EXPECT_EQ(out[2 * 999], 0.0f);
}

}  // namespace

/*
 * Decodes Ogg Vorbis from files and from memory, then checks the clip's format, samples and error
 * text. LoadOggFile takes a path, while DecodeOgg takes bytes and a name to use in messages; on
 * failure both give an empty clip and fill in the error. The long file goes through both routes,
 * and the results must match sample for sample.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace {

const std::string kData = JIFFY_TEST_DATA;

TEST(AudioClip, DecodesOggVorbisToItsExactLengthAndTone) {
    std::string error;
    auto clip = eng::AudioClip::LoadOggFile(kData + "/tone.ogg", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Frames(), 11025);  // the stream's end position trims the last packet
    EXPECT_NEAR(clip->Length(), 0.5, 1e-9);
    // A 1 kHz tone crosses zero upwards about 500 times in half a second.
    int rising = 0;
    int peak = 0;
    for (int64_t i = 1; i < clip->Frames(); ++i) {
        if (clip->At(i - 1, 0) < 0 && clip->At(i, 0) >= 0) ++rising;
        peak = std::max(peak, std::abs(static_cast<int>(clip->At(i, 0))));
    }
    // Each period has one upward crossing, so 1000 Hz x 0.5 s gives 500; the slack of 2 allows for
    // cut periods at the ends.
    EXPECT_NEAR(rising, 500, 2);
    EXPECT_GT(peak, 3000);
    EXPECT_EQ(clip->At(100, 0), clip->At(100, 1));  // mono answers alike for both channels
}

TEST(AudioClip, ALongFileDecodedBesideTheGamePlaysTheSameSamplesAsOneDecodedWhole) {
    std::string error;
    auto streamed = eng::AudioClip::LoadOggFile(kData + "/long_tone.ogg", error);
    ASSERT_TRUE(streamed) << error;
    std::ifstream in(kData + "/long_tone.ogg", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto whole = eng::AudioClip::DecodeOgg(bytes.data(), bytes.size(), "long_tone.ogg", error);
    ASSERT_TRUE(whole) << error;
    // Its length is known at once; a mixer started at once plays what the whole decode holds.
    EXPECT_EQ(streamed->Frames(), whole->Frames());
    // Both clips get a fresh mixer and the same 500-frame blocks, 5 seconds in all at 8000 Hz, so
    // the floats can be compared exactly.
    auto mixed = [](eng::AudioClipPtr clip) {
        eng::AudioMixer mixer(8000);
        auto v = mixer.CreateVoice();
        mixer.SetClip(v, std::move(clip));
        mixer.Play(v);
        std::vector<float> out(2 * 40000);
        for (int at = 0; at < 40000; at += 500) mixer.Render(out.data() + 2 * at, 500);
        return out;
    };
    EXPECT_EQ(mixed(streamed), mixed(whole));
    EXPECT_EQ(streamed->Samples(), whole->Samples());
}

TEST(AudioClip, BadInputGivesAnErrorNamingTheFile) {
    std::string error;
    EXPECT_FALSE(eng::AudioClip::LoadOggFile(kData + "/missing.ogg", error));
    EXPECT_NE(error.find("missing.ogg"), std::string::npos);
    // Begins with the genuine Ogg page marker, so the decoder has to look further than the first
    // four bytes to refuse it.
    const char junk[] = "OggS but not really a vorbis stream at all";
    // Cleared so that the previous message cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(eng::AudioClip::DecodeOgg(junk, sizeof junk, "junk.ogg", error));
    EXPECT_NE(error.find("junk.ogg"), std::string::npos);
    error.clear();
    EXPECT_FALSE(eng::AudioClip::DecodeOgg(junk, 0, "empty.ogg", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"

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
    EXPECT_NEAR(rising, 500, 2);
    EXPECT_GT(peak, 3000);
    EXPECT_EQ(clip->At(100, 0), clip->At(100, 1));  // mono answers alike for both channels
}

TEST(AudioClip, BadInputGivesAnErrorNamingTheFile) {
    std::string error;
    EXPECT_FALSE(eng::AudioClip::LoadOggFile(kData + "/missing.ogg", error));
    EXPECT_NE(error.find("missing.ogg"), std::string::npos);
    const char junk[] = "OggS but not really a vorbis stream at all";
    error.clear();
    EXPECT_FALSE(eng::AudioClip::DecodeOgg(junk, sizeof junk, "junk.ogg", error));
    EXPECT_NE(error.find("junk.ogg"), std::string::npos);
    error.clear();
    EXPECT_FALSE(eng::AudioClip::DecodeOgg(junk, 0, "empty.ogg", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/video/MovieDecoder.h"
#include "engine/video/MovieStream.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSystem.h"

namespace {

const std::string kData = JIFFY_TEST_DATA;
constexpr float kFrame = 1.0f / 60.0f;  // five world frames to one movie frame at 12 a second

// Keeps the pixels of every texture, as a renderer would hold them.
struct FakeTextures : eng::TextureStore {
    struct Tex {
        eng::TextureDesc desc;
        std::vector<uint8_t> pixels;
        int updates = 0;
    };
    std::map<eng::TextureId, Tex> textures;
    eng::TextureId next = 1;
    eng::TextureId CreateTexture(const eng::TextureDesc& desc, const void* pixels) override {
        Tex t{desc, std::vector<uint8_t>(static_cast<size_t>(desc.width) * desc.height * 4)};
        if (pixels) std::memcpy(t.pixels.data(), pixels, t.pixels.size());
        textures[next] = std::move(t);
        return next++;
    }
    void UpdateTexture(eng::TextureId id, int, int, int, int, const void* pixels) override {
        auto& t = textures.at(id);
        std::memcpy(t.pixels.data(), pixels, t.pixels.size());
        ++t.updates;
    }
    void DestroyTexture(eng::TextureId id) override { textures.erase(id); }
    glm::ivec2 TextureSize(eng::TextureId id) const override {
        auto& t = textures.at(id);
        return {t.desc.width, t.desc.height};
    }
};

std::shared_ptr<const std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::make_shared<std::vector<uint8_t>>((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
}

// The test movie with the packet of frame 5 (the first on its page) marked as a header, which no
// frame may be: the decoder refuses it. The page's checksum is made right, so only the decoder sees it.
std::shared_ptr<const std::vector<uint8_t>> DamagedAtFrame5() {
    auto good = ReadFile(kData + "/steps.ogv");
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(good->size()));
    std::memcpy(buffer, good->data(), good->size());
    ogg_sync_wrote(&sync, static_cast<long>(good->size()));
    auto bad = std::make_shared<std::vector<uint8_t>>();
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (ogg_page_granulepos(&page) == ((5 << 6) | 3)) {  // frames 5 to 7: key frame 5 from 1, and 3 more
            page.body[0] |= 0x80;
            ogg_page_checksum_set(&page);
        }
        bad->insert(bad->end(), page.header, page.header + page.header_len);
        bad->insert(bad->end(), page.body, page.body + page.body_len);
    }
    ogg_sync_clear(&sync);
    return bad;
}

// The test movie's frame n is grey at luma 40 + 12n (its right half); in RGB that is (Y - 16) x 255 / 219.
int ExpectedGrey(int64_t frame) {
    return static_cast<int>((40 + 12 * frame - 16) * 255 / 219);
}

const uint8_t* Pixel(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    return &rgba[(y * width + x) * 4];
}

// Which frame a picture shows, read from the grey level of its right half.
int64_t FrameShown(const std::vector<uint8_t>& rgba, int width) {
    int grey = Pixel(rgba, width, width - 4, 12)[1];
    return std::lround((grey * 219.0 / 255 + 16 - 40) / 12);
}

TEST(MovieDecoder, ReadsSizeRateAndCountAndDecodesEveryFrame) {
    std::string error;
    auto movie = eng::MovieDecoder::Open(ReadFile(kData + "/steps.ogv"), "steps", error);
    ASSERT_TRUE(movie) << error;
    EXPECT_EQ(movie->Width(), 40);  // the picture, not the coded 48 x 32 frame
    EXPECT_EQ(movie->Height(), 24);
    EXPECT_DOUBLE_EQ(movie->FrameRate(), 12);
    EXPECT_EQ(movie->FrameCount(), 12);
    EXPECT_DOUBLE_EQ(movie->Length(), 1.0);
    EXPECT_EQ(movie->CurrentFrame(), -1);
    for (int64_t f = 0; f < 12; ++f) {
        ASSERT_TRUE(movie->SeekFrame(f));
        const auto& rgba = movie->Rgba();
        ASSERT_EQ(rgba.size(), 40u * 24 * 4);
        const uint8_t* right = Pixel(rgba, 40, 36, 12);
        EXPECT_NEAR(right[0], ExpectedGrey(f), 6) << "frame " << f;
        EXPECT_NEAR(right[2], ExpectedGrey(f), 6) << "frame " << f;
        EXPECT_EQ(right[3], 255);
        const uint8_t* left = Pixel(rgba, 40, 3, 12);
        EXPECT_GT(left[0], left[1] + 40) << "the left half is red-tinted, frame " << f;
        EXPECT_LT(Pixel(rgba, 40, 36, 22)[1], 8) << "the bottom rows are black, frame " << f;
        EXPECT_NEAR(Pixel(rgba, 40, 36, 1)[1], ExpectedGrey(f), 6) << "the top row is grey, frame " << f;
    }
    // Back to an earlier frame: decoded again from the start.
    ASSERT_TRUE(movie->SeekFrame(3));
    EXPECT_EQ(movie->CurrentFrame(), 3);
    EXPECT_EQ(FrameShown(movie->Rgba(), 40), 3);
    ASSERT_TRUE(movie->SeekFrame(99));  // clamped to the last
    EXPECT_EQ(movie->CurrentFrame(), 11);
}

TEST(MovieDecoder, FilesWithoutVideoAreRefusedWithTheirName) {
    std::string error;
    EXPECT_FALSE(
        eng::MovieDecoder::Open(ReadFile(JIFFY_SOURCE_DIR "/tests/engine/audio/tone.ogg"), "tone", error));
    EXPECT_NE(error.find("tone"), std::string::npos);
    error.clear();
    auto junk = std::make_shared<std::vector<uint8_t>>(100, 7);
    EXPECT_FALSE(eng::MovieDecoder::Open(junk, "junk", error));
    EXPECT_NE(error.find("junk"), std::string::npos);
    // Cut short inside the headers.
    auto cut = ReadFile(kData + "/steps.ogv");
    auto head = std::make_shared<std::vector<uint8_t>>(cut->begin(), cut->begin() + 200);
    error.clear();
    EXPECT_FALSE(eng::MovieDecoder::Open(head, "cut", error));
    EXPECT_FALSE(error.empty());
}

std::unique_ptr<eng::MovieStream> OpenStream(bool convert, bool loop,
                                             std::shared_ptr<const std::vector<uint8_t>> bytes = nullptr) {
    std::string error;
    auto stream =
        eng::MovieStream::Open(bytes ? bytes : ReadFile(kData + "/steps.ogv"), "steps", convert, loop, error);
    EXPECT_TRUE(stream) << error;
    return stream;
}

TEST(MovieStream, AnyOrderOfFramesGivesEachFramesOwnPicture) {
    // In order, skipping ahead, back, past the end (clamped), again, and from the start.
    struct Case {
        bool loop;
        std::vector<int64_t> takes;
    };
    const Case cases[] = {
        {false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11}},
        {false, {0, 2, 9, 3, 1, 40, 0, 6}},
        {true, {9, 10, 11, 0, 1, 2, 11, 0, 5}},
    };
    for (const Case& c : cases) {
        auto stream = OpenStream(true, c.loop);
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->FrameCount(), 12);
        EXPECT_EQ(stream->Width(), 40);
        EXPECT_EQ(stream->Current(), -1);
        for (int64_t f : c.takes) {
            ASSERT_TRUE(stream->Take(f)) << f;
            const int64_t want = std::min<int64_t>(f, 11);
            EXPECT_EQ(stream->Current(), want);
            ASSERT_EQ(stream->Rgba().size(), 40u * 24 * 4);
            EXPECT_EQ(FrameShown(stream->Rgba(), 40), want) << "loop " << c.loop << ", frame " << f;
        }
    }
}

TEST(MovieStream, LoopChangesAndPrefetchKeepThePictureRight) {
    auto stream = OpenStream(true, true);
    ASSERT_TRUE(stream);
    ASSERT_TRUE(stream->Take(10));  // frames 11, 0 and 1 are decoded ahead
    stream->SetLoop(false);         // now nothing follows 11
    ASSERT_TRUE(stream->Take(11));
    EXPECT_EQ(FrameShown(stream->Rgba(), 40), 11);
    stream->SetLoop(true);
    ASSERT_TRUE(stream->Take(0));
    EXPECT_EQ(FrameShown(stream->Rgba(), 40), 0);
    stream->Prefetch(7);
    ASSERT_TRUE(stream->Take(7));
    EXPECT_EQ(FrameShown(stream->Rgba(), 40), 7);
    stream->Prefetch(2);  // asked for, then not taken: the next take still gets its own frame
    ASSERT_TRUE(stream->Take(8));
    EXPECT_EQ(FrameShown(stream->Rgba(), 40), 8);

    // Unconverted, the numbers follow all the same.
    auto numbers = OpenStream(false, false);
    ASSERT_TRUE(numbers);
    ASSERT_TRUE(numbers->Take(3));
    EXPECT_EQ(numbers->Current(), 3);
    EXPECT_TRUE(numbers->Rgba().empty());
}

TEST(MovieStream, FreedWhateverItsThreadIsDoing) {
    // Just opened (the thread on its first frame), with a full queue, after a seek, while looping.
    for (int i = 0; i < 20; ++i) {
        auto stream = OpenStream(i % 2 == 0, i % 3 == 0);
        ASSERT_TRUE(stream);
        if (i % 4 == 1) {
            ASSERT_TRUE(stream->Take(i % 12));
        } else if (i % 4 == 2) {
            stream->Prefetch(11 - i % 12);
        }
    }
}

TEST(MovieStream, ADamagedFrameIsRefusedAndTheFramesBeforeItStayGood) {
    auto stream = OpenStream(true, false, DamagedAtFrame5());
    ASSERT_TRUE(stream);
    for (int64_t f = 0; f < 5; ++f) {
        ASSERT_TRUE(stream->Take(f));
        EXPECT_EQ(FrameShown(stream->Rgba(), 40), f);
    }
    EXPECT_FALSE(stream->Take(5));
    EXPECT_EQ(stream->Current(), 4);  // still showing the last good one
    EXPECT_EQ(FrameShown(stream->Rgba(), 40), 4);
    EXPECT_FALSE(stream->Take(6));  // it needs frame 5
    ASSERT_TRUE(stream->Take(2));   // from the start again
    EXPECT_EQ(FrameShown(stream->Rgba(), 40), 2);
}

class VideoPlayerTest : public ::testing::Test {
protected:
    eng::VideoPlayer& MakePlayer(bool loop, eng::VideoTime mode = eng::VideoTime::Scaled) {
        auto& p = world.CreateObject("movie").AddComponent<eng::VideoPlayer>();
        p.clip = "steps";
        p.loop = loop;
        p.timeMode = mode;
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
    }
    int64_t OnTexture(const eng::VideoPlayer& p) {
        auto& t = textures.textures.at(p.Texture());
        return FrameShown(t.pixels, t.desc.width);
    }
    FakeTextures textures;
    eng::World world;
    eng::VideoSystem video{world, &textures, kData};
};

TEST_F(VideoPlayerTest, FramesFollowTheWorldClockAndStopOnTheLast) {
    auto& p = MakePlayer(false);
    EXPECT_EQ(p.Frame(), -1);
    p.Play();
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.Frame(), 0);  // the first frame is there at once
    EXPECT_EQ(p.Size(), glm::ivec2(40, 24));
    ASSERT_NE(p.Texture(), eng::kNoTexture);
    EXPECT_EQ(textures.TextureSize(p.Texture()), glm::ivec2(40, 24));
    EXPECT_EQ(OnTexture(p), 0);

    Frames(4);
    EXPECT_EQ(p.Frame(), 0);
    Frames(1);  // 5 x 1/60 s = one movie frame
    EXPECT_EQ(p.Frame(), 1);
    EXPECT_EQ(OnTexture(p), 1);
    Frames(25);
    EXPECT_EQ(p.Frame(), 6);
    EXPECT_EQ(OnTexture(p), 6);

    Frames(60);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.Frame(), p.FrameCount() - 1);  // what the intro waits for
    EXPECT_EQ(OnTexture(p), 11);
    int updates = textures.textures.at(p.Texture()).updates;
    Frames(10);
    EXPECT_EQ(textures.textures.at(p.Texture()).updates, updates);  // a still picture is not uploaded again
}

TEST_F(VideoPlayerTest, LoopingWrapsToTheStartAndStopRewinds) {
    auto& p = MakePlayer(true);
    p.Play();
    Frames(60 + 15);  // a second and a quarter
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.Frame(), 3);
    EXPECT_EQ(OnTexture(p), 3);
    EXPECT_NEAR(p.Time(), 0.25, 1e-6);

    p.Stop();
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.Frame(), -1);
    EXPECT_EQ(p.Time(), 0);
    p.Play();
    EXPECT_EQ(p.Frame(), 0);
    EXPECT_EQ(OnTexture(p), 0);
}

TEST_F(VideoPlayerTest, PlayOnAwakeCountsFromTheFrameAfterItsStart) {
    auto& p = MakePlayer(false);
    p.playOnAwake = true;
    Frames(1);  // Start plays it; this frame's time is not the movie's
    EXPECT_EQ(p.Frame(), 0);
    Frames(4);
    EXPECT_EQ(p.Frame(), 0);
    Frames(1);
    EXPECT_EQ(p.Frame(), 1);
}

TEST_F(VideoPlayerTest, ScaledTimeStandsStillAtScaleZeroUnscaledRunsOn) {
    auto& scaled = MakePlayer(true, eng::VideoTime::Scaled);
    auto& unscaled = MakePlayer(true, eng::VideoTime::Unscaled);
    scaled.Play();
    unscaled.Play();
    Frames(1);
    world.GetTime().timeScale = 0;
    Frames(10);
    EXPECT_EQ(scaled.Frame(), 0);
    EXPECT_EQ(unscaled.Frame(), 2);
    scaled.Pause();
    world.GetTime().timeScale = 1;
    Frames(10);
    EXPECT_EQ(scaled.Frame(), 0);
    EXPECT_FALSE(scaled.IsPlaying());
    scaled.SetTime(0.5);
    EXPECT_EQ(scaled.Frame(), 6);
}

TEST_F(VideoPlayerTest, SkippedFramesSwitchedClipsAndADamagedFile) {
    auto& p = MakePlayer(true, eng::VideoTime::Unscaled);
    p.playbackSpeed = 3;  // three movie frames every five world frames
    p.Play();
    Frames(5);
    EXPECT_EQ(p.Frame(), 3);
    EXPECT_EQ(OnTexture(p), 3);
    Frames(20);
    EXPECT_EQ(OnTexture(p), 3 * 5 % 12);

    // A clip changed while its thread decodes ahead (the same file by another key); the old clip's
    // texture is given back.
    p.SetClip(kData + "/steps");
    p.playbackSpeed = 1;
    p.Play();
    EXPECT_EQ(OnTexture(p), 0);
    Frames(10);
    EXPECT_EQ(OnTexture(p), 2);
    EXPECT_EQ(textures.textures.size(), 1u);

    const auto bad = std::filesystem::temp_directory_path() / ("jiffy-video-" + std::to_string(::getpid()));
    {
        std::ofstream out(bad.string() + ".ogv", std::ios::binary);
        auto bytes = DamagedAtFrame5();
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
    p.SetClip(bad.string());
    p.loop = false;
    eng::Log::ResetErrorCount();
    p.Play();
    Frames(30);
    EXPECT_EQ(eng::Log::ErrorCount(), 1);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.Frame(), 4);
    EXPECT_EQ(OnTexture(p), 4);
    eng::Log::ResetErrorCount();
    std::filesystem::remove(bad.string() + ".ogv");
}

TEST_F(VideoPlayerTest, MissingClipLogsAndDestroyReleasesTheTexture) {
    auto& bad = MakePlayer(false);
    bad.clip = "no-such-movie";
    bad.Play();
    EXPECT_FALSE(bad.IsPlaying());
    EXPECT_FALSE(bad.IsPrepared());

    auto& p = MakePlayer(false);
    p.Play();
    ASSERT_EQ(textures.textures.size(), 1u);
    world.Destroy(p.Object());
    Frames(1);
    EXPECT_TRUE(textures.textures.empty());
}

}  // namespace

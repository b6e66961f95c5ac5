#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
protected:
    eng::World world;
    eng::AudioSystem audio{world, eng::AudioDrive::Clock, JIFFY_TEST_DATA};
    eng::AudioSource& source = world.CreateObject("speaker").AddComponent<eng::AudioSource>();
};

TEST_F(AudioSourceTest, ClockDriveAdvancesExactlyWithTheWorldClock) {
    EXPECT_FALSE(audio.Audible());
    for (int i = 0; i < 60; ++i) world.RunFrame(kFrame);
    EXPECT_EQ(audio.Mixer().FramesRendered(), 48000);  // fractions carried, none lost or doubled
    world.GetTime().timeScale = 0;                     // sound follows the outside clock, as on a device
    world.RunFrame(0.5f);
    EXPECT_EQ(audio.Mixer().FramesRendered(), 72000);
}

TEST_F(AudioSourceTest, PlaysAClipByKeyUntilItEnds) {
    source.clip = "tone";
    source.Play();
    ASSERT_TRUE(source.Clip());
    EXPECT_EQ(source.Clip()->Frequency(), 22050);
    EXPECT_TRUE(source.IsPlaying());
    for (int i = 0; i < 15; ++i) world.RunFrame(kFrame);
    EXPECT_NEAR(source.Time(), 0.25, 1e-3);
    EXPECT_TRUE(source.IsPlaying());
    for (int i = 0; i < 16; ++i) world.RunFrame(kFrame);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
}

TEST_F(AudioSourceTest, PauseSeekAndPlayAgain) {
    source.clip = "tone";
    source.SetLoop(true);
    source.Play();
    world.RunFrame(kFrame);
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    int64_t at = source.TimeSamples();
    world.RunFrame(kFrame);
    EXPECT_EQ(source.TimeSamples(), at);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());

    source.SetTime(0.4);
    EXPECT_EQ(source.TimeSamples(), 8820);
    source.SetTimeSamples(11000);
    world.RunFrame(kFrame);  // 367.5 clip frames later, wrapped past the end of the loop
    EXPECT_NEAR(static_cast<double>(source.TimeSamples()), 11000 + 367.5 - 11025, 1.0);
    EXPECT_TRUE(source.IsPlaying());

    source.Play();  // again while playing: from the start
    EXPECT_EQ(source.TimeSamples(), 0);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, GroupByNameAndDisabledSourceStops) {
    auto& music = world.CreateObject("music").AddComponent<eng::AudioSource>();
    music.SetClip(eng::AudioClip::FromSamples(std::vector<int16_t>(48000, 8192), 1, 48000));
    music.group = "music";
    music.SetLoop(true);
    music.Play();
    audio.Mixer().SetVolumeDb(audio.Mixer().FindGroup("effects"), -80);  // not music's group
    float last = 0;
    audio.SetCapture([&](const float* s, int frames) { last = s[2 * (frames - 1)]; });
    world.RunFrame(kFrame);
    EXPECT_NEAR(last, 0.25f, 1e-4f);
    audio.Mixer().SetVolumeDb(audio.Mixer().FindGroup("music"), -80);
    world.RunFrame(kFrame);
    EXPECT_EQ(last, 0.0f);

    music.Object().SetActive(false);
    EXPECT_FALSE(music.IsPlaying());
    music.Play();  // an inactive source plays nothing
    EXPECT_FALSE(music.IsPlaying());
}

TEST(AudioSystem, DestroyedSourceFreesItsVoiceAndMissingClipIsAnError) {
    eng::World world;
    eng::AudioSystem audio(world, eng::AudioDrive::Clock, JIFFY_TEST_DATA);
    EXPECT_EQ(eng::AudioSystem::Of(world), &audio);
    auto& object = world.CreateObject("a");
    auto& source = object.AddComponent<eng::AudioSource>();
    EXPECT_EQ(audio.LoadClip("no/such/sound"), nullptr);
    EXPECT_EQ(audio.LoadClip("tone"), audio.LoadClip("tone"));  // decoded once, then shared
    source.clip = "tone";
    source.Play();
    EXPECT_EQ(audio.Mixer().PlayingVoices(), 1);
    world.Destroy(object);
    world.RunFrame(kFrame);
    EXPECT_EQ(audio.Mixer().PlayingVoices(), 0);
}

// A short clip stays decoded for the run. A long one (music) is shared while anything holds it and let
// go once the last source that played it takes another clip, so that tracks left behind do not pile
// up; asked for again, it is decoded again.
TEST(AudioSystem, KeepsShortClipsAndLetsGoOfALongOneNothingHolds) {
    eng::World world;
    eng::AudioSystem audio(world, eng::AudioDrive::Clock, JIFFY_TEST_DATA);
    auto& source = world.CreateObject("speaker").AddComponent<eng::AudioSource>();
    const std::weak_ptr<const eng::AudioClip> tone = audio.LoadClip("tone");
    EXPECT_FALSE(tone.expired());

    source.clip = "long_tone";
    source.Play();
    std::weak_ptr<const eng::AudioClip> music = source.Clip();
    ASSERT_FALSE(music.expired());
    ASSERT_TRUE(music.lock()->DecodedBeside());
    EXPECT_EQ(audio.LoadClip("long_tone"), music.lock());  // one decoding while it plays
    const int64_t frames = music.lock()->Frames();
    for (int i = 0; i < 3; ++i) world.RunFrame(kFrame);

    source.clip = "tone";
    source.Play();
    EXPECT_TRUE(music.expired());
    EXPECT_FALSE(tone.expired());
    const eng::AudioClipPtr again = audio.LoadClip("long_tone");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Frames(), frames);
    world.Clear();
}

// Clips decoded beside the game are the same sound as those decoded on demand; a missing file is
// still an error of its LoadClip; a system destroyed with work queued or under way ends cleanly.
TEST(AudioSystem, PrefetchedClipsMatchDecodedOnesAndMissingOnesStillFail) {
    eng::World world;
    eng::AudioSystem plain(world, eng::AudioDrive::Clock, JIFFY_TEST_DATA);
    const eng::AudioClipPtr direct = plain.LoadClip("tone");
    ASSERT_NE(direct, nullptr);
    for (int round = 0; round < 3; ++round) {
        eng::World other;
        eng::AudioSystem audio(other, eng::AudioDrive::Clock, JIFFY_TEST_DATA);
        audio.Prefetch({"long_tone", "no/such/sound", "tone", "tone"});
        if (round == 2) continue;  // destroyed with the queue still full
        // Round 0 asks at once (the clip may be queued or under way), round 1 after a wait.
        if (round == 1) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const eng::AudioClipPtr tone = audio.LoadClip("tone");
        ASSERT_NE(tone, nullptr);
        EXPECT_EQ(tone->Frames(), direct->Frames());
        EXPECT_EQ(tone, audio.LoadClip("tone"));
        EXPECT_EQ(audio.LoadClip("no/such/sound"), nullptr);
        EXPECT_NE(audio.LoadClip("long_tone"), nullptr);
    }
}

// Points SDL at an audio driver for the life of the object.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        const char* was = std::getenv("SDL_AUDIODRIVER");
        had_ = was != nullptr;
        if (had_) saved_ = was;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() { had_ ? setenv("SDL_AUDIODRIVER", saved_.c_str(), 1) : unsetenv("SDL_AUDIODRIVER"); }

private:
    bool had_ = false;
    std::string saved_;
};

TEST(AudioSystem, NoDeviceRunsSilentOnTheClockAndARealDevicePulls) {
    {
        AudioDriver none("no-such-driver");
        eng::World world;
        eng::AudioSystem audio(world, eng::AudioDrive::Device);
        EXPECT_FALSE(audio.Audible());
        auto& source = world.CreateObject("a").AddComponent<eng::AudioSource>();
        source.SetClip(eng::AudioClip::FromSamples(std::vector<int16_t>(4800, 1000), 1, 48000));
        source.Play();
        for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
        EXPECT_TRUE(source.IsPlaying());
        for (int i = 0; i < 2; ++i) world.RunFrame(kFrame);
        EXPECT_FALSE(source.IsPlaying());  // the silent game's sounds still end on time
    }
    {
        // SDL's dummy driver is a device with a thread of its own that pulls the mixer.
        AudioDriver dummy("dummy");
        eng::World world;
        eng::AudioSystem audio(world, eng::AudioDrive::Device);
        ASSERT_TRUE(audio.Audible());
        for (int i = 0; i < 200 && audio.Mixer().FramesRendered() == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_GT(audio.Mixer().FramesRendered(), 0);
        world.RunFrame(kFrame);  // the clock leaves a pulled mixer alone
    }
}

TEST(AudioSystem, SourcesOutlivingTheirAudioSystemAreHarmless) {
    eng::World world;
    auto audio = std::make_unique<eng::AudioSystem>(world, eng::AudioDrive::Clock);
    auto& source = world.CreateObject("a").AddComponent<eng::AudioSource>();
    source.SetClip(eng::AudioClip::FromSamples(std::vector<int16_t>(100, 1), 1, 48000));
    source.Play();
    audio.reset();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    world.RunFrame(kFrame);
    world.Clear();  // destroys the source after its system
}

}  // namespace

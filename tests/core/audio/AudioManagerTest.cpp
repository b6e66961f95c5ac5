#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/audio/AudioManager.h"
#include "core/audio/SoundNames.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace {

using jiffy::AudioChannel;
using jiffy::AudioManager;
using jiffy::ChannelKind;
using jiffy::SoundEntry;

constexpr float kFrame = 1.0f / 60;
constexpr int kRate = 48000;

eng::AudioClipPtr Tone(float seconds) {
    return eng::AudioClip::FromSamples(std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 4000), 1,
                                       kRate);
}

SoundEntry Sound(std::string name, float seconds, bool loop = false, float volume = 1) {
    SoundEntry e;
    e.name = std::move(name);
    e.clipKey = "made/in/code";
    e.clip = Tone(seconds);
    e.loop = loop;
    e.volume = volume;
    return e;
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = &world.CreateObject("audio").AddComponent<AudioManager>();
        std::vector<SoundEntry> entries = {
            Sound("long", 1.0f),
            Sound("short", 0.5f),
            Sound("other", 2.0f),
            Sound("tick", 0.2f),
            Sound("theme", 4.0f, true, 0.8f),
            Sound("stage", 4.0f, true),
            Sound("third", 4.0f, true),
        };
        SoundEntry intro = Sound("intro", 13.0f, true);
        intro.loopStart = 2;
        intro.loopLength = 10;
        entries.push_back(intro);
        manager->SetLibrary(std::make_shared<jiffy::SoundLibrary>(std::move(entries)));
    }
    // The sources go before the audio system they play on.
    void TearDown() override { world.Clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
    }
    std::vector<AudioChannel>& Effects() { return *manager->GetChannels(ChannelKind::Effects); }
    std::vector<AudioChannel>& Music() { return *manager->GetChannels(ChannelKind::Music); }
    int BusyCount(std::vector<AudioChannel>& list) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](auto& c) { return c.Busy(); }));
    }

    eng::World world;
    eng::AudioSystem audio{world, eng::AudioDrive::Clock};
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, FullEffectListStealsTheOneShotClosestToItsEnd) {
    ASSERT_EQ(Effects().size(), 32u);
    ASSERT_EQ(Music().size(), 2u);
    for (int i = 0; i < 32; ++i) manager->PlaySfx(i == 10 ? "short" : "long");
    EXPECT_EQ(BusyCount(Effects()), 32);
    manager->PlaySfx("other");  // the 33rd in the same frame
    EXPECT_EQ(Effects()[10].Entry()->name, "other");
    EXPECT_EQ(BusyCount(Effects()), 32);
    // All the rest have the same time left: the earliest channel goes.
    manager->PlaySfx("tick");
    EXPECT_EQ(Effects()[0].Entry()->name, "tick");
    EXPECT_EQ(Effects()[1].Entry()->name, "long");

    // Looping sounds are never stolen: with both music channels looping a third track is dropped.
    EXPECT_TRUE(manager->PlayMusic("theme", 0));
    EXPECT_TRUE(manager->PlayMusic("stage", 0));
    EXPECT_FALSE(manager->PlayMusic("third", 0));
    EXPECT_FALSE(manager->IsMusicPlaying("third"));
    EXPECT_TRUE(manager->IsMusicPlaying("theme") && manager->IsMusicPlaying("stage"));
}

TEST_F(AudioManagerTest, OneShotsEndByThemselvesAndIfNotPlayingDoesNotStack) {
    manager->PlaySfxIfNotPlaying("tick");
    manager->PlaySfxIfNotPlaying("tick");
    EXPECT_EQ(BusyCount(Effects()), 1);
    EXPECT_TRUE(manager->IsSfxPlaying("tick"));
    Frames(14);  // 0.23 s: the 0.2 s clip has ended
    EXPECT_FALSE(manager->IsSfxPlaying("tick"));
    EXPECT_EQ(BusyCount(Effects()), 0);
    EXPECT_EQ(Effects()[0].Entry()->name, "tick");  // the entry stays after the end

    // A paused one-shot keeps its channel and goes on where it was.
    manager->PlaySfx("short");
    Frames(3);
    manager->PauseSfx("short");
    Frames(40);
    EXPECT_TRUE(manager->IsSfxPlaying("short"));
    manager->ResumeSfx("short");
    EXPECT_TRUE(Effects()[0].Source()->IsPlaying());
    manager->StopSfx("long");  // not playing: nothing changes
    EXPECT_TRUE(manager->IsSfxPlaying("short"));
    manager->StopSfx("short");
    EXPECT_EQ(BusyCount(Effects()), 0);
}

TEST_F(AudioManagerTest, MusicFadesInOnScaledTimeAndFadesOutToAStop) {
    EXPECT_TRUE(manager->PlayMusic("theme", 0.5f));
    eng::AudioSource& source = *Music()[0].Source();
    EXPECT_EQ(source.volume, 0.0f);
    Frames(15);
    EXPECT_NEAR(source.volume, 0.4f, 0.02f);  // half way to the entry's 0.8
    world.GetTime().timeScale = 0;
    Frames(10);
    EXPECT_NEAR(source.volume, 0.4f, 0.02f);  // stopped time holds the fade
    world.GetTime().timeScale = 1;
    Frames(16);
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
    EXPECT_EQ(Music()[0].State(), jiffy::AudioFadeState::Steady);

    // PlayMusic of the track already playing keeps it running.
    EXPECT_TRUE(manager->PlayMusic("theme", 0.5f));
    EXPECT_FLOAT_EQ(source.volume, 0.8f);

    // A fade-out restarts from full volume, reaches silence after 0.5 s, then frees the channel.
    manager->FadeInMusic(0.5f);
    Frames(5);
    manager->FadeOutMusic(0.5f);
    Frames(1);
    EXPECT_NEAR(source.volume, 0.8f * (1 - 1.0f / 30), 0.01f);
    Frames(29);
    EXPECT_FALSE(Music()[0].Busy());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.volume, 0.0f);
}

TEST_F(AudioManagerTest, FadeOutOfNoLengthKeepsPlaying) {
    manager->PlayMusic("stage", 0);
    manager->FadeOutMusic(0);
    Frames(5);
    EXPECT_TRUE(manager->IsMusicPlaying("stage"));
    EXPECT_TRUE(Music()[0].Source()->IsPlaying());
    EXPECT_FLOAT_EQ(Music()[0].Source()->volume, 1.0f);
}

TEST_F(AudioManagerTest, ATrackFadingOutIsNotPlayingWhenTheNextStageAsksForIt) {
    manager->PlayMusic("stage", 0);
    Frames(2);
    manager->FadeOutMusic(0.5f);  // the stage ends
    EXPECT_FALSE(manager->IsMusicPlaying("stage"));
    // The next stage of the same world asks again: the track starts anew instead of dying out.
    EXPECT_TRUE(manager->PlayMusic("stage", 0));
    EXPECT_TRUE(Music()[1].Busy());
    Frames(40);
    EXPECT_FALSE(Music()[0].Busy());
    EXPECT_TRUE(manager->IsMusicPlaying("stage"));
    EXPECT_TRUE(Music()[1].Source()->IsPlaying());
}

TEST_F(AudioManagerTest, LoopRegionBringsAStrayPositionBackIntoTheLoop) {
    manager->PlayMusic("intro", 0);
    AudioChannel& channel = Music()[0];
    eng::AudioSource& source = *channel.Source();
    Frames(2);
    EXPECT_TRUE(channel.Started());
    EXPECT_FALSE(channel.PastLoopEnd());
    // 2 s start and 10 s length at 48 kHz: the loop is samples 96,000 to 576,000.
    source.SetTimeSamples(576010);
    channel.Tick(0);
    EXPECT_TRUE(channel.PastLoopEnd());
    EXPECT_EQ(source.TimeSamples(), 96000 + 9);
    source.SetTimeSamples(50);
    channel.Tick(0);
    EXPECT_EQ(source.TimeSamples(), 96000);
    // The mixer wraps the region by itself: after the end the position is back inside it.
    source.SetTimeSamples(576000 - 100);
    Frames(1);
    EXPECT_GE(source.TimeSamples(), 96000);
    EXPECT_LT(source.TimeSamples(), 96000 + 1000);
    EXPECT_TRUE(channel.Busy());
}

TEST_F(AudioManagerTest, VolumesReachTheMixerGroupsInDecibels) {
    eng::AudioMixer& mixer = audio.Mixer();
    struct Case {
        float level;
        float db;
    };
    for (Case c : {Case{0.5f, -40}, Case{1, 0}, Case{0, -80}, Case{1.5f, 0}, Case{-1, -80}}) {
        EXPECT_TRUE(manager->SetVolumeA(c.level));
        EXPECT_FLOAT_EQ(mixer.VolumeDb(mixer.FindGroup("music")), c.db) << c.level;
    }
    EXPECT_TRUE(manager->SetVolumeC(0.25f));
    EXPECT_FLOAT_EQ(mixer.VolumeDb(mixer.FindGroup("effects")), -60);
    EXPECT_FLOAT_EQ(manager->GetVolumeC(), 0.25f);
    EXPECT_TRUE(manager->SetVolumeB(0.75f));
    EXPECT_FLOAT_EQ(mixer.VolumeDb(mixer.Master()), -20);
    mixer.SetVolumeDb(mixer.FindGroup("music"), -100);
    EXPECT_EQ(manager->GetVolumeA(), 0.0f);
    EXPECT_FALSE(manager->SetMixerVolume("NoSuchVolume", 1));
    EXPECT_EQ(manager->GetMixerVolume("NoSuchVolume"), 0.0f);

    // What the player hears: music at level 0 is silent, effects at level 1 are not.
    float peak = 0;
    audio.SetCapture([&](const float* s, int frames) {
        for (int i = 0; i < 2 * frames; ++i) peak = std::max(peak, std::abs(s[i]));
    });
    manager->SetVolumeB(1);
    manager->SetVolumeA(0);
    manager->PlayMusic("theme", 0);
    Frames(3);
    EXPECT_EQ(peak, 0.0f);
    manager->SetVolumeC(1);
    manager->PlaySfx("long");
    Frames(3);
    EXPECT_GT(peak, 0.05f);
}

TEST_F(AudioManagerTest, UnknownNamesAreLoggedAndPlayNothing) {
    int errors = eng::Log::ErrorCount();
    EXPECT_EQ(manager->Play(ChannelKind::Effects, "no.such.sound", 0), nullptr);
    EXPECT_FALSE(manager->PlayMusic("no.such.track", 0.5f));
    EXPECT_EQ(eng::Log::ErrorCount(), errors + 2);
    EXPECT_EQ(BusyCount(Effects()) + BusyCount(Music()), 0);
    // A kind that names no list finds the entry and plays nothing.
    EXPECT_NE(manager->Play(static_cast<ChannelKind>(7), "tick", 0), nullptr);
    EXPECT_EQ(BusyCount(Effects()) + BusyCount(Music()), 0);
}

TEST(SoundLibrary, ParseErrorsAndDuplicates) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sounds": [{"clip": "a"}]})", "lib.json: /sounds/0: missing \"name\""},
        {R"({"sounds": [{"name": "a"}]})", "lib.json: /sounds/0: missing \"clip\""},
        {R"({"sounds": [{"name": "a", "clip": "a", "volume": 2}]})",
         "lib.json: /sounds/0/volume: expected a volume from 0 to 1"},
        {R"({"sounds": [{"name": "a", "clip": "a", "loopStart": -1}]})",
         "lib.json: /sounds/0/loopStart: expected seconds, not below 0"},
        {R"({"sounds": [{"name": "a", "clip": "a", "pitch": 2}]})",
         "lib.json: /sounds/0/pitch: unknown field"},
        {R"({"music": []})", "lib.json: /: expected an object with a list \"sounds\""},
    };
    for (auto [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(jiffy::SoundLibrary::Parse(text, "lib.json", error)) << text;
        EXPECT_EQ(error, expected);
    }
    int errors = eng::Log::ErrorCount();
    std::string error;
    auto lib = jiffy::SoundLibrary::Parse(
        R"({"sounds": [{"name": "a", "clip": "first", "loop": true}, {"name": "a", "clip": "second"}]})", "l",
        error);
    ASSERT_TRUE(lib) << error;
    EXPECT_EQ(eng::Log::ErrorCount(), errors + 1);
    EXPECT_EQ(lib->Find("a")->clipKey, "first");
    EXPECT_TRUE(lib->Find("a")->loop);
}

// An audio manager in a world of its own over the shipped content, with its library not read yet.
class SoundLibraryContent : public ::testing::Test {
protected:
    ~SoundLibraryContent() override { world.Clear(); }
    // Reads the library as the game's first frame does.
    void Load() {
        store.Pump();
        world.RunFrame(kFrame);
    }
    const std::string root = std::string(JIFFY_SOURCE_DIR) + "/content";
    eng::AssetStore store{root};
    eng::World world;
    // The store is the world's before the audio system and the manager are made, as in the game.
    eng::World& Serviced() {
        world.SetService(&store);
        return world;
    }
    eng::AudioSystem audio{Serviced(), eng::AudioDrive::Clock, root};
    AudioManager& manager = world.CreateObject("audio").AddComponent<AudioManager>();
};

TEST_F(SoundLibraryContent, TheShippedLibraryLoadsByKeyAndKnowsEveryNameInCode) {
    EXPECT_FALSE(manager.Ready());
    Load();
    ASSERT_TRUE(manager.Ready());
    const jiffy::SoundLibrary& lib = *manager.Library();
    ASSERT_FALSE(lib.Entries().empty());
    for (std::string_view name : jiffy::sound::kNamesInCode) EXPECT_TRUE(lib.Contains(name)) << name;
    for (const SoundEntry& e : lib.Entries()) {
        EXPECT_TRUE(std::filesystem::exists(root + "/" + e.clipKey + ".ogg")) << e.name << ": " << e.clipKey;
        if (e.name.starts_with("music.")) {
            EXPECT_TRUE(e.loop) << e.name;  // tracks loop
        }
        if (e.name.starts_with("jingle.")) {
            EXPECT_FALSE(e.loop) << e.name;  // jingles end
        }
    }
    // The real clip decodes and plays on the music list.
    EXPECT_TRUE(manager.PlayMusic(jiffy::sound::kClearJingle, 0));
    EXPECT_TRUE(manager.GetChannels(ChannelKind::Music)->at(0).Source()->IsPlaying());
}

// Each screen asks for its track. A track that no channel holds any more is let go (a minute of music
// is ten megabytes decoded), and asked for again it plays from its start.
TEST_F(SoundLibraryContent, ATrackLeftBehindIsLetGoAndPlaysAgainWhenAskedFor) {
    Load();
    ASSERT_TRUE(manager.Ready());
    std::vector<AudioChannel>& music = *manager.GetChannels(ChannelKind::Music);
    auto change = [&](std::string_view track) {
        manager.FadeOutMusic(0.5f);
        EXPECT_TRUE(manager.PlayMusic(track, 0.5f)) << track;
        for (int i = 0; i < 40; ++i) world.RunFrame(kFrame);
    };
    change("music.title");
    const std::weak_ptr<const eng::AudioClip> title = music[0].Source()->Clip();
    ASSERT_FALSE(title.expired());
    manager.FadeOutMusic(0.5f);
    EXPECT_TRUE(manager.PlayMusic("music.menu", 0.5f));
    for (int i = 0; i < 15; ++i) world.RunFrame(kFrame);
    EXPECT_FALSE(title.expired());  // still fading out
    for (int i = 0; i < 25; ++i) world.RunFrame(kFrame);
    EXPECT_TRUE(title.expired());
    change("music.title");
    EXPECT_TRUE(manager.IsMusicPlaying("music.title"));
}

}  // namespace

// A track prefetched ahead of its play is read beside the game: once that is done its file is no
// longer needed, and playing it finds it in memory. Prefetching a track that plays, or a name the
// library lacks, does nothing and logs nothing.
TEST(AudioManagerPrefetch, APrefetchedTrackIsReadBeforeItPlays) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(JIFFY_TEST_OUTPUT) / "prefetch-music";
    fs::create_directories(root);
    fs::copy_file(fs::path(JIFFY_TEST_DATA) / "../../engine/audio/long_tone.ogg", root / "track.ogg",
                  fs::copy_options::overwrite_existing);
    eng::World world;
    eng::AudioSystem audio(world, eng::AudioDrive::Clock, root.string());
    auto& manager = world.CreateObject("audio").AddComponent<AudioManager>();
    SoundEntry track;
    track.name = "track";
    track.clipKey = "track";
    track.loop = true;
    manager.SetLibrary(std::make_shared<jiffy::SoundLibrary>(std::vector<SoundEntry>{track}));
    const int errors = eng::Log::ErrorCount();
    manager.PrefetchMusic("no.such.track");
    manager.PrefetchMusic("track");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    fs::remove(root / "track.ogg");
    EXPECT_TRUE(manager.PlayMusic("track", 0));
    world.RunFrame(kFrame);
    EXPECT_TRUE(manager.IsMusicPlaying("track"));
    manager.PrefetchMusic("track");
    EXPECT_EQ(eng::Log::ErrorCount(), errors);
    world.Clear();
}

// The baked sound effects, read the way the game reads them: the list in content/audio/sfx/sounds.json
// and every Ogg file it names. A bake that clips, starts with a click, breaks a loop, leaves a file
// out or leaves a stray one behind fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kContent = fs::path(JIFFY_SOURCE_DIR) / "content";
const fs::path kFolder = kContent / "audio" / "sfx";
constexpr int kRate = 44100;
constexpr int kPeakLimit = 29204;  // -1 dBFS of 16-bit full scale
constexpr int kEdgeLimit = 328;    // -40 dBFS: a first or last sample above this is heard as a click
constexpr double kLongestOneShot = 2.0;

struct Entry {
    std::string name, about, clip;
    double volume = 0;
    bool loop = false;
};

std::vector<Entry> ReadList() {
    std::ifstream in(kFolder / "sounds.json");
    Json j = Json::parse(in, nullptr, false);
    std::vector<Entry> out;
    if (j.is_discarded() || !j.contains("sounds")) return out;
    for (const Json& s : j["sounds"]) {
        Entry e;
        e.name = s.value("name", "");
        e.about = s.value("about", "");
        e.clip = s.value("clip", "");
        e.volume = s.value("volume", -1.0);
        e.loop = s.value("loop", false);
        EXPECT_EQ(s.size(), 5u) << e.name << ": expected exactly name, about, clip, volume and loop";
        out.push_back(e);
    }
    return out;
}

eng::AudioClipPtr Load(const Entry& e) {
    std::string error;
    auto clip = eng::AudioClip::LoadOggFile((kContent / (e.clip + ".ogg")).string(), error);
    EXPECT_TRUE(clip) << e.name << ": " << error;
    return clip;
}

TEST(BakedSounds, TheListNamesEachSoundOnceWithItsFileAndVolume) {
    std::vector<Entry> list = ReadList();
    ASSERT_GT(list.size(), 50u) << "sounds.json is missing or unreadable";
    const std::regex name("[a-z][a-z0-9_]*(\\.[a-z0-9_]+)+");
    std::set<std::string> names, clips;
    for (const Entry& e : list) {
        EXPECT_TRUE(std::regex_match(e.name, name)) << "'" << e.name << "' is not a lower-case dotted name";
        EXPECT_TRUE(names.insert(e.name).second) << e.name << " is listed twice";
        EXPECT_TRUE(clips.insert(e.clip).second) << e.clip << " serves two names";
        EXPECT_EQ(e.clip.rfind("audio/sfx/", 0), 0u) << e.name << ": its file belongs in audio/sfx";
        EXPECT_FALSE(e.about.empty()) << e.name << " does not say what it is for";
        EXPECT_GT(e.volume, 0.0) << e.name;
        EXPECT_LE(e.volume, 1.0) << e.name;
    }
    // Every baked file is in the list: nothing stale is shipped.
    for (const auto& f : fs::directory_iterator(kFolder)) {
        if (f.path().extension() != ".ogg") continue;
        std::string key = "audio/sfx/" + f.path().stem().string();
        EXPECT_TRUE(clips.count(key)) << f.path().filename() << " is not in sounds.json";
    }
}

TEST(BakedSounds, EveryFileIsMonoAt44kAndStaysBelowOneDecibelUnderFullScale) {
    for (const Entry& e : ReadList()) {
        auto clip = Load(e);
        if (!clip) continue;
        EXPECT_EQ(clip->Channels(), 1) << e.name;
        EXPECT_EQ(clip->Frequency(), kRate) << e.name;
        int peak = 0;
        for (int16_t s : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, kPeakLimit) << e.name << " comes within 1 dB of clipping";
        EXPECT_GT(peak, kPeakLimit / 16) << e.name << " is nearly silent";
    }
}

TEST(BakedSounds, OneShotsStartAndStopAtRestAndLoopsMeetThemselves) {
    for (const Entry& e : ReadList()) {
        auto clip = Load(e);
        if (!clip || clip->Frames() < 2) continue;
        const auto& s = clip->Samples();
        if (!e.loop) {
            EXPECT_LE(clip->Length(), kLongestOneShot) << e.name;
            EXPECT_LT(std::abs(s.front()), kEdgeLimit) << e.name << " starts with a click";
            EXPECT_LT(std::abs(s.back()), kEdgeLimit) << e.name << " stops with a click";
            continue;
        }
        // The step from the last sample back to the first is no bigger than the steps inside the loop.
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        std::sort(steps.begin(), steps.end());
        int typical = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::abs(s.front() - s.back()), typical) << e.name << " has a seam";
    }
}

}  // namespace

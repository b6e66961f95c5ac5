/*
 * Checks that clip and controller JSON is turned into the right data, and that bad input is
 * refused with a message saying where it went wrong. The clip tests parse through one helper with
 * a fixed file key; the controller test supplies its own clip lookup, so no clip has to be parsed
 * there. Each table of bad texts is run the same way: the result must be null, and the error must
 * contain both the file key and the place.
 */
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace animtest {
namespace {

// The key is fixed so that the tests can look for it in the message. On failure the result is null
// and error holds the reason.
std::shared_ptr<const eng::AnimationClip> ParseClip(const std::string& text, std::string& error) {
    return eng::AnimationClip::Parse(text, "clips/test.json", "test", error);
}

TEST(AnimationClip, SamplesLinearEasedAndSteppedKeys) {
    std::string error;
    // Covers three ways of moving between keys: float fields blend, the "ease" track blends along
    // a curve, and the int and bool tracks step. The events are listed out of time order on
    // purpose, to show that they get sorted.
    auto clip = ParseClip(R"({"loop": true, "tracks": [
        {"path": "Arm", "property": "position", "keys": [[0, [0, 0, 0]], [1, [2, 4, -2]], [2, [2, 0, 0]]]},
        {"property": "Gauge.level", "keys": [[0, 0], [1, 1]], "interpolation": "ease"},
        {"property": "Gauge.count", "keys": [[0, 1], [0.5, 5]]},
        {"property": "Gauge.tint", "keys": [[0, "#ff000080"], [1, [0, 0, 1, 1]]]},
        {"property": "active", "keys": [[0.25, false], [0.75, true]]}],
        "events": [{"time": 0.5, "name": "b"}, {"time": 0.1, "name": "a", "string": "s", "int": 3}]})",
                          error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);  // the last key, when no length is given
    const auto& t = clip->Tracks();
    float v[4];
    struct Case {
        int track;
        float time;
        std::vector<float> want;
    };
    // Linear: at 1.5 the position is halfway from (2, 4, -2) to (2, 0, 0), so (2, 2, -1). Eased:
    // 3t² - 2t³ at 0.25 gives 0.1875 - 0.03125 = 0.15625. Stepped: the count is still 1 at 0.49
    // and becomes 5 exactly at its key. Tint: alpha 80 in hex is 128/255, averaged with 1 at the
    // midpoint.
    for (const Case& c : std::vector<Case>{{0, 0.5f, {1, 2, -1}},
                                           {0, 1.5f, {2, 2, -1}},
                                           {0, 9.0f, {2, 0, 0}},    // held after the last key
                                           {1, 0.25f, {0.15625f}},  // eased: slow start
                                           {1, 0.5f, {0.5f}},
                                           {2, 0.49f, {1}},
                                           {2, 0.5f, {5}},
                                           {3, 0.5f, {0.5f, 0, 0.5f, (128 / 255.0f + 1) / 2}},
                                           {4, 0.0f, {0}},  // before the first key, the first holds
                                           {4, 0.5f, {0}},
                                           {4, 0.8f, {1}}}) {
        t[c.track].Sample(c.time, v);
        // Tracks differ in width, from one channel to the four of a colour, so only the channels a
        // case lists are compared.
        for (size_t i = 0; i < c.want.size(); ++i) {
            EXPECT_NEAR(v[i], c.want[i], 1e-4) << "track " << c.track << " at " << c.time << " channel " << i;
        }
    }
    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].name, "a");  // sorted by time
    EXPECT_EQ(clip->Events()[0].intParameter, 3);
    // The clip loops over 2 s, so 4.5 s is two full loops and 0.5 s into the third.
    EXPECT_FLOAT_EQ(clip->LocalTime(4.5), 0.5f);
}

TEST(AnimationClip, ErrorsNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Places are paths of keys and indices from the root: in /tracks/0/keys/0/1 the last 1 is the
    // key's value, since index 0 is its time. Field names and value kinds are checked against the
    // component while parsing, so a number for the bool Gauge.lit fails here. Text that isn't
    // valid JSON has no such path and is reported by line, 2 in the last case.
    for (const Case& c : std::vector<Case>{
             {R"({"tracks": [{"property": "position", "keys": [[0, [1, 2]]]}]})", "/tracks/0/keys/0/1"},
             {R"({"tracks": [{"property": "Nope.level", "keys": [[0, 1]]}]})", "/tracks/0/property"},
             {R"({"tracks": [{"property": "Gauge.missing", "keys": [[0, 1]]}]})", "/tracks/0/property"},
             {R"({"tracks": [{"property": "position", "keys": [[0, [0, 0, 0]]], "curves": []}]})",
              "/tracks/0"},
             {R"({"tracks": [{"property": "Gauge.lit", "keys": [[0, 1]]}]})", "/tracks/0/keys/0/1"},
             {R"({"tracks": [{"property": "Gauge.size", "curves": [[[0, 1]]]}]})", "/tracks/0/curves"},
             {R"({"lenght": 1})", "unknown key \"lenght\""},
             {R"({"events": [{"time": 1}]})", "/events/0/name"},
             {"{\n  \"loop\": tru\n}", "clips/test.json:2:"},
         }) {
        std::string error;
        EXPECT_FALSE(ParseClip(c.text, error)) << c.text;
        EXPECT_NE(error.find("clips/test.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.where), std::string::npos) << "wanted " << c.where << " in: " << error;
    }
}

TEST(AnimatorController, ErrorsNameTheFileAndThePlace) {
    // Stands in for the clip library: it knows only "idle", a looping clip of 1 s, and fails for
    // any other key with a reason, as a loader would.
    auto clips = [](const std::string& key, std::string& error) -> std::shared_ptr<const eng::AnimationClip> {
        if (key == "idle") return std::make_shared<eng::AnimationClip>("idle", 1.0f, true);
        error = "no such clip";
        return nullptr;
    };
    struct Case {
        const char* text;
        const char* where;
    };
    // Names are resolved during parsing: an unknown clip, default state, behaviour type or
    // parameter is refused at the spot that mentions it. A repeated state name is reported at the
    // second one, and five layers exceed the limit of four.
    for (
        const Case& c : std::vector<Case>{
            {R"({"layers": [{"states": [{"name": "A", "clip": "walk"}]}]})", "/layers/0/states/0/clip"},
            {R"({"layers": [{"default": "B", "states": [{"name": "A"}]}]})", "/layers/0/default"},
            {R"({"layers": [{"states": [{"name": "A", "behaviours": [{"type": "Nope"}]}]}]})",
             "/layers/0/states/0/behaviours/0"},
            {R"({"layers": [{"states": [{"name": "A", "speedParameter": "S"}]}]})",
             "/layers/0/states/0/speedParameter"},
            {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "/layers/0/states/1/name"},
            {R"({"layers": [{"states": [{"name": "A"}]}, {"states": [{"name": "A"}]}, {"states": [{"name": "A"}]},
                             {"states": [{"name": "A"}]}, {"states": [{"name": "A"}]}]})",
             "at most four layers"},
            {R"({"layers": []})", "/layers"},
        }) {
        std::string error;
        EXPECT_FALSE(eng::AnimatorController::Parse(c.text, "anim/figure.json", clips, error)) << c.text;
        EXPECT_NE(error.find("anim/figure.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.where), std::string::npos) << "wanted " << c.where << " in: " << error;
    }
    std::string error;
    auto ok = eng::AnimatorController::Parse(
        R"({"parameters": [{"name": "S", "default": 2}],
            "layers": [{"name": "Base", "default": "B", "states": [{"name": "A", "clip": "idle"}, {"name": "B"}]}]})",
        "anim/figure.json", clips, error);
    ASSERT_TRUE(ok) << error;
    // The default is stored as an index: "B" is the second state, so 1.
    EXPECT_EQ(ok->Layers()[0].defaultState, 1);
    // States are looked up by the hash of layer name, dot and state name.
    EXPECT_EQ(ok->FindState(0, eng::AnimatorHash("Base.A")), 0);
    EXPECT_EQ(ok->FindClip("idle")->Length(), 1.0f);
}

}  // namespace
}  // namespace animtest

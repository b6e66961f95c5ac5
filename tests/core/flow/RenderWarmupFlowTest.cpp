#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/flow/DrawingRig.h"
#include "engine/render/Renderer.h"

namespace jiffy::test {
namespace {

// The warm-up list of the content folder covers what the stages draw with: booted with drawing, the
// intro skipped through as an impatient player does (the title's fade-in then finishes the list), a
// stage of every kind entered and watched drawn meets no state the renderer had not drawn before, so
// the driver builds nothing while a stage is on screen. When it does meet one, the list every state
// met is written beside the test's pictures: it goes to content/config/render_warmup.json (or remake
// it with the tour in tools/render).
TEST(RenderWarmupFlow, EveryKindOfStageDrawsWithWarmedStatesOnly) {
    DataFolder data("render-warmup");
    DrawingRig rig(data.path, {1280, 720});
    ASSERT_TRUE(rig.Ok());
    eng::Renderer& renderer = rig.Host().GetRenderer();
    auto drawnUntil = [&](const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) rig.Frame(true);
        return done();
    };
    constexpr int kTitle = 4;
    ASSERT_TRUE(drawnUntil([&] { return rig.Scene() == 2; }, 600));
    EXPECT_GT(renderer.Warmup().Left(), 0u) << "the intro opens with the warm-up under way";
    for (int i = 0; i < 40 && rig.Scene() != kTitle; ++i) {
        eng::InputEvent e;
        e.kind = eng::InputEventKind::KeyDown;
        e.key = "Return";
        rig.Host().Inject(e);
        rig.Frame(true);
        e.kind = eng::InputEventKind::KeyUp;
        rig.Host().Inject(e);
        drawnUntil([&] { return rig.Scene() == kTitle; }, 30);
    }
    ASSERT_EQ(rig.Scene(), kTitle);
    ASSERT_TRUE(drawnUntil([&] { return renderer.Warmup().Left() == 0; }, 120))
        << "the title's fade-in leaves " << renderer.Warmup().Left() << " states";
    EXPECT_GT(renderer.Warmup().Drawn(), 20u);

    const std::vector<eng::DrawState> warmed = renderer.DrawStatesSeen();
    const std::set<eng::DrawState> known(warmed.begin(), warmed.end());
    const std::pair<const char*, int> stages[] = {{"walkers", 46}, {"board", 87},   {"blocks", 30},
                                                  {"course", 50},  {"amounts", 84}, {"units", 7},
                                                  {"burst", 1}};
    for (const auto& [kind, number] : stages) {
        std::string error;
        ASSERT_TRUE(EnterStage(rig.Host(), kind, number, error)) << error;
        // The stage on screen keeps control until the swap; the burst stage never takes it.
        drawnUntil([&] { return !Probe(rig.World()).control; }, 300);
        if (std::string(kind) != "burst") drawnUntil([&] { return Probe(rig.World()).control; }, 300);
        for (int i = 0; i < 90; ++i) rig.Frame(true);
        std::string met;
        for (const eng::DrawState& s : renderer.DrawStatesSeen())
            if (!known.count(s)) met += "\n  " + s.Text();
        EXPECT_TRUE(met.empty()) << kind << " " << number << " drew with states the warm-up left out:" << met;
    }
    if (::testing::Test::HasFailure()) {
        std::filesystem::create_directories(JIFFY_TEST_OUTPUT);
        std::ofstream(std::string(JIFFY_TEST_OUTPUT) + "/render_warmup.json")
            << eng::DrawStatesJson(renderer.DrawStatesSeen());
    }
}

}  // namespace
}  // namespace jiffy::test

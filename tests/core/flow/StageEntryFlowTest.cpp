#include <gtest/gtest.h>

#include "core/flow/DrawingRig.h"
#include "engine/render/Renderer.h"
#ifdef JIFFY_DEV_TOOLS
#include "debug/overlay/DebugOverlay.h"
#endif

namespace jiffy::test {
namespace {

// Entering a stage as a player does, from a screen covered by its fade-out: the frames before the
// player's control show nothing but the fade, so they are drawn as the fade alone; the frame that
// hands control draws the stage under the first step of its fade-in. Where the stage stands a frame
// before control, that frame reads no picture either: the stage's own were read while it was
// covered, the HUD's while the title faded in.
TEST(StageEntryFlow, FramesBeforeControlDrawOnlyTheFadeAndControlComesWithNothingLeftToRead) {
#ifdef JIFFY_DEV_TOOLS
    // Development builds show their frame-rate displays above every fade: counted here as a player's
    // build has them, that is not at all.
    DebugOverlay::developmentBuild = false;
    struct Restore {
        ~Restore() { DebugOverlay::developmentBuild = true; }
    } restore;
#endif
    DataFolder data("stage-entry");
    DrawingRig rig(data.path, {1280, 720});
    ASSERT_TRUE(rig.Ok());
    eng::Renderer& renderer = rig.Host().GetRenderer();
    constexpr int kIntro = 2, kTitle = 4;
    for (int i = 0; i < 600 && rig.Scene() != kIntro; ++i) rig.Frame(true);
    for (int i = 0; i < 600 && rig.Scene() != kTitle; ++i) {
        eng::InputEvent e;
        e.kind = i % 2 ? eng::InputEventKind::KeyUp : eng::InputEventKind::KeyDown;
        e.key = "Return";
        rig.Host().Inject(e);
        rig.Frame(true);
    }
    ASSERT_EQ(rig.Scene(), kTitle);
    for (int i = 0; i < 120 && renderer.Warmup().Left() > 0; ++i) rig.Frame(true);
    ASSERT_EQ(renderer.Warmup().Left(), 0u);

    struct Entry {
        const char* kind;
        int number;
        int frames;                // from the request to control, as the stage's life cycle has it
        bool standsBeforeControl;  // spawned a frame before control
    };
    const Entry entries[] = {{"board", 87, 3, true},
                             {"course", 50, 3, true},
                             {"units", 7, 2, false},   // control in the frame it is spawned
                             {"board", 87, 3, true}};  // entered again from the stage itself
    for (const Entry& entry : entries) {
        const std::string what = std::string(entry.kind) + " " + std::to_string(entry.number);
        std::string error;
        ASSERT_TRUE(EnterStage(rig.Host(), entry.kind, entry.number, error)) << error;
        int frames = 0;
        for (;;) {
            const size_t read = renderer.KeyedTextureCount();
            rig.Frame(true);
            ++frames;
            ASSERT_LE(frames, entry.frames) << what << ": no control after " << frames << " frames";
            const eng::FrameStats stats = renderer.Stats();
            if (!Probe(rig.World()).control) {
                EXPECT_EQ(stats.meshes, 0) << what << ", frame " << frames;
                EXPECT_LE(stats.drawCalls, 1) << what << ", frame " << frames;
                eng::Picture picture;
                ASSERT_TRUE(renderer.ReadFrame(picture));
                for (glm::ivec2 p : {glm::ivec2(10, 10), glm::ivec2(640, 360), glm::ivec2(1200, 700)})
                    EXPECT_EQ(picture.At(p.x, p.y), glm::u8vec4(0, 0, 0, 255))
                        << what << ", frame " << frames;
                continue;
            }
            EXPECT_EQ(frames, entry.frames) << what;
            EXPECT_GT(stats.meshes, 0) << what << ": the frame of control draws the stage";
            if (entry.standsBeforeControl) {
                EXPECT_EQ(renderer.KeyedTextureCount(), read)
                    << what << ": the frame of control read pictures";
            }
            break;
        }
        for (int i = 0; i < 40; ++i) rig.Frame(true);
    }
}

}  // namespace
}  // namespace jiffy::test

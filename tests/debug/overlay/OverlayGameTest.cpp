// The overlay in the whole game at 1280x800, booted to the title: its pages, where their figures come
// from, the two frame displays, and a picture of each page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "core/app/AppRoot.h"
#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/ProgramPaths.h"
#include "core/app/SceneAnchors.h"
#include "core/flow/TitleScreenController.h"
#include "debug/overlay/DebugOverlay.h"
#include "debug/overlay/FpsCounter.h"
#include "debug/overlay/FrameTimingDisplay.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Host.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "steam/host/SteamApiHost.h"

namespace jiffy {
namespace {

constexpr float kFrame = 1.0f / 60;

// One game for the whole suite: booting it is the slow part, and a GL context is best made once.
class Game {
public:
    // The order matters: the data folder is emptied first so that nothing from an earlier run is
    // read, the host is started before the game is launched on it, and the Steam start info is in
    // place before LaunchGame. Frames then run until the title waits, 3600 at most, which is one
    // minute of game time. A boot that doesn't get that far is not reported here but by SetUp, in
    // each test.
    Game()
        : data_(std::filesystem::temp_directory_path() /
                ("jiffy-debug-overlay-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        eng::HostOptions o;
        o.contentRoot = std::string(JIFFY_SOURCE_DIR) + "/content";
        o.size = {1280, 800};
        o.showWindow = false;
        o.needDisplay = false;
        o.realtimeAudio = false;
        o.pumpEvents = false;
        o.vsync = false;
        host = std::make_unique<eng::Host>(o);
        std::string error;
        EXPECT_TRUE(host->Start(error)) << error;
        SteamApiHost::ResetStatics();
        SteamStartInfo start;
        start.DataFolder = data_.string();
        start.SystemUserName = "tester";
        start.Locale = LocaleOfLanguage("english");
        SteamApiHost::SetStartInfo(start);
        LaunchOptions launch;
        launch.dataFolder = data_.string();
        // The clock stands still at one moment, down to the millisecond, so the frame page's
        // calendar line can be compared as exact text.
        launch.clock = [] { return CalendarReading{{2026, 3, 1, 12, 34, 56}, 789}; };
        launch.resizeWindow = false;
        EXPECT_TRUE(LaunchGame(*host, launch, error)) << error;
        // Counted after the launch and before the first frame, so errors logged by the boot frames
        // show up as a difference later.
        errorsAtStart = eng::Log::ErrorCount();
        for (int i = 0; i < 60 * 60 && !AtTitle(); ++i) Frame();
    }
    ~Game() {
        host->GetWorld().Clear();
        EndGame();
        std::filesystem::remove_all(data_);
    }
    // Asks for the state as well as the controller, which may exist before the title waits. With
    // no controller yet the answer is false, so the boot loop can ask before each frame.
    bool AtTitle() {
        auto* title = host->GetWorld().FindFirst<TitleScreenController>(true);
        return title && title->State() == TitleState::Waiting;
    }
    // Steps the game by the same 1/60 s whatever real time has passed, so a number of frames is a
    // known stretch of game time. Drawing is off unless asked for; a test that needs fresh drawing
    // figures must pass true.
    void Frame(bool draw = false) { host->Frame(kFrame, draw); }
    DebugOverlay* Overlay() { return host->GetWorld().FindFirst<DebugOverlay>(true); }

    std::unique_ptr<eng::Host> host;
    int errorsAtStart = 0;

private:
    std::filesystem::path data_;
};

class OverlayGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() { game = new Game; }
    // Kept for the run: closing the last window unloads the GL driver, whose own leftovers the leak
    // checker would report.
    static void TearDownTestSuite() {}
    // A failed ASSERT here keeps the test body from running, so the tests may use overlay without
    // a null check.
    void SetUp() override {
        ASSERT_TRUE(game->AtTitle());
        overlay = game->Overlay();
        ASSERT_TRUE(overlay);
    }
    // The panels' texts after one frame on `page`.
    std::pair<std::string, std::string> Show(DiagnosticPage page, bool draw = false) {
        // The page is set before the frame because the frame builds the text. The strings are
        // returned as copies, so later frames don't change them.
        overlay->page = static_cast<int>(page);
        game->Frame(draw);
        return {overlay->firstText->text, overlay->secondText->text};
    }
    // Shared by the tests of the suite, so what one test changes (page, stage values, pads) is
    // still there for the next unless it is put back.
    static Game* game;
    DebugOverlay* overlay = nullptr;
};
Game* OverlayGame::game = nullptr;

// Matches a whole line. The added newlines give the first and last lines the same borders as those
// between, so "Contacts C 3" is not found in "Contacts C 30".
bool Has(const std::string& text, const std::string& line) {
    return ("\n" + text + "\n").find("\n" + line + "\n") != std::string::npos;
}

TEST_F(OverlayGame, TheFirstSceneHasTheOverlayOnItsOwnCanvasAndBootingLoggedNoError) {
    EXPECT_EQ(overlay->Object().Parent(), &game->host->GetWorld().FindFirst<AppRoot>(true)->Object());
    EXPECT_TRUE(overlay->IsEnabled());
    EXPECT_TRUE(overlay->fpsDisplay && overlay->timingDisplay && overlay->firstText && overlay->secondText);
    EXPECT_TRUE(FrameTimingDisplay::Exists());
    auto* canvas = overlay->anchor->GetComponent<eng::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->IsRoot());
    EXPECT_FALSE(overlay->IsMenuOpen()) << "no menu, so time runs";
    EXPECT_EQ(eng::Log::ErrorCount(), game->errorsAtStart);
}

TEST_F(OverlayGame, PagesCycleOverSevenAndOnlyTheFramePageUsesTheSecondPanel) {
    overlay->page = 5;
    overlay->CyclePage(1);
    EXPECT_EQ(overlay->page, 6);
    overlay->CyclePage(1);
    EXPECT_EQ(overlay->page, 0) << "past the log page comes the empty one";
    // 0 - 1 must come out as 6, where the C++ remainder alone would give -1.
    overlay->CyclePage(-1);
    EXPECT_EQ(overlay->page, 6);
    // 6 - 13 = -7, a full turn of seven below zero, so the page is 0 again: a step may be longer
    // than the cycle.
    overlay->CyclePage(-13);
    EXPECT_EQ(overlay->page, 0);

    struct Case {
        DiagnosticPage page;
        const char* firstLine;  // null: the panel is empty
        bool second;
    };
    for (const Case& c :
         {Case{DiagnosticPage::None, nullptr, false}, Case{DiagnosticPage::Frame, "Frame", true},
          Case{DiagnosticPage::Memory, "Memory", false}, Case{DiagnosticPage::Input, "Pads", false},
          Case{DiagnosticPage::Quality, "Renderer", false}, Case{DiagnosticPage::Spare, nullptr, false},
          Case{DiagnosticPage::Log, "Log", false}}) {
        auto [first, second] = Show(c.page);
        const int n = static_cast<int>(c.page);
        if (c.firstLine)
            EXPECT_EQ(first.substr(0, first.find('\n')), c.firstLine) << n;
        else
            EXPECT_EQ(first, "") << n;
        EXPECT_EQ(!second.empty(), c.second) << n;
        game->Frame();  // the panels fit themselves after the text is set
        auto* plate = overlay->firstText->Object().Parent()->FindChild("Plate");
        EXPECT_EQ(plate->ActiveSelf(), c.firstLine != nullptr) << "an empty panel shows no plate, page " << n;
    }
    overlay->page = 42;  // out of range: nothing, as page 0
    game->Frame();
    EXPECT_EQ(overlay->firstText->text, "");
}

TEST_F(OverlayGame, TheFramePageReadsTheClockTheHostTheCalendarAndTheStage) {
    // The values are put straight into the manager, as no stage is being played. The timer,
    // amount, counter and contact figures differ from one another, so a row that reads the wrong
    // one of them shows up.
    GameManager* gm = GameManager::Instance();
    gm->StageTime = 12.5f;
    gm->StageAmount = 340;
    gm->MoveCount = 7;
    gm->PartnerContactC = 3;
    gm->SortTopColours = {2, 0, 1};
    gm->CourseResultsB = {true, false, true};
    gm->BlockMarkB = true;

    Show(DiagnosticPage::Frame, true);  // a drawn frame, so that the next one reads its drawing time
    // Read between the two frames: the second is undrawn, so its page prints this very figure.
    const double drawn = game->host->LastDrawMilliseconds();
    auto [first, second] = Show(DiagnosticPage::Frame);
    // The main loop builds the page before the anchors count the frame.
    EXPECT_TRUE(Has(first, fmt::format("Frame {}", SceneAnchors::Instance()->FrameCount - 1))) << first;
    EXPECT_TRUE(Has(first, fmt::format("Frame time {:.2f} ms", kFrame * 1000))) << first;
    EXPECT_TRUE(Has(first, fmt::format("Draw time {:.2f} ms", drawn))) << first;
    if (game->host->CanDraw()) {
        EXPECT_GT(drawn, 0);
    }
    EXPECT_TRUE(Has(first, "2026-03-01 12:34:56.789")) << first;
    EXPECT_TRUE(Has(first, "Stage timer 12.50 s")) << first;
    EXPECT_TRUE(Has(first, "Stage amount 340")) << first;
    EXPECT_TRUE(Has(first, "Stage counter 7")) << first;
    EXPECT_TRUE(Has(second, "Contacts C 3")) << second;
    EXPECT_TRUE(Has(second, "Sort tops 2 0 1")) << second;
    EXPECT_TRUE(Has(second, "Course B 1 0 1")) << second;
    EXPECT_TRUE(Has(second, "Block mark B yes")) << second;
    EXPECT_TRUE(Has(second, "Fatal hit no")) << second;
    // The game goes on to the next test, so the stage values are reset; the timer is cleared by a
    // line of its own.
    gm->ResetStageState();
    gm->StageTime = 0;
}

TEST_F(OverlayGame, TheMemoryPageShowsTheProcessAsTheSystemReportsIt) {
    auto [first, second] = Show(DiagnosticPage::Memory);
    const eng::ProcessMemory now = eng::ProcessMemory::Read();
    std::smatch m;
    // The match is case-sensitive, so "Resident" doesn't hit the "Peak resident" line. m points
    // into first and is overwritten by the next search, so the number is copied out before that.
    ASSERT_TRUE(std::regex_search(first, m, std::regex("Resident ([0-9.]+) MiB"))) << first;
    const double shown = std::atof(m[1].str().c_str());
    EXPECT_NEAR(shown, now.resident / 1048576.0, 16) << "resident set within 16 MiB of a fresh reading";
    ASSERT_TRUE(std::regex_search(first, m, std::regex("Peak resident ([0-9.]+) MiB"))) << first;
    EXPECT_GE(std::atof(m[1].str().c_str()), shown);
    EXPECT_TRUE(
        std::regex_search(first, std::regex(fmt::format("Machine {:.0f} MiB", now.systemTotal / 1048576.0))))
        << first;
}

TEST_F(OverlayGame, TheInputPageListsThePadsThatAreConnected) {
    EXPECT_EQ(Show(DiagnosticPage::Input).first, "Pads\nNo pad connected");
    eng::InputEvent added;
    added.kind = eng::InputEventKind::PadAdded;
    added.padId = 41;
    added.padName = "Workshop Pad";
    added.vendor = 0x045e;
    added.product = 0x028e;
    game->host->Inject(added);
    // The event is reused for the second pad: just the id and name change, so both pads have the
    // same vendor and product. The family name is asked of the input system below instead of being
    // written out.
    added.padId = 42;
    added.padName = "Second Pad";
    game->host->Inject(added);
    const std::string page = Show(DiagnosticPage::Input).first;
    const eng::InputSystem& input = game->host->Input();
    ASSERT_EQ(input.Pads().size(), 2u);
    EXPECT_TRUE(Has(page, "Current: " + input.CurrentPad()->name)) << page;
    EXPECT_TRUE(Has(page, "Connected: 2")) << page;
    EXPECT_TRUE(Has(page, fmt::format("1: Workshop Pad ({})", eng::PadFamilyName(input.Pads()[0].family))))
        << page;
    EXPECT_TRUE(Has(page, fmt::format("2: Second Pad ({})", eng::PadFamilyName(input.Pads()[1].family))))
        << page;

    for (int id : {41, 42}) {
        eng::InputEvent removed;
        removed.kind = eng::InputEventKind::PadRemoved;
        removed.padId = id;
        game->host->Inject(removed);
    }
    // Thirty frames give the removals half a second of game time to take effect; the page must
    // then read word for word as it did before the pads came.
    for (int i = 0; i < 30; ++i) game->Frame();
    EXPECT_EQ(Show(DiagnosticPage::Input).first, "Pads\nNo pad connected");
}

TEST_F(OverlayGame, TheRendererPageShowsItsSettingsAndTheContext) {
    // One frame is drawn to fill the renderer's statistics, then an undrawn one builds the page
    // from them. As nothing is drawn after that, Stats() below still holds the numbers the page
    // printed.
    Show(DiagnosticPage::Quality, true);
    const std::string page = Show(DiagnosticPage::Quality).first;
    const eng::RendererSettings settings = game->host->GetRenderer().Settings();
    EXPECT_TRUE(Has(page, settings.name)) << page;
    if (eng::Window* window = game->host->GetWindow()) {
        EXPECT_TRUE(Has(page, window->GlDescription())) << page;
    }
    EXPECT_TRUE(Has(page, "Frame 1280 x 800")) << page;
    if (game->host->CanDraw()) {
        EXPECT_TRUE(Has(page, fmt::format("Shadow map {0} x {0}", settings.shadowMapSize))) << page;
        EXPECT_TRUE(Has(page, "Anti-aliasing FXAA")) << page;
        const eng::FrameStats& stats = game->host->GetRenderer().Stats();
        EXPECT_GT(stats.drawCalls, 0);
        EXPECT_TRUE(Has(page, fmt::format("Draw calls {}, triangles {}", stats.drawCalls, stats.triangles)))
            << page;
    }
}

TEST_F(OverlayGame, TheFrameDisplaysCountRealFramesAndShowTheHostsTimings) {
    auto* fps = overlay->fpsDisplay->GetComponent<FpsCounter>();
    ASSERT_TRUE(fps);
    game->host->GetWorld().GetTime().timeScale = 0;  // as the menu holds time: real frames still count
    // 130 frames of 1/60 s are about 2.17 s. The rate comes from the host's steps, not from how
    // fast the test runs, so 60 is expected on a slow machine too.
    for (int i = 0; i < 130; ++i) game->Frame();
    EXPECT_NEAR(fps->rate, 60, 0.5);
    EXPECT_EQ(overlay->fpsDisplay->GetComponentInChildren<eng::Text>()->text, "60.0 fps");

    game->Frame(true);
    game->Frame();
    const FrameTimingDisplay* timing = FrameTimingDisplay::Instance();
    if (game->host->CanDraw()) {
        EXPECT_GT(timing->gpuTime, 0) << "an undrawn frame keeps the last drawing";
    }
    EXPECT_GT(timing->cpuTime, 0);
    const std::string label = overlay->timingDisplay->GetComponentInChildren<eng::Text>()->text;
    EXPECT_EQ(label, fmt::format("Logic {:.2f} ms\nDraw {:.2f} ms", timing->cpuTime, timing->gpuTime));

    overlay->SetFpsShown(false);
    overlay->SetTimingShown(false);
    EXPECT_FALSE(overlay->fpsDisplay->ActiveSelf());
    EXPECT_FALSE(overlay->timingDisplay->ActiveSelf());
    overlay->SetFpsShown(true);
    overlay->SetTimingShown(true);
}

// Every page over the title, as a person sees it: a picture of each, and no text that overflows its
// plate, misses a glyph, leaves the screen or stands under 12 pixels.
TEST_F(OverlayGame, EachPageOverTheTitle) {
    if (!game->host->CanDraw()) GTEST_SKIP() << "no display to draw on";
    for (int i = 0; i < 25; ++i) overlay->AddLogLine(fmt::format("The workshop's log, line {}", i + 1));
    std::filesystem::create_directories(JIFFY_TEST_OUTPUT);
    for (int p = 0; p < DebugOverlay::kPageCount; ++p) {
        overlay->page = p;
        // More than one frame is needed: the panels fit themselves to a text after it is set, so a
        // picture of the first frame could show the old size.
        for (int i = 0; i < 3; ++i) game->Frame(true);  // drawn, as a person's frames are
        for (eng::Text* text : {overlay->firstText.Get(), overlay->secondText.Get(),
                                overlay->fpsDisplay->GetComponentInChildren<eng::Text>(),
                                overlay->timingDisplay->GetComponentInChildren<eng::Text>()}) {
            if (text->text.empty()) continue;
            const eng::TextLayout& layout = text->Layout();
            EXPECT_EQ(layout.missingGlyphs, 0) << p;
            EXPECT_FALSE(layout.overflows) << "page " << p << ": " << text->text;
            auto* rect = text->Object().Parent()->GetComponent<eng::RectTransform>();
            const float scale = rect->RootCanvas()->ScaleFactor();
            // Font size times canvas scale is the size in pixels. Capitals are taken as 0.6 of it,
            // so 12 pixels need 12 / 0.6 = 20; at a scale of 0.8 the font size must be at least
            // 25.
            EXPECT_GE(text->fontSize * scale, 12 / 0.6f) << "capitals of at least 12 pixels";
            // Corners are measured from the canvas centre, so half the canvas size is the limit on
            // both sides, with half a unit of tolerance. On a canvas 1280 wide, 640.5 passes and
            // 641 doesn't.
            for (glm::vec2 corner : rect->CanvasCorners()) {
                const glm::vec2 half = rect->RootCanvas()->CanvasSize() / 2.0f;
                EXPECT_LE(std::abs(corner.x), half.x + 0.5f) << "page " << p << " leaves the screen";
                EXPECT_LE(std::abs(corner.y), half.y + 0.5f) << "page " << p << " leaves the screen";
            }
        }
        std::string error;
        const std::string path = fmt::format("{}/overlay_page_{}.png", JIFFY_TEST_OUTPUT, p);
        EXPECT_TRUE(game->host->Screenshot(path, error)) << error;
    }
    overlay->page = 0;
}

}  // namespace
}  // namespace jiffy

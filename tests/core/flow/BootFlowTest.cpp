/*
 * Boots the whole game on a simulated clock and follows it from the intro to the title, through
 * the quit question, a restart, an unreadable save and a store client that fails to start. Small
 * predicates over the running game are polled once a frame by the rig's Until, so tests wait for a
 * state instead of counting frames. Tests about saved data run two games in turn over one data
 * folder, and the first must be gone before the second starts.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GameRig.h"
#include "core/app/GameManager.h"
#include "core/flow/BootSceneController.h"
#include "core/flow/IntroSequenceController.h"
#include "core/flow/TitleScreenController.h"
#include "engine/scene/Log.h"
#include "save/data/AudioSettingsData.h"
#include "save/data/SaveData.h"
#include "save/file/SaveFileManager.h"
#include "steam/client/LocalSteamClient.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageWindow.h"
#include "ui/messages/PopupMessageView.h"

namespace jiffy {
namespace {

using test::DataFolder;
using test::GameRig;

// False while no title controller exists, so it can be polled from the first frame of the boot.
bool AtTitle(GameRig& game) {
    auto* title = game.Find<TitleScreenController>();
    return title && title->State() == TitleState::Waiting;
}

// The popup is reached through the game manager's static root, not through the rig; it is null as
// long as there is no interface root.
PopupMessageView* Popup(GameRig& game) {
    UiViewRoot* ui = GameManager::GetUiRoot();
    (void)game;
    return ui ? ui->PopupMessage() : nullptr;
}

// The popup object outlives its showing, so its handle is asked whether it is applied at the
// moment.
bool PopupOnScreen(GameRig& game) {
    PopupMessageView* p = Popup(game);
    return p && p->Handle().Applied();
}

// Every state of a part, its fade-in, hold and fade-out, maps to the first state of the next part,
// and Finished maps to itself. The table checks this without a game; the run below checks it with
// real key presses.
TEST(BootFlow, IntroSkipsLeadToTheStartOfTheNextPart) {
    using S = IntroState;
    for (auto [from, to] : std::vector<std::pair<S, S>>{{S::FirstSplashIn, S::VideoIn},
                                                        {S::FirstSplash, S::VideoIn},
                                                        {S::FirstSplashOut, S::VideoIn},
                                                        {S::VideoIn, S::SecondSplashIn},
                                                        {S::Video, S::SecondSplashIn},
                                                        {S::VideoOut, S::SecondSplashIn},
                                                        {S::SecondSplashIn, S::Finished},
                                                        {S::SecondSplash, S::Finished},
                                                        {S::SecondSplashOut, S::Finished},
                                                        {S::Finished, S::Finished}})
        EXPECT_EQ(IntroSequenceController::SkipTarget(from), to) << static_cast<int>(from);

    DataFolder data("intro-skip");
    GameRig game(data.path);
    ASSERT_TRUE(game.Until([&] {
        auto* intro = game.Find<IntroSequenceController>();
        return intro && intro->State() == IntroState::FirstSplash;
    }));
    // Tap runs two frames, one with the key down and one with it up, so the new state can be read
    // straight away.
    game.Tap("Return");
    auto* intro = game.Find<IntroSequenceController>();
    EXPECT_EQ(intro->State(), IntroState::VideoIn) << "the splash's fade-out is skipped";
    EXPECT_TRUE(intro->Player()) << "the movie is on its way";
    game.Tap("Return");
    EXPECT_EQ(intro->State(), IntroState::SecondSplashIn);
    EXPECT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::Title); }, 20));
}

TEST(BootFlow, WithoutASaveTheTitleComesAndItsQuestionQuits) {
    DataFolder data("no-save");
    GameRig game(data.path);
    ASSERT_TRUE(game.Until([&] { return AtTitle(game); }));
    EXPECT_TRUE(GameManager::IsSavingEnabled());
    EXPECT_FALSE(GameManager::SaveFileExists()) << "booting commits nothing";

    // Cancel asks; the answer starts on "No", and "No" goes back to the title.
    game.Tap("Escape");
    // The title screen stays loaded behind its question, so this pointer serves for the rest of
    // the test.
    auto* title = game.Find<TitleScreenController>();
    ASSERT_EQ(title->State(), TitleState::QuitQuestion);
    ASSERT_TRUE(game.Until([&] { return PopupOnScreen(game); }, 1));
    PopupMessageView* popup = Popup(game);
    EXPECT_EQ(popup->Mode(), 1);
    // Choice 1 is the button labelled "No", so the plain Return below declines.
    EXPECT_EQ(popup->Choice(), 1);
    EXPECT_EQ(popup->BodyText(), GameManager::Localize(TitleScreenController::kQuitQuestionKey));
    EXPECT_EQ(popup->ButtonLabel(0), "Yes");
    EXPECT_EQ(popup->ButtonLabel(1), "No");
    EXPECT_FALSE(popup->ButtonShown(2));
    game.Tap("Return");
    ASSERT_TRUE(game.Until([&] { return AtTitle(game); }, 2));
    EXPECT_FALSE(game.Host().QuitRequested());
    // The first question has to leave the screen before the second half opens it again.
    EXPECT_TRUE(game.Until([&] { return !PopupOnScreen(game); }, 1));

    // Cancel and confirm in one frame: the question opens; "Yes" quits once the screen is covered.
    eng::InputEvent down;
    down.kind = eng::InputEventKind::KeyDown;
    down.key = "Escape";
    // Both presses are queued before a frame runs, so the game sees them together; Return must not
    // answer a question that only opens because of Escape.
    game.Host().Inject(down);
    down.key = "Return";
    game.Host().Inject(down);
    game.Frames(2);  // seen in the first frame, entered in the next
    EXPECT_EQ(title->State(), TitleState::QuitQuestion);
    // These keys were injected by hand instead of through Tap, so their releases must be sent too
    // before they can be pressed again.
    for (const char* key : {"Escape", "Return"}) {
        eng::InputEvent up;
        up.kind = eng::InputEventKind::KeyUp;
        up.key = key;
        game.Host().Inject(up);
    }
    game.Frames(2);
    // The choice starts on 1 again, and one step up moves it to 0, "Yes".
    game.Tap("Up");
    EXPECT_EQ(popup->Choice(), 0);
    game.Tap("Return");
    EXPECT_TRUE(game.Until([&] { return game.Host().QuitRequested(); }, 3));
}

TEST(BootFlow, ProgressAndSettingsOfOneRunAreThereInTheNext) {
    DataFolder data("restart");
    {
        // The scope ends the first game, clearing its world, before a second one opens the same
        // folder.
        GameRig game(data.path);
        ASSERT_TRUE(game.Until([&] { return AtTitle(game); }));
        GameManager* gm = GameManager::Get();
        gm->SetPointsTotal(4321);
        gm->GetSettingsData().SetVolume(0, 35);
        GameManager::CommitSave();
        // The commit may still be under way, so the test waits for it to end before asking whether
        // it failed.
        ASSERT_TRUE(game.Until([] { return !GameManager::IsSaveBusy(); }));
        EXPECT_FALSE(GameManager::HasSaveFailed());
    }
    GameRig game(data.path);
    ASSERT_TRUE(game.Until([&] { return AtTitle(game); }));
    GameManager* gm = GameManager::Get();
    EXPECT_EQ(gm->GetPointsTotal(), 4321u);
    EXPECT_EQ(gm->GetSettingsData().GetVolume(0), 35);
    EXPECT_FALSE(GameManager::HasLoadError());
}

// The first run serves only to learn where the save folder lies. A save of 5000 meaningless bytes
// is then planted there, and the second run has to cope with it.
TEST(BootFlow, AnUnreadableSaveIsKeptAsideAndTheMessageShown) {
    DataFolder data("unreadable");
    std::filesystem::path folder;
    {
        GameRig game(data.path);
        ASSERT_TRUE(game.Until([&] { return AtTitle(game); }));
        folder = game.Find<SaveFileManager>()->SaveFolder();
    }
    ASSERT_FALSE(folder.empty());
    // Booting commits nothing, so the folder may not exist yet.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / SaveFileManager::kSaveFileName, std::ios::binary) << std::string(5000, 'x');

    GameRig game(data.path);
    ASSERT_TRUE(game.Until([&] {
        auto* boot = game.Find<BootSceneController>();
        return boot && boot->State() == BootState::LoadError && PopupOnScreen(game);
    }));
    PopupMessageView* popup = Popup(game);
    EXPECT_EQ(popup->BodyText(), GameManager::Localize(BootSceneController::kLoadErrorKey));
    EXPECT_FALSE(popup->BodyText().empty());
    // Mode 0 is the message with a single button, whose label sits at index 2; the quit question
    // used mode 1 with indices 0 and 1.
    EXPECT_EQ(popup->Mode(), 0);
    EXPECT_EQ(popup->ButtonLabel(2), "OK");
    EXPECT_TRUE(GameManager::HasLoadError());

    // Other files may lie in the folder as well, so the kept copy is recognised by its size of
    // 5000 bytes and a name that differs from the save's.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != SaveFileManager::kSaveFileName &&
            std::filesystem::file_size(entry) == 5000)
            ++kept;
    EXPECT_EQ(kept, 1) << "the unreadable file is kept under another name";

    EXPECT_EQ(game.Scene(), static_cast<int>(SceneId::Boot)) << "the title waits for the message";
    game.Tap("Return");
    ASSERT_TRUE(game.Until([&] { return AtTitle(game); }, 10));
    EXPECT_TRUE(GameManager::IsSavingEnabled());
    EXPECT_EQ(GameManager::Get()->GetPointsTotal(), 0u) << "the game goes on from the defaults";
}

}  // namespace
}  // namespace jiffy

namespace jiffy {
namespace {

TEST(BootFlow, AStoreClientThatCannotStartEndsTheGameWithAnError) {
    test::DataFolder data("no-store");
    // The factory must be set before the rig is built, because the rig launches the game in its
    // constructor.
    SteamApiHost::SetClientFactory([&] {
        auto c = std::make_unique<LocalSteamClient>(
            SteamStartInfo{data.path.string(), "tester", "en_GB", 1, false});
        c->SetFault(SteamCall::Init, SteamFault::Fail);
        return c;
    });
    std::vector<std::string> errors;
    // The sink writes into the local list by reference, so it is removed before the list goes out
    // of scope.
    int sink = eng::Log::AddSink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    {
        test::GameRig game(data.path);
        // Frames stops early once quitting is requested, so ten is only an upper limit.
        game.Frames(10);
        EXPECT_TRUE(game.Host().QuitRequested()) << "no waiting for ever";
        EXPECT_TRUE(GameFailedToStart());
        EXPECT_EQ(game.Scene(), 0) << "nothing of the game starts";
    }
    eng::Log::RemoveSink(sink);
    // The factory is static and holds a reference to this test's data folder, so it is cleared
    // before that folder object is destroyed.
    SteamApiHost::SetClientFactory({});
    EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace jiffy

// Run select inside the whole game: locked runs are refused, the column wraps, a drag reaches every
// run, the record panel follows the calendar, and starting a run enters its first stage.
#include <gtest/gtest.h>

#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/GameDatabase.h"
#include "core/flow/GameRig.h"
#include "core/flow/TitleScreenController.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "save/data/SaveData.h"
#include "stages/actors/AnimationQueue.h"
#include "ui/framework/RunPlanText.h"
#include "ui/screens/run_select/RunSelectScreenController.h"
#include "ui/screens/run_select/RunSelectView.h"
#include "ui/screens/run_select/RunSelectViewRoot.h"

namespace jiffy {
namespace {

using test::DataFolder;
using test::GameRig;
using S = RunSelectState;

// Boots to the waiting title, asks for the run select scene and polls until its controller is
// browsing. The result is null if either wait runs out, so callers assert on it before sending
// keys. When the title is already waiting, the first wait is met at once.
RunSelectScreenController* OpenRunSelect(GameRig& game) {
    if (!game.Until([&] {
            auto* t = game.Find<TitleScreenController>();
            return t && t->State() == TitleState::Waiting;
        }))
        return nullptr;
    GameServices::RequestScene(SceneId::RunSelect);
    RunSelectScreenController* c = nullptr;
    game.Until([&] {
        // Looked up again on each poll, because the controller can only be found once the
        // requested scene is up.
        c = game.Find<RunSelectScreenController>();
        return c && c->State() == S::Browsing;
    });
    // The wait's own result is dropped, so the state is checked again here: a controller that was
    // found but never began browsing counts as a failure.
    return c && c->State() == S::Browsing ? c : nullptr;
}

// Goes through the view root on each call, so it may only be used while the run select screen is
// up.
RunSelectView& View() {
    return RunSelectViewRoot::Instance()->View();
}

TEST(RunSelect, EveryRunOwnsAnEqualShareOfTheScrollbar) {
    struct Case {
        float value;
        int plan;
    };
    // The expected index is the value times 18, rounded down and held to 0..17: 0.05 gives 0.9 and
    // so 0, 0.999 gives 17.98 and so 17, and 1 gives 18, which is held at 17. Values outside 0..1
    // end at the nearest run.
    for (Case c : {Case{0, 0}, Case{0.05f, 0}, Case{0.5f, 9}, Case{16.5f / 18, 16}, Case{0.999f, 17},
                   Case{1, 17}, Case{-1, 0}, Case{2, 17}})
        EXPECT_EQ(RunSelectView::PlanForScroll(c.value), c.plan) << c.value;
}

TEST(RunSelect, LockedRunsAreRefusedAndTheColumnWraps) {
    // The cursor is static and outlives a game, so each test that opens the screen sets it first
    // instead of inheriting the last test's run.
    RunSelectView::cursor = 0;
    DataFolder data("runs-locked");
    GameRig game(data.path);
    RunSelectScreenController* c = OpenRunSelect(game);
    ASSERT_TRUE(c);
    EXPECT_FALSE(RunSelectView::IsPlanUnlocked(0));
    // Indices run from 0 to 17; one just outside either end counts as locked.
    EXPECT_FALSE(RunSelectView::IsPlanUnlocked(-1));
    EXPECT_FALSE(RunSelectView::IsPlanUnlocked(18));
    game.Tap("Return");
    game.Frames(30);
    EXPECT_EQ(c->State(), S::Browsing) << "a locked run is refused";
    EXPECT_FALSE(View().decided);
    // With the cursor at 0 the cards start two runs earlier and wrap: card 0 shows index 16, card
    // 1 shows 17, and card 2, the centre, shows (16 + 2) % 18 = 0.
    for (int k = 0; k < RunSelectView::kCards; ++k) EXPECT_EQ(View().CardPlan(k), (16 + k) % 18) << k;
    game.Tap("Up");
    EXPECT_EQ(RunSelectView::cursor, 17);
    // No frames are run between these taps, so the second one arrives while the column is still
    // moving: 17 wraps to 0, then goes on to 1.
    game.Tap("Down");
    game.Tap("Down");
    EXPECT_EQ(RunSelectView::cursor, 1) << "a step during a slide starts a new one from the new run";
    game.Frames(30);
    EXPECT_FALSE(View().Sliding());
    EXPECT_EQ(View().CardPlan(RunSelectView::kCentre), 1);
    // The bar is placed in 17 steps but read in 18 shares, and the two agree: index 1 stands at
    // 1/17, about 0.059, and 0.059 * 18 = 1.06 reads back as 1.
    EXPECT_NEAR(View().Scroll()->Value(), 1.0f / 17, 1e-4);
    // Opening a run of each group: every run of the first world, then all six groups.
    GameManager::Instance()->GetSaveData().SetWorldCleared(1, true);
    EXPECT_TRUE(RunSelectView::IsPlanUnlocked(2));
    // Index 2 is the last of the first three runs; index 3 begins the next group and needs more
    // than world 1.
    EXPECT_FALSE(RunSelectView::IsPlanUnlocked(3));
    EXPECT_FALSE(RunSelectView::IsPlanUnlocked(15));
    for (int w = 2; w <= 5; ++w) GameManager::Instance()->GetSaveData().SetWorldCleared(w, true);
    EXPECT_TRUE(RunSelectView::IsPlanUnlocked(17));
    game.Tap("Escape");
    EXPECT_TRUE(game.Until([&] { return game.Scene() == static_cast<int>(SceneId::MainMenu); }, 10));
}

TEST(RunSelect, TheRecordPanelKeepsOnlyThisMonthsBest) {
    RunSelectView::cursor = 0;
    DataFolder data("runs-month");
    GameRig game(data.path);
    ASSERT_TRUE(OpenRunSelect(game));
    SaveData& save = GameManager::Instance()->GetSaveData();
    // Records are looked up by run number from 1, while the view's functions take an index from 0:
    // record 1 is read below as index 0, and record 10 as index 9.
    RunRecord& time = *save.GetRunRecord(1);
    // Month's best and its date, then the overall best and its date, then the attempts. Times are
    // in centiseconds, so 6000 reads 1:00.00 and 5432 reads 0:54.32.
    time = RunRecord(6000, {2026, 2, 27, 9, 0, 0}, 5432, {2026, 1, 3, 9, 0, 0}, 4, 2);
    RunRecord& points = *save.GetRunRecord(10);
    points = RunRecord(2500, {2026, 3, 1, 9, 0, 0}, 3100, {2026, 2, 1, 9, 0, 0}, 3, 1);
    const LocalDateTime march{2026, 3, 1, 12, 0, 0}, february{2026, 2, 28, 12, 0, 0};
    // The calendar month decides, not the days passed: a best of 27 February is already gone on 1
    // March. The record itself is untouched, so the February reading below still finds it.
    EXPECT_EQ(RunSelectView::MonthlyText(save, 0, march), GameManager::Localize("run_select.no_month"));
    EXPECT_EQ(RunSelectView::MonthlyText(save, 0, february), "1:00.00");
    EXPECT_EQ(RunSelectView::BestText(save, 0), "0:54.32");
    EXPECT_EQ(RunSelectView::MonthlyText(save, 9, march), "2,500 pts");
    EXPECT_EQ(RunSelectView::BestText(save, 9), "3,100 pts");
    EXPECT_EQ(RunSelectView::BestText(save, 4), GameManager::Localize("run_select.no_record"));
    // On screen, read with the calendar the game was given (March).
    View().Open();
    EXPECT_EQ(View().MonthlyBestText()->text, GameManager::Localize("run_select.no_month"));
    EXPECT_EQ(View().BestRecordText()->text, "0:54.32");
    EXPECT_EQ(View().AttemptsText()->text, "4");
}

// The centre card carries the preview of its run: spawned from the run's template with the run's
// name, in the state that fits the run, replaced by the cover while the column slides, and stamped
// when the run is chosen. Every template holds one pip per stage its run draws.
TEST(RunSelect, TheCentreCardPreviewsItsRun) {
    RunSelectView::cursor = 0;
    DataFolder data("runs-preview");
    GameRig game(data.path);
    ASSERT_TRUE(OpenRunSelect(game));
    const GameDatabase* db = GameManager::GetGameDatabase();
    ASSERT_NE(db, nullptr);
    for (int plan = 0; plan < RunSelectView::kPlanCount; ++plan) {
        const eng::GameObject* t = View().PreviewTemplate(plan);
        ASSERT_NE(t, nullptr) << plan;
        // Draw plans are keyed by run number, hence the index plus one.
        const DrawPlan* p = db->drawPlans.Get(plan + 1);
        ASSERT_NE(p, nullptr);
        const eng::GameObject* pips = t->FindChild("Pips");
        ASSERT_NE(pips, nullptr);
        EXPECT_EQ(static_cast<int>(pips->Children().size()), p->StageCount()) << plan;
        const auto* scoring = t->FindChild("Scoring")->GetComponent<eng::Image>();
        // Compares two booleans, so it fails both for a points run without the coin and for a time
        // run with it.
        EXPECT_EQ(scoring->sprite.find("coin") != std::string::npos, p->ScoredByPoints()) << plan;
    }
    // Asks for the animator anew each time, since the preview goes away during a slide; with no
    // preview it answers false instead of following a null pointer.
    const auto state = [&](const char* name) {
        AnimationQueue* q = View().PreviewAnimator();
        return q && q->GetAnimator() && q->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName(name);
    };
    const auto second = [&] {
        const eng::GameObject* p = View().Preview();
        const eng::GameObject* t = p ? p->FindChild("Plate/Second") : nullptr;
        return t ? t->GetComponent<eng::Text>()->text : std::string("(none)");
    };
    ASSERT_NE(View().Preview(), nullptr);
    EXPECT_EQ(second(), GameManager::Localize(RunPlanText::SecondNameKey(0)));
    EXPECT_TRUE(state(RunSelectView::kPreviewLocked)) << "run 1 is locked on a fresh save";
    EXPECT_FALSE(View().CoverShown());
    // The preview already spawned for run 1 was locked; this opens run 2 before the cursor reaches
    // it, so the next preview starts in the normal state.
    GameManager::Instance()->GetSaveData().SetWorldCleared(1, true);
    game.Tap("Down");
    EXPECT_EQ(View().Preview(), nullptr) << "no preview while the column slides";
    EXPECT_TRUE(View().CoverShown());
    game.Frames(30);
    ASSERT_NE(View().Preview(), nullptr);
    EXPECT_FALSE(View().CoverShown());
    EXPECT_EQ(second(), GameManager::Localize(RunPlanText::SecondNameKey(1)));
    EXPECT_TRUE(state(RunSelectView::kPreviewNormal));
    EXPECT_EQ(View().Preview()->Parent()->Name(), "Card2") << "it stands on the centre card";
    game.Tap("Return");
    ASSERT_TRUE(View().decided);
    // Gives the animator time to enter the chosen state before it is read.
    game.Frames(2);
    EXPECT_TRUE(state(RunSelectView::kPreviewConfirmed));
    EXPECT_EQ(second(), GameManager::Localize(RunPlanText::SecondNameKey(1)));
}

TEST(RunSelect, StartingARunEntersItsFirstStageAndCountsTheAttempt) {
    RunSelectView::cursor = 0;
    DataFolder data("runs-start");
    GameRig game(data.path);
    // The save is changed only once the title is waiting, and before run select opens, so the
    // screen finds run 1 unlocked from the start.
    ASSERT_TRUE(game.Until([&] {
        auto* t = game.Find<TitleScreenController>();
        return t && t->State() == TitleState::Waiting;
    }));
    GameManager::Instance()->GetSaveData().SetWorldCleared(1, true);
    RunSelectScreenController* c = OpenRunSelect(game);
    ASSERT_TRUE(c);
    game.Tap("Return");
    EXPECT_TRUE(View().decided);
    GameManager* gm = GameManager::Instance();
    ASSERT_TRUE(game.Until([&] { return gm->RunMode == 1; }, 5));
    EXPECT_EQ(gm->RunOrder.planId, 1);
    // The attempt is counted when the run starts, before any stage has been played.
    EXPECT_EQ(gm->GetSaveData().GetRunRecord(1)->Attempts, 1);
    const int kind = static_cast<int>(gm->RunOrder.GetStageKind());
    EXPECT_EQ(kind, 1) << "run 1 draws the walking figures' stages";
    // The manager's stage index is one lower than the number the run order gives.
    EXPECT_EQ(gm->StageIndex, gm->RunOrder.GetStageIndex() - 1);
    EXPECT_TRUE(game.Until(
        [&] { return game.Scene() == static_cast<int>(GameServices::SceneIdForStageKind(kind)); }, 10));
    EXPECT_EQ(RunSelectView::cursor, 0) << "the screen reopens on the run chosen last";
}

}  // namespace
}  // namespace jiffy

// A finished run's results: confirm pressed while the screen still fades in and pauses, as an
// impatient player does, neither closes a message unseen nor takes the choice under the cursor (the
// next run) before the choice is offered.
#include <gtest/gtest.h>

#include "Player.h"

namespace jiffy::test {
namespace {

TEST(RunResults, ConfirmDuringThePauseIsNotTakenAsTheChoice) {
    DataFolder data("run-results-pause");
    TestCalendar calendar;
    Player p(data.path, calendar);
    p.Save().SetWorldCleared(ToInt(StageKind::Walkers), true);
    p.Save().SetFeatureFlag(0, true);
    p.Save().SetFeatureFlag(3, true);
    ASSERT_TRUE(p.ToMainMenu()) << p.Error();
    ASSERT_TRUE(p.Choose(MainMenuItem::Runs)) << p.Error();
    ASSERT_TRUE(p.StartRun(0)) << p.Error();
    int stages = 0;
    ASSERT_TRUE(p.PlayRunToResults(stages)) << p.Error();

    auto* results = p.Game().Find<StageClearScreenController>();
    ASSERT_NE(results, nullptr);
    MenuListViewA* panel = GameManager::GetUiRoot()->RunResult();
    ASSERT_NE(panel, nullptr);
    // Confirm every few frames until the pause is over.
    int presses = 0;
    ASSERT_TRUE(p.Wait(
        [&] {
            if (results->RunState() > RunResultState::Pause) return true;
            if (p.Tick(4)) {
                p.Game().Tap("Return");
                ++presses;
            }
            return false;
        },
        10, "the results' pause to end"))
        << p.Error();
    EXPECT_GE(presses, 3);
    p.Game().Seconds(1.5f);
    EXPECT_EQ(p.Scene(), static_cast<int>(SceneId::Results));
    EXPECT_FALSE(panel->decided) << "a press made before the choice was offered chose it";
    if (results->Messages()) {
        MessageWindow* w = p.Game().Find<MessageWindow>();
        ASSERT_NE(w, nullptr) << "the results' messages show once the pause is over";
        EXPECT_FALSE(w->done) << "a press made before the message showed closed it";
    } else {
        EXPECT_EQ(results->RunState(), RunResultState::Choice);
    }
}

}  // namespace
}  // namespace jiffy::test

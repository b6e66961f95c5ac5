#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "stages/ScriptedGame.h"
#include "stages/StageConditions.h"

namespace jiffy::test {
namespace {

constexpr int kCourses = 50;

struct CourseScripts {
    static constexpr const char* kName = "course-scripts";
};
using ScriptedCourse = ScriptedGame<CourseScripts>;

// Goals 52 and 53: a streak of won gambles of choice pair 1 or 2.
bool IsGambleStreak(int32_t kind) {
    return kind == 52 || kind == 53;
}

int LongestRunOf(const std::vector<bool>& list, bool value) {
    int best = 0, run = 0;
    for (bool v : list) {
        run = v == value ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// Every recorded run earns three medals at 60 frames a second, and the same presses still do at 30
// and at 144: the presses are timed from the start, and the runner's motion is worked out per step.
class CourseSolution : public ScriptedCourse, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(CourseSolution, EarnsThreeMedals) {
    const auto [course, fps] = GetParam();
    std::string error;
    const nlohmann::json state = Play(fmt::format("stage course {}\nsolve\nuntil cleared\nstate\n", course),
                                      error, static_cast<float>(fps));
    ASSERT_EQ(error, "");
    EXPECT_EQ(state["stage"], course);
    EXPECT_EQ(state["medals"], 3) << "amount " << state["amount"];
    // Three medals never ride on a roll: the play takes the sure side of every choice and touches no
    // gamble (a gamble taken enters false in the list of sure picks of its pair).
    const GameManager* gm = GameManager::Get();
    ASSERT_NE(gm, nullptr);
    for (const std::vector<bool>* sure : {&gm->CourseResultsD, &gm->CourseResultsC})
        for (bool picked : *sure) EXPECT_TRUE(picked) << "a gamble was touched";
    // Its goals are met too, but for the streaks of won gambles, which a sure run never takes.
    for (const StageCondition& c : ConditionsOfStage(StageKind::Course, course)) {
        if (IsGambleStreak(c.kind)) continue;
        EXPECT_TRUE(c.met) << "condition " << c.id << " (kind " << c.kind << ", threshold " << c.threshold
                           << ")";
    }
}
std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    return fmt::format("Course{:03}At{}", std::get<0>(info.param), std::get<1>(info.param));
}
INSTANTIATE_TEST_SUITE_P(Recorded, CourseSolution,
                         ::testing::Combine(::testing::Range(1, kCourses + 1), ::testing::Values(60)),
                         CaseName);
// The other two rates on a spread of courses: lessons, and short to the longest mixed ones
// (tools/levels/course/make_courses.py check plays all fifty at all three).
INSTANTIATE_TEST_SUITE_P(OtherRates, CourseSolution,
                         ::testing::Combine(::testing::Values(1, 4, 7, 10, 14, 15, 18, 27, 33, 36, 44, 48,
                                                              50),
                                            ::testing::Values(30, 144)),
                         CaseName);

// Each course goal (kinds 51 to 56) is named by some condition, and each names a course that exists, so
// the runs above and below check them all.
TEST_F(ScriptedCourse, EveryCourseGoalNamesACourse) {
    const GameDatabase* db = GameManager::GetGameDatabase();
    ASSERT_NE(db, nullptr);
    std::set<int32_t> kinds;
    for (const UnlockCondition& c : db->unlockConditions.items) {
        if (StageKindOfCondition(c.kind) != StageKind::Course) continue;
        kinds.insert(c.kind);
        EXPECT_TRUE(c.stage >= 1 && c.stage <= kCourses)
            << "condition " << c.id << " names course " << c.stage;
    }
    EXPECT_EQ(kinds, (std::set<int32_t>{51, 52, 53, 54, 55, 56}));
}

// A streak of won gambles can be met where a goal names it: the course's gamble run jumps for as many
// gambles of the pair in a row as the goal asks, so winning each roll meets it.
TEST_F(ScriptedCourse, GambleStreakGoalsCanBeMet) {
    const GameDatabase* db = GameManager::GetGameDatabase();
    ASSERT_NE(db, nullptr);
    int goals = 0;
    for (const UnlockCondition& c : db->unlockConditions.items) {
        if (!IsGambleStreak(c.kind)) continue;
        ++goals;
        const std::string script =
            ReadSourceFile(fmt::format("tests/scripts/course_gambles_{}.txt", c.stage));
        ASSERT_FALSE(script.empty()) << "no gamble run for course " << c.stage << " (condition " << c.id
                                     << ")";
        std::string error;
        Play(script, error);
        ASSERT_EQ(error, "") << "course " << c.stage;
        // A gamble taken enters false in its pair's list of sure picks: D for pair 1, C for pair 2.
        const GameManager* gm = GameManager::Get();
        ASSERT_NE(gm, nullptr);
        const std::vector<bool>& sure = c.kind == 52 ? gm->CourseResultsD : gm->CourseResultsC;
        EXPECT_GE(LongestRunOf(sure, false), std::max(1, c.threshold))
            << "condition " << c.id << " on course " << c.stage;
    }
    EXPECT_GT(goals, 0);
}

// Every way a course is lost, each shown by a script of its own.
TEST_F(ScriptedCourse, EachWayOfFailingFails) {
    for (const char* name : {"course_fail_obstacle", "course_fail_crusher", "course_fail_pit"}) {
        const std::string script = ReadSourceFile(fmt::format("tests/scripts/{}.txt", name));
        ASSERT_FALSE(script.empty()) << name;
        std::string error;
        const nlohmann::json state = Play(script, error);
        EXPECT_EQ(error, "") << name;
        EXPECT_EQ(state["failed"], true) << name;
        EXPECT_EQ(state["medals"], 0) << name;
    }
}

// A runner left alone meets the first obstacle with nothing to spare, or gathers too little.
TEST_F(ScriptedCourse, DoingNothingNeverEarnsThreeMedals) {
    for (int course : {1, 2, 25, 50}) {
        std::string error;
        const nlohmann::json state = Play(fmt::format("stage course {}\nwait 70\nstate\n", course), error);
        ASSERT_EQ(error, "");
        EXPECT_LT(state["medals"].get<int>(), 3) << "course " << course;
    }
}

}  // namespace
}  // namespace jiffy::test

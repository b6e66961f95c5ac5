#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "stages/ScriptedGame.h"

namespace jiffy::test {
namespace {

constexpr int kCourses = 50;

struct CourseScripts {
    static constexpr const char* kName = "course-scripts";
};
using ScriptedCourse = ScriptedGame<CourseScripts>;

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
                         ::testing::Combine(::testing::Values(1, 4, 7, 10, 18, 27, 36, 44, 48, 50),
                                            ::testing::Values(30, 144)),
                         CaseName);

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

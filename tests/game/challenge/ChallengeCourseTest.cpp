/*
 * Checks how a challenge course is read and measured. The shipped course must load with enough
 * checkpoints and with both moving and rotating pieces, while a small valid course is damaged by
 * one text replacement per case to see that Parse refuses it and names the right field. The last
 * two tests give CourseGeometry fixed numbers, for a shuttle's place over time and for the gap
 * between two tops.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/challenge/ChallengeCourse.h"
#include "game/challenge/CourseGeometry.h"

namespace game {

namespace {

TEST(ChallengeCourseTest, TheShippedCourseLoadsAndIsPlayable) {
    ChallengeCourse::ReadResult shipped = ChallengeCourse::Load();
    // The message is streamed only when the assertion fails, so error is dereferenced only when
    // there is no course.
    ASSERT_TRUE(shipped.course) << shipped.error->Message();
    const ChallengeCourse& course = *shipped.course;
    EXPECT_GE(course.CheckPoints().size(), 4u);
    bool moving = false, rotating = false;
    for (const ChallengeCourse::Piece* piece : course.Path()) {
        moving = moving || piece->kind == ChallengeCourse::Kind::Moving;
        rotating = rotating || piece->kind == ChallengeCourse::Kind::Rotating;
    }
    EXPECT_TRUE(moving);
    EXPECT_TRUE(rotating);
}

// A small valid course; each case below breaks one thing of it.
constexpr const char* kValid = R"({
  "playerSpawn": [0, 0, 0], "finish": [0, 0, 20],
  "sections": [
    {"name": "a", "pieces": [
      {"kind": "static", "position": [0, 0, 0], "size": [4, 1, 4]},
      {"kind": "moving", "position": [0, 0, 4.2], "size": [4, 0.6, 4], "to": [0, 0, 6], "moveTime": 2, "waitTime": 1},
      {"kind": "static", "position": [0, 0, 14.6], "size": [4, 1, 4]}],
     "checkpoint": {"position": [0, 0, 14.6]}},
    {"name": "b", "pieces": [
      {"kind": "static", "position": [0, 0, 20], "size": [4, 1, 4]}]}
  ]
})";

// One edit of kValid. Only the first occurrence of from is replaced, so it must hold enough of the
// text around the value to hit the intended place.
struct BrokenCourse {
    const char* name;
    const char* from;  // replaced in kValid
    const char* to;
    const char* field;  // the field the message names
};

void PrintTo(const BrokenCourse& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenCourseTest : public ::testing::TestWithParam<BrokenCourse> {};

TEST(ChallengeCourseTest, TheSmallCourseIsValid) {
    ChallengeCourse::ReadResult result = ChallengeCourse::Parse(kValid);
    EXPECT_TRUE(result.course) << result.error->Message();
}

TEST_P(BrokenCourseTest, IsRefusedNamingTheField) {
    const BrokenCourse& broken = GetParam();
    std::string text = kValid;
    const std::size_t at = text.find(broken.from);
    // Stops a case whose text is not found in kValid; replace would throw on npos.
    ASSERT_NE(at, std::string::npos) << broken.from;
    text.replace(at, std::string(broken.from).size(), broken.to);
    ChallengeCourse::ReadResult result = ChallengeCourse::Parse(text);
    ASSERT_FALSE(result.course);
    EXPECT_EQ(result.error->field, broken.field) << result.error->Message();
    EXPECT_EQ(result.error->file, "config/ChallengeCourse.json");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCourseTest,
    ::testing::Values(
        BrokenCourse{"a gap too wide for the hop", "[0, 0, 14.6], \"size\"", "[0, 0, 18.6], \"size\"",
                     "sections[0].pieces[2]"},
        BrokenCourse{"a shuttle that never comes close", "\"to\": [0, 0, 6]", "\"to\": [0, 0, 1]",
                     "sections[0].pieces[2]"},
        BrokenCourse{"a step up higher than the hop", "[0, 0, 14.6], \"size\"", "[0, 0.7, 14.6], \"size\"",
                     "sections[0].pieces[2]"},
        BrokenCourse{"a checkpoint off the path", "\"position\": [0, 0, 14.6]}",
                     "\"position\": [5, 0, 14.6]}", "sections[0].checkpoint"},
        BrokenCourse{"a spawn in the air", "\"playerSpawn\": [0, 0, 0]", "\"playerSpawn\": [0, 2, 0]",
                     "playerSpawn"},
        BrokenCourse{"a finish beside the last platform", "\"finish\": [0, 0, 20]", "\"finish\": [9, 0, 20]",
                     "finish"},
        BrokenCourse{"an unknown kind", "\"kind\": \"moving\"", "\"kind\": \"sliding\"",
                     "sections[0].pieces[1].kind"},
        BrokenCourse{"a shuttle without its timing", ", \"moveTime\": 2", "",
                     "sections[0].pieces[1].moveTime"},
        BrokenCourse{"a misspelt field", "\"waitTime\"", "\"waittime\"", "sections[0].pieces[1].waittime"},
        BrokenCourse{"a platform too narrow", "[4, 0.6, 4]", "[1, 0.6, 4]", "sections[0].pieces[1].size"},
        BrokenCourse{"not JSON", "{\"name\": \"b\"", "{\"name\" \"b\"", ""}));

TEST(CourseGeometryTest, AShuttleGoesOutRestsComesBackAndRests) {
    struct Case {
        double at;
        float fraction;
    };
    // A leg of 2 and a rest of 1 make a cycle of 6: out until 2, rest until 3, back until 5, rest
    // until 6. Time 7 is therefore 1 into the second cycle, half way out again.
    for (const Case& sample : {Case{0, 0}, Case{1, 0.5f}, Case{2, 1}, Case{2.5, 1}, Case{4, 0.5f}, Case{5, 0},
                               Case{5.5, 0}, Case{7, 0.5f}}) {
        EXPECT_FLOAT_EQ(CourseGeometry::ShuttleFraction(sample.at, 2, 1), sample.fraction) << sample.at;
    }
    // Without rest it turns at once at either end.
    EXPECT_FLOAT_EQ(CourseGeometry::ShuttleFraction(1.9, 2, 0), 0.95f);
    EXPECT_FLOAT_EQ(CourseGeometry::ShuttleFraction(2.1, 2, 0), 0.95f);
}

TEST(CourseGeometryTest, GapsBetweenTopsTurnWithThem) {
    CourseGeometry::Footprint a{{0, 0}, {1, 1}, 0, 0};
    CourseGeometry::Footprint b{{0, 5}, {0.5f, 2}, 0, 0};
    EXPECT_NEAR(CourseGeometry::Gap(a, b), 2, 1e-4f);
    b.yaw = 90;  // now 4 wide across, 1 deep
    // Turned, b reaches 0.5 towards a instead of 2: 5 - 1 - 0.5 = 3.5.
    EXPECT_NEAR(CourseGeometry::Gap(a, b), 3.5f, 1e-4f);
    b.center = {0, 1.2f};
    // The half depths add up to 1.5, more than the 1.2 between the centres; overlapping tops give
    // 0, not a negative gap.
    EXPECT_FLOAT_EQ(CourseGeometry::Gap(a, b), 0);
}

}  // namespace

}  // namespace game

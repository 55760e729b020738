/*
 * Plays the shipped course itself: a player dropped beside the start pad must die within 4 s and
 * be left with two lives.
 */
#include "tests/game/challenge/ChallengeWorldFixture.h"

namespace game::testing {

namespace {

class ShippedCourseTest : public ChallengeWorldTest {};

TEST_F(ShippedCourseTest, AFallOffTheStartPadCostsALife) {
    ChallengeCourse::ReadResult shipped = ChallengeCourse::Load();
    ASSERT_TRUE(shipped.course) << shipped.error->Message();
    MakeWorld(*shipped.course);
    StartCourse();
    PutPlayer({12, 0, -2});
    RunUntil([this] { return player()->isDead(); }, 4);
    EXPECT_EQ(player()->Health(), 2) << PlayerAt().y;
}

}  // namespace

}  // namespace game::testing

#include "engine/physics/Rigidbody.h"
#include "tests/game/challenge/ChallengeWorldFixture.h"

namespace game::testing {

namespace {

struct HopCase {
    const char* name;
    float ledgeDrop;  // how far below the next platform's top lies (none: no platform)
    bool hops;
};

void PrintTo(const HopCase& hopCase, std::ostream* out) {
    *out << hopCase.name;
}

// A pad ending at z 3; beyond it, just ahead, a lower platform or nothing.
class HopTest : public ChallengeWorldTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(HopTest, RunningOffAnEdgeHopsOnlyWithNoPlatformCloseBelow) {
    const HopCase& hopCase = GetParam();
    std::vector<Piece> pieces{Still({0, 0, 0}, {6, 1, 6})};
    if (hopCase.ledgeDrop > 0)
        pieces.push_back(Still({0, -hopCase.ledgeDrop, 6}, {6, 1, 6}));
    pieces.push_back(Still({0, 0, 40}, {6, 1, 6}));
    MakeWorld(TestCourse(pieces, {0, 0, 0}, {0, 0, 40}));
    StartCourse();
    Stick(0, 1);
    RunUntil([this] { return player()->isOnPlatform(); }, 1);
    RunUntil([this] { return !player()->isOnPlatform(); }, 2);
    Frames(2);
    Stick(0, 0);
    EXPECT_EQ(player()->isJumping(), hopCase.hops);
    EXPECT_EQ(player()->GetComponent<engine::Rigidbody>()->velocity().y > 1, hopCase.hops);
}

INSTANTIATE_TEST_SUITE_P(Ledges, HopTest,
                         ::testing::Values(HopCase{"ledge 1.5 below", 1.5f, false},
                                           HopCase{"nothing within 2", 0, true},
                                           HopCase{"ledge 3 below", 3, true}));

}  // namespace

}  // namespace game::testing

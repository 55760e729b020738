/*
 * Checks the bar's geometry through its static functions, then the moving needle through the value
 * change event. The fixture listens to that event and stores two readings each time: the
 * multiplier the bar reports and the one computed from the needle's position. Comparing the two
 * lists shows that the payout and the picture agree.
 */
#include "game/screens/MultiplierBar.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/game/screens/LevelEndTestSupport.h"

namespace game::testing {
namespace {

TEST(MultiplierBarSectionsTest, TheNeedleSweepsFromTheLeftEndToTheRightAndBack) {
    const float half = MultiplierBar::Width() / 2;
    EXPECT_FLOAT_EQ(MultiplierBar::NeedleOffset(0), -half);
    EXPECT_NEAR(MultiplierBar::NeedleOffset(0.5f), half, 1e-3);
    // An argument of 1 is a full trip there and back, so 1.25 is a quarter into the second trip,
    // halfway to the right end.
    EXPECT_NEAR(MultiplierBar::NeedleOffset(1.25f), 0, 1e-3);
    EXPECT_EQ(MultiplierBar::MultiplierAt(-half), 2);
    EXPECT_EQ(MultiplierBar::MultiplierAt(0), 5);
    EXPECT_EQ(MultiplierBar::MultiplierAt(half), 2);
}

class MultiplierBarTest : public LevelEndTest {
protected:
    MultiplierBarTest() {
        bar = MultiplierBar::Build(world->CreateGameObject("Holder")->transform());
        needle = bar->transform().Find("Needle");
        bar->onValueChange.AddListener("Record", [this] {
            values.push_back(bar->CurrentMultiplier());
            underNeedle.push_back(MultiplierBar::MultiplierAt(needle->localPosition().x));
        });
    }

    MultiplierBar* bar = nullptr;
    engine::Transform* needle = nullptr;
    std::vector<int> values;
    std::vector<int> underNeedle;
};

TEST_F(MultiplierBarTest, EachSectionSetsItsMultiplierAsTheNeedleEntersIt) {
    bar->StartAnim();
    ASSERT_EQ(values, std::vector<int>{2})
        << "a claim before the first edge takes the section the needle is in";
    RunSeconds(MultiplierBar::kSweepTime + 0.05);
    // Repeated values are merged, since the event may report the same section again; what counts
    // is the order of sections entered. One sweep crosses the middle 5 twice and touches 2 at both
    // ends.
    std::vector<int> entered;
    for (int value : values) {
        if (entered.empty() || entered.back() != value)
            entered.push_back(value);
    }
    const std::vector<int> thereAndBack{2, 3, 4, 5, 4, 3, 2, 3, 4, 5, 4, 3, 2};
    EXPECT_EQ(entered, thereAndBack);
    // The first value came before the needle was first posed.
    EXPECT_EQ(std::vector<int>(values.begin() + 1, values.end()),
              std::vector<int>(underNeedle.begin() + 1, underNeedle.end()))
        << "the multiplier always matches the section under the needle";
}

TEST_F(MultiplierBarTest, StoppedTheNeedleAndItsMultiplierStay) {
    bar->StartAnim();
    RunSeconds(MultiplierBar::kSweepTime * 0.4);
    bar->StopAnim();
    // One more frame runs before the sample, so a needle still moved by a leftover update would
    // show in the later comparison.
    Step();
    const int stopped = bar->CurrentMultiplier();
    const float at = needle->localPosition().x;
    RunSeconds(2);
    EXPECT_EQ(bar->CurrentMultiplier(), stopped);
    EXPECT_FLOAT_EQ(needle->localPosition().x, at);
    EXPECT_EQ(MultiplierBar::MultiplierAt(at), stopped);
}

}  // namespace
}  // namespace game::testing

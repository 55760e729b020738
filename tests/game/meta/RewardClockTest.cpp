/*
 * Checks the wait computed from a stored time stamp and the countdown text made from it, without a
 * world or a real clock. Remaining takes the stamp by reference and may rewrite it, so the tests
 * check both the result and the stamp afterwards. The wait it returns is also passed to
 * SecondToTime, tying the two together.
 */
#include "game/meta/RewardClock.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/meta/RouletteButton.h"

namespace game::testing {
namespace {

constexpr long long kMin = std::numeric_limits<long long>::min();
constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kNow = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr long long kInterval = 14'400;

TEST(RewardClockTest, AnyStampGivesASaneWait) {
    struct Case {
        const char* name;
        long long stamp;
        long long interval;
        long long remaining;
        long long stampAfter;
    };
    // A stamp up to one interval ahead lengthens the wait by its lead: 14400 + 3600 = 18000. One
    // second beyond that, the stamp is replaced by now and a full interval is due. A zero or
    // negative interval gives no wait, and a huge one is capped at kMax / 2, so that doubling it
    // still fits.
    const Case cases[] = {
        {"never taken", 0, kInterval, 0, 0},
        {"just taken", kNow, kInterval, kInterval, kNow},
        {"half way", kNow - kInterval / 2, kInterval, kInterval / 2, kNow - kInterval / 2},
        {"wait just over", kNow - kInterval, kInterval, 0, kNow - kInterval},
        {"hostile INT64_MIN", kMin, kInterval, 0, kMin},
        // The clock was set back a little: the wait grows by as much.
        {"an hour ahead", kNow + 3600, kInterval, kInterval + 3600, kNow + 3600},
        {"one interval ahead", kNow + kInterval, kInterval, 2 * kInterval, kNow + kInterval},
        // Further ahead than any honest take: counted from now.
        {"just over one interval ahead", kNow + kInterval + 1, kInterval, kInterval, kNow},
        {"hostile INT64_MAX", kMax, kInterval, kInterval, kNow},
        {"no interval", kNow, 0, 0, kNow},
        {"negative interval", kNow, -5, 0, kNow},
        {"hostile interval", kNow, kMax, kMax / 2, kNow},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A copy, because Remaining may write to it.
        long long stamp = test.stamp;
        const long long remaining = RewardClock::Remaining(stamp, test.interval, kNow);
        EXPECT_EQ(remaining, test.remaining);
        EXPECT_EQ(stamp, test.stampAfter);
        EXPECT_NE(RouletteButton::SecondToTime(remaining).find('-'), 0u);
    }
}

TEST(RewardClockTest, ExtremeNowsDoNotOverflow) {
    long long stamp = kMax;
    // A plain subtraction of these two values would overflow; the stamp must still count as too
    // far ahead.
    EXPECT_EQ(RewardClock::Remaining(stamp, kInterval, kMin), kInterval);
    EXPECT_EQ(stamp, kMin);
    stamp = kMin;
    EXPECT_EQ(RewardClock::Remaining(stamp, kInterval, kMax), 0);
}

TEST(RewardClockTest, CountdownTexts) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // Under a minute there are seconds alone, under an hour padded minutes and seconds, and from
    // 3600 hours and minutes with the seconds dropped: 3661 gives 1h 01m. Hours run past 24, and
    // zero or less gives an empty text.
    const Case cases[] = {{59, "59s"},       {61, "01m 01s"}, {3661, "1h 01m"}, {90000, "25h 00m"},
                          {1, "1s"},         {0, ""},         {-1, ""},         {kMin, ""},
                          {3599, "59m 59s"}, {3600, "1h 00m"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.seconds);
        EXPECT_EQ(RouletteButton::SecondToTime(test.seconds), test.text);
    }
}

}  // namespace
}  // namespace game::testing

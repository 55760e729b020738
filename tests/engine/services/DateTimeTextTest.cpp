/*
 * Checks the conversion between seconds since the epoch, calendar fields and the fixed text form.
 * CalendarTime turns seconds into fields and back, ToText writes them and Parse reads them,
 * returning nothing for text that is not in that form. FixedClock replaces the device clock with a
 * set instant and offset, so local times do not depend on the machine running the tests.
 */
#include "engine/services/DateTimeText.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Clock.h"

namespace engine {
namespace {

// Gives the same offset for whatever instant is asked about, so a test sees no daylight saving
// changes.
class FixedClock final : public DeviceClock {
public:
    FixedClock(std::int64_t unixSeconds, int offset) : _unix(unixSeconds), _offset(offset) {}
    std::int64_t UnixSeconds() const override { return _unix; }
    int UtcOffsetSeconds(std::int64_t) const override { return _offset; }

private:
    std::int64_t _unix;
    int _offset;
};

TEST(CalendarTimeTest, SecondsRoundTripAcrossCenturiesAndLeapDays) {
    // Before the epoch, around leap days and century years, far ahead.
    for (std::int64_t seconds :
         {-2208988800LL, -1LL, 0LL, 951782400LL, 951868799LL, 4107542399LL, 253402300799LL}) {
        // Names the value in a failure message, as the loop runs the same checks for all of them.
        // The fourth and fifth lie 86399 s apart: the first and the last second of one leap day.
        SCOPED_TRACE(seconds);
        const CalendarTime time = CalendarTime::FromSecondsSinceEpoch(seconds);
        // Both ways back are checked, through the seconds and through the text. The value -1 must
        // give the last second of the day before the epoch, so the division into days has to round
        // down and not towards zero.
        EXPECT_EQ(time.SecondsSinceEpoch(), seconds);
        EXPECT_EQ(CalendarTime::Parse(time.ToText()), time);
    }
    EXPECT_EQ(CalendarTime::FromSecondsSinceEpoch(951782400).ToText(), "2000-02-29 00:00:00");
    EXPECT_EQ(CalendarTime::FromSecondsSinceEpoch(-1).ToText(), "1969-12-31 23:59:59");
}

// The revenue times are stored as this text: a clock gone wild must not make one the game cannot read.
TEST(CalendarTimeTest, InstantsPastEitherEndOfTheCalendarAreWrittenAtThatEnd) {
    using Limits = std::numeric_limits<std::int64_t>;
    for (std::int64_t seconds :
         {Limits::min(), CalendarTime::kFirstSeconds - 1, CalendarTime::kLastSeconds + 1, Limits::max()}) {
        SCOPED_TRACE(seconds);
        // The values lie one second outside either end and at the limits of the integer type. All
        // must be pulled back to the nearest end before they are written.
        const std::string text = CalendarTime::FromSecondsSinceEpoch(seconds).ToText();
        EXPECT_TRUE(CalendarTime::Parse(text)) << text;
        // An offset of 14 hours on top of the largest integer would overflow if simply added, and
        // the same holds for the smallest with a negative offset. The text must be readable in
        // both directions.
        EXPECT_TRUE(CalendarTime::Parse(LocalTimeAt(FixedClock(seconds, 14 * 3600), seconds).ToText()));
        EXPECT_TRUE(CalendarTime::Parse(LocalTimeAt(FixedClock(seconds, -14 * 3600), seconds).ToText()));
    }
    EXPECT_EQ(CalendarTime::FromSecondsSinceEpoch(Limits::max()).ToText(), "9999-12-31 23:59:59");
    EXPECT_EQ(CalendarTime::FromSecondsSinceEpoch(Limits::min()).ToText(), "0001-01-01 00:00:00");
}

TEST(CalendarTimeTest, DayOfYearCountsFromOneAndReaches366InLeapYears) {
    EXPECT_EQ((CalendarTime{2026, 1, 1}).DayOfYear(), 1);
    EXPECT_EQ((CalendarTime{2026, 12, 31}).DayOfYear(), 365);
    EXPECT_EQ((CalendarTime{2028, 12, 31}).DayOfYear(), 366);
    // 31 days of January, 29 of February in a leap year and the first of March make 61.
    EXPECT_EQ((CalendarTime{2028, 3, 1}).DayOfYear(), 61);
}

TEST(CalendarTimeTest, ParseRefusesAnythingButTheExactForm) {
    const char* malformed[] = {
        "",
        "2026-12-23",
        "2026-12-23 09:41",
        "2026-12-23T09:41:07",
        "2026/12/23 09:41:07",
        "2026-12-23 09:41:07 ",
        " 2026-12-23 09:41:07",
        "2026-13-01 00:00:00",
        "2026-00-10 00:00:00",
        "2026-02-29 00:00:00",  // not a leap year
        "2026-04-31 00:00:00",
        "2026-12-23 24:00:00",
        "2026-12-23 09:60:00",
        "2026-12-23 09:41:60",
        "20x6-12-23 09:41:07",
        "12/23/2026 9:41:07 AM",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        // Parse has to reject wrong separators, stray spaces and missing parts as well as
        // well-formed text that names no real day or time, such as February 29 in 2026.
        EXPECT_FALSE(CalendarTime::Parse(text).has_value());
    }
    // The same day is accepted in 2028, a leap year, along with the highest hour, minute and
    // second.
    EXPECT_EQ(CalendarTime::Parse("2028-02-29 23:59:59"), (CalendarTime{2028, 2, 29, 23, 59, 59}));
}

TEST(CalendarTimeTest, LocalTimeAppliesTheDeviceOffset) {
    const FixedClock clock(1767225600, 7 * 3600);  // 2026-01-01 00:00:00 UTC
    EXPECT_EQ(LocalNow(clock).ToText(), "2026-01-01 07:00:00");
    // One hour west of UTC the same instant still belongs to the previous year, so the offset must
    // carry through hour, day, month and year.
    const FixedClock west(1767225600, -3600);
    EXPECT_EQ(LocalNow(west).ToText(), "2025-12-31 23:00:00");
}

}  // namespace
}  // namespace engine

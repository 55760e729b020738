#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DeviceClock;

// A calendar date and time of day, without a time zone. The outside services
// keep local date-times as text in this form; it is also the text the game
// writes and parses back ("2026-12-23 09:41:07").
struct CalendarTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    bool operator==(const CalendarTime&) const = default;

    // 0001-01-01 00:00:00 and 9999-12-31 23:59:59 as seconds since the epoch:
    // the span the text form holds.
    static constexpr std::int64_t kFirstSeconds = -62'135'596'800;
    static constexpr std::int64_t kLastSeconds = 253'402'300'799;

    // Seconds from 1970-01-01 00:00:00 of the same (unnamed) zone.
    std::int64_t SecondsSinceEpoch() const;
    // Seconds outside kFirstSeconds...kLastSeconds give the nearest end of
    // that span, so that the time's text always reads back.
    static CalendarTime FromSecondsSinceEpoch(std::int64_t seconds);
    // Day of the year, 1 for the first of January, up to 366.
    int DayOfYear() const;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToText() const;
    // The exact form of ToText, with every field in range (the day checked
    // against its month). Anything else is nullopt.
    static std::optional<CalendarTime> Parse(std::string_view text);
};

// Local time of the device clock now, and at a given Unix instant.
CalendarTime LocalNow(const DeviceClock& clock);
CalendarTime LocalTimeAt(const DeviceClock& clock, std::int64_t unixSeconds);

// Days since 1970-01-01 of a proleptic Gregorian date (negative before it).
std::int64_t DaysFromCivil(int year, int month, int day);

}  // namespace engine

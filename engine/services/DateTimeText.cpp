/*
 * Converts between calendar fields, seconds since 1970 and fixed-width text, using integer
 * arithmetic alone. Both directions go through a day count in 400-year eras whose years begin in
 * March, so a leap day falls at the end of a year. Parse accepts just the 19-character form that
 * ToText gives for in-range fields. The local-time functions add the clock's offset to a Unix
 * instant and hand the sum to FromSecondsSinceEpoch, which clamps it to the representable span.
 */
#include "engine/services/DateTimeText.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must be 1 to 12, because it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads exactly `width` digits at `position`.
std::optional<int> Digits(std::string_view text, std::size_t position, std::size_t width) {
    if (position + width > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t index = position; index < position + width; ++index) {
        const char digit = text[index];
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

// Floor division that rounds toward negative infinity.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    // Integer division truncates toward zero, so -1 / 86400 is 0; the correction makes it -1,
    // placing the second before the epoch in the previous day.
    std::int64_t quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0)))
        --quotient;
    return quotient;
}

}  // namespace

// Howard Hinnant's days_from_civil.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as the end of the previous year, after which March is month 0 and
    // February month 11.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
    // Gives the days before a shifted month without a table: April is 1, (153 + 2) / 5 = 31; May
    // is 2, 308 / 5 = 61.
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days. For 1970-01-01 the era is 4 and dayOfEra 135080, so 584388 + 135080
    // - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t CalendarTime::SecondsSinceEpoch() const {
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

CalendarTime CalendarTime::FromSecondsSinceEpoch(std::int64_t seconds) {
    seconds = std::clamp(seconds, kFirstSeconds, kLastSeconds);
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    // Because days was floored, this is 0 to 86399 even before 1970: second -1 gives day -1 and
    // 86399, which is 23:59:59.
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    // civil_from_days
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing. On an era's last day, 146096, this is (146096 - 100
    // + 4 - 1) / 365 = 399; without the last term it would be 400, a year too far.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 =
    // 1, April.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    CalendarTime result;
    result.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    result.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    result.year = static_cast<int>(yearOfEra + era * 400 + (result.month <= 2 ? 1 : 0));
    result.hour = static_cast<int>(secondOfDay / 3600);
    result.minute = static_cast<int>(secondOfDay / 60 % 60);
    result.second = static_cast<int>(secondOfDay % 60);
    return result;
}

int CalendarTime::DayOfYear() const {
    // March 1 gives 60 in a common year and 61 in a leap year.
    return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

std::string CalendarTime::ToText() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buffer;
}

std::optional<CalendarTime> CalendarTime::Parse(std::string_view text) {
    // The length is tested first, so the fixed indexes after it stay inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    // The month is checked before DaysInMonth uses it. Digits yields no negative number, so the
    // time fields need upper bounds only.
    if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 ||
        *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return CalendarTime{*year, *month, *day, *hour, *minute, *second};
}

CalendarTime LocalTimeAt(const DeviceClock& clock, std::int64_t unixSeconds) {
    // Any offset moves an instant at the far ends of the range out of every calendar: clamp, never wrap.
    const std::int64_t offset = clock.UtcOffsetSeconds(unixSeconds);
    std::int64_t local = 0;
    // A sum can overflow only when both terms have the same sign, so the offset's sign tells which
    // end was passed.
    if (__builtin_add_overflow(unixSeconds, offset, &local))
        local = offset > 0 ? CalendarTime::kLastSeconds : CalendarTime::kFirstSeconds;
    return CalendarTime::FromSecondsSinceEpoch(local);
}

CalendarTime LocalNow(const DeviceClock& clock) {
    return LocalTimeAt(clock, clock.UnixSeconds());
}

}  // namespace engine

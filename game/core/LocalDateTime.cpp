#include "game/core/LocalDateTime.h"

#include <cstdio>

#include "engine/core/Clock.h"

namespace game {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

bool IsLeap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned DaysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Reads exactly count digits at text[position].
bool ReadDigits(std::string_view text, std::size_t& position, std::size_t count, int& value) {
    if (position + count > text.size()) return false;
    value = 0;
    for (std::size_t index = 0; index < count; ++index) {
        char c = text[position + index];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    position += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& position, char c) {
    if (position >= text.size() || text[position] != c) return false;
    ++position;
    return true;
}

constexpr std::int64_t kSecondsPerDay = 86400;

}  // namespace

LocalDateTime LocalDateTime::Now(const engine::DeviceClock& clock) {
    LocalDateTime now;
    now.unixSeconds = clock.UnixSeconds();
    now.utcOffsetSeconds = clock.UtcOffsetSeconds(now.unixSeconds);
    return now;
}

std::string LocalDateTime::ToIso8601() const {
    const std::int64_t local = unixSeconds + utcOffsetSeconds;
    const std::int64_t days = FloorDiv(local, kSecondsPerDay);
    const std::int64_t secondOfDay = local - days * kSecondsPerDay;
    const CivilDate date = CivilFromDays(days);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", static_cast<long long>(date.year),
                  date.month, date.day, static_cast<long long>(secondOfDay / 3600),
                  static_cast<long long>(secondOfDay % 3600 / 60), static_cast<long long>(secondOfDay % 60));
    std::string text = buffer;
    if (ticks > 0) {
        std::snprintf(buffer, sizeof buffer, "%07d", ticks);
        std::string fraction = buffer;
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    const int offsetMinutes = (utcOffsetSeconds < 0 ? -utcOffsetSeconds : utcOffsetSeconds) / 60;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", utcOffsetSeconds < 0 ? '-' : '+', offsetMinutes / 60,
                  offsetMinutes % 60);
    return text + buffer;
}

std::optional<LocalDateTime> LocalDateTime::FromIso8601(std::string_view text,
                                                        const std::function<int(std::int64_t)>& localOffset) {
    std::size_t position = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, position, 4, year) || !Expect(text, position, '-') || !ReadDigits(text, position, 2, month) ||
        !Expect(text, position, '-') || !ReadDigits(text, position, 2, day) || !Expect(text, position, 'T') ||
        !ReadDigits(text, position, 2, hour) || !Expect(text, position, ':') ||
        !ReadDigits(text, position, 2, minute) || !Expect(text, position, ':') ||
        !ReadDigits(text, position, 2, second)) {
        return std::nullopt;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || static_cast<unsigned>(day) > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    LocalDateTime result;
    if (position < text.size() && text[position] == '.') {
        ++position;
        int digits = 0;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
            if (digits < 7) result.ticks = result.ticks * 10 + (text[position] - '0');
            ++digits;
            ++position;
        }
        if (digits == 0) return std::nullopt;
        for (int pad = digits; pad < 7; ++pad) result.ticks *= 10;
    }
    const std::int64_t localSeconds =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kSecondsPerDay +
        hour * 3600 + minute * 60 + second;
    if (position == text.size()) {
        // No offset: a local time of the device's zone.
        result.unixSeconds = localSeconds - localOffset(localSeconds);
    } else if (text[position] == 'Z' && position + 1 == text.size()) {
        result.unixSeconds = localSeconds;
    } else if (text[position] == '+' || text[position] == '-') {
        const int sign = text[position] == '-' ? -1 : 1;
        ++position;
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadDigits(text, position, 2, offsetHours) || !Expect(text, position, ':') ||
            !ReadDigits(text, position, 2, offsetMinutes) || position != text.size() || offsetHours > 14 ||
            offsetMinutes > 59) {
            return std::nullopt;
        }
        result.unixSeconds = localSeconds - sign * (offsetHours * 3600 + offsetMinutes * 60);
    } else {
        return std::nullopt;
    }
    result.utcOffsetSeconds = localOffset(result.unixSeconds);
    return result;
}

}  // namespace game

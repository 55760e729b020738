/*
 * Turns a moment into ISO 8601 text and back. A moment is held as UTC seconds, a fraction in 100
 * ns ticks and the zone offset that applies to it. Writing shifts the seconds by the offset and
 * prints local time with that offset; reading undoes the shift and then attaches the device's
 * offset, whatever offset the text named. Malformed text gives no value instead of a partly read
 * one.
 */
#include "game/core/LocalDateTime.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/services/DateTimeText.h"

namespace game {

namespace {

// Reads exactly count digits at text[position].
bool ReadDigits(std::string_view text, std::size_t& position, std::size_t count, int& value) {
    // On failure position stays where it was, but value may already have been changed, so callers
    // must not use it then.
    if (position + count > text.size())
        return false;
    value = 0;
    for (std::size_t index = 0; index < count; ++index) {
        char c = text[position + index];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    position += count;
    return true;
}

constexpr std::size_t kDateTimeLength = 19;  // "yyyy-MM-ddTHH:mm:ss"
// 14:59 as seconds, 53,940. The writer, IsWritable and the reader's hour and minute limits all
// keep to this bound.
constexpr int kMaxOffsetSeconds = 14 * 3600 + 59 * 60;
constexpr int kTicksPerSecond = 10'000'000;

// The local wall-clock seconds of an instant, saturating at the int64 range.
std::int64_t LocalSeconds(std::int64_t unixSeconds, int offsetSeconds) {
    std::int64_t local = 0;
    // The sum can only overflow in the direction of the offset, so the offset's sign tells which
    // end of the range to return.
    if (__builtin_add_overflow(unixSeconds, static_cast<std::int64_t>(offsetSeconds), &local))
        return offsetSeconds > 0 ? std::numeric_limits<std::int64_t>::max()
                                 : std::numeric_limits<std::int64_t>::min();
    return local;
}

}  // namespace

LocalDateTime LocalDateTime::Now(const engine::DeviceClock& clock) {
    LocalDateTime now;
    now.unixSeconds = clock.UnixSeconds();
    // Asks for the offset at the instant just read, so the two values match even when the zone's
    // offset changes during the year.
    now.utcOffsetSeconds = clock.UtcOffsetSeconds(now.unixSeconds);
    return now;
}

std::string LocalDateTime::ToIso8601() const {
    // No zone lies further than 14:59 from UTC; a clock that says otherwise is
    // written at the nearest offset the text can say.
    const int offset = std::clamp(utcOffsetSeconds, -kMaxOffsetSeconds, kMaxOffsetSeconds);
    std::string text =
        engine::CalendarTime::FromSecondsSinceEpoch(LocalSeconds(unixSeconds, offset)).ToText();
    // Position 10 separates date and time; the calendar text has a space there, which FromIso8601
    // puts back before parsing.
    text[10] = 'T';
    char buffer[16];
    if (ticks > 0) {
        // Seven digits with leading zeros keep the place value: 1,230 ticks print as "0001230" and
        // are trimmed to ".000123". The trimming loop must end, because ticks above 0 leave at
        // least one digit that is not zero. Ticks of a full second or more are written as
        // .9999999.
        std::snprintf(buffer, sizeof buffer, "%07d", std::min(ticks, kTicksPerSecond - 1));
        std::string fraction = buffer;
        while (fraction.back() == '0')
            fraction.pop_back();
        text += "." + fraction;
    }
    // The size is split without its sign, which is printed separately: -12,600 seconds become 210
    // minutes and then "-03:30". Seconds beyond a whole minute are dropped.
    const int offsetMinutes = (offset < 0 ? -offset : offset) / 60;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+', offsetMinutes / 60,
                  offsetMinutes % 60);
    return text + buffer;
}

bool LocalDateTime::IsWritable() const {
    // Uses the offset as it stands, while ToIso8601 clamps it, so a moment with an offset beyond
    // 14:59 is reported as not writable.
    const std::int64_t local = LocalSeconds(unixSeconds, utcOffsetSeconds);
    return local >= engine::CalendarTime::kFirstSeconds && local <= engine::CalendarTime::kLastSeconds &&
           utcOffsetSeconds >= -kMaxOffsetSeconds && utcOffsetSeconds <= kMaxOffsetSeconds;
}

std::optional<LocalDateTime> LocalDateTime::FromIso8601(std::string_view text,
                                                        const std::function<int(std::int64_t)>& localOffset) {
    // The length test comes first because it makes reading text[10] valid.
    if (text.size() < kDateTimeLength || text[10] != 'T')
        return std::nullopt;
    std::string calendarText(text.substr(0, kDateTimeLength));
    calendarText[10] = ' ';
    auto calendar = engine::CalendarTime::Parse(calendarText);
    // Year 0 is refused even if the calendar parser accepts it.
    if (!calendar || calendar->year < 1)
        return std::nullopt;

    LocalDateTime result;
    std::size_t position = kDateTimeLength;
    if (position < text.size() && text[position] == '.') {
        ++position;
        int digits = 0;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
            // Digits past the seventh are below 100 ns; they are dropped.
            if (digits < 7)
                result.ticks = result.ticks * 10 + (text[position] - '0');
            ++digits;
            ++position;
        }
        // A point without digits after it is an error, not a zero fraction.
        if (digits == 0)
            return std::nullopt;
        // Scales a short fraction up to ticks: ".25" is read as 25 and padded five times to
        // 2,500,000.
        for (int pad = digits; pad < 7; ++pad)
            result.ticks *= 10;
    }
    const std::int64_t localSeconds = calendar->SecondsSinceEpoch();
    if (position == text.size()) {
        // No offset: a local time of the device's zone.
        result.unixSeconds = localSeconds - localOffset(localSeconds);
    } else if (text[position] == 'Z' && position + 1 == text.size()) {
        result.unixSeconds = localSeconds;
    } else if (text[position] == '+' || text[position] == '-') {
        const int sign = text[position] == '-' ? -1 : 1;
        ++position;
        int offsetHours = 0, offsetMinutes = 0;
        // The order matters: each bounds test guards the read after it, and the colon is consumed
        // in passing. Text left over after the minutes is refused.
        if (!ReadDigits(text, position, 2, offsetHours) || position >= text.size() ||
            text[position++] != ':' || !ReadDigits(text, position, 2, offsetMinutes) ||
            position != text.size() || offsetHours > 14 || offsetMinutes > 59) {
            return std::nullopt;
        }
        // Local time is ahead of UTC for a positive offset, so it is subtracted: 12:00:00+02:00 is
        // 12:00 less 7,200 seconds, or 10:00 UTC.
        result.unixSeconds = localSeconds - sign * (offsetHours * 3600 + offsetMinutes * 60);
    } else {
        return std::nullopt;
    }
    // The offset in the text only served to find the instant. Writing the result again may
    // therefore show another offset and local time for the same moment.
    result.utcOffsetSeconds = localOffset(result.unixSeconds);
    return result;
}

}  // namespace game

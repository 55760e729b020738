#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class DeviceClock;
}

namespace game {

// A local date and time: an instant (Unix seconds plus 100-nanosecond ticks)
// and the UTC offset of the device's zone at that instant.
struct LocalDateTime {
    std::int64_t unixSeconds = 0;
    int ticks = 0;             // 0 ... 9'999'999, the fraction of the second in 100 ns
    int utcOffsetSeconds = 0;  // local minus UTC

    bool operator==(const LocalDateTime&) const = default;

    // The device's local time now (whole seconds).
    static LocalDateTime Now(const engine::DeviceClock& clock);

    // ISO 8601 with up to seven fraction digits (trailing zeros and an empty
    // fraction dropped) and the offset: "2026-12-20T09:41:07.25+07:00".
    // Always text that FromIso8601 reads: a local date outside the years
    // 1...9999 is written as the nearest end of them, an offset beyond
    // +-14:59 as that bound.
    std::string ToIso8601() const;
    // False when ToIso8601 has to bend the time so (an instant near either
    // end re-expressed in another zone can cross it).
    bool IsWritable() const;

    // Reads the form above; a missing offset means local time, "Z" UTC. The
    // result is re-expressed in the device's zone, whose offset at an instant
    // localOffset gives. None for malformed text or years outside 1...9999.
    static std::optional<LocalDateTime> FromIso8601(std::string_view text,
                                                    const std::function<int(std::int64_t)>& localOffset);
};

}  // namespace game

/*
 * Device clock whose time and offset stand still until a test assigns the public fields.
 */
#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

namespace platform::testing {

// A calendar clock the test sets by hand.
class ManualDeviceClock final : public engine::DeviceClock {
public:
    explicit ManualDeviceClock(std::int64_t unixSeconds = 1767225600, int utcOffsetSeconds = 0)
        : now(unixSeconds), offset(utcOffsetSeconds) {}
    std::int64_t UnixSeconds() const override { return now; }
    // Ignores the moment asked about, so past and future times get the same offset.
    int UtcOffsetSeconds(std::int64_t) const override { return offset; }

    std::int64_t now;
    int offset;
};

}  // namespace platform::testing

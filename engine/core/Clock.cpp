/*
 * Reads the machine's steady clock for elapsed time and its system clock for calendar time, and
 * derives a repeatable calendar from another Clock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemClock::Now() const {
    using namespace std::chrono;
    // Setting the system time does not move steady_clock, so differences between two readings
    // hold.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemDeviceClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + _offset;
}

int SystemDeviceClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
    std::time_t instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&instant, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::int64_t FollowingDeviceClock::UnixSeconds() const {
    // The cast drops the fraction: 2.9 seconds after the origin adds 2.
    return _start + static_cast<std::int64_t>(_clock.Now() - _origin);
}

}  // namespace engine

#pragma once

#include <cstdint>

namespace game {

// The waits of the wheel's free spin and the daily reward: a stamp of the
// last take (Unix seconds, from the save) plus an interval, measured against
// the device's clock of now. The stamps come from the save, so any value can
// arrive; the arithmetic never overflows and never gives a negative wait.
namespace RewardClock {

// The device clock's Unix seconds.
long long Now();

// Seconds left before the next take: stamp + interval - now, at least 0. A
// clock set back lengthens the wait, but a stamp more than one interval in
// the future (a clock that was once far ahead, a hostile save) is moved to
// now in place, so the wait is one interval from now and counts down from
// there instead of lasting for years. A negative interval counts as 0.
long long Remaining(long long& stamp, long long interval, long long now);

}  // namespace RewardClock

}  // namespace game

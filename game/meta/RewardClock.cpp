#include "game/meta/RewardClock.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Clock.h"
#include "game/core/GameHost.h"

namespace game::RewardClock {

long long Now() {
    return GameHost::DeviceClock().UnixSeconds();
}

long long Remaining(long long& stamp, long long interval, long long now) {
    // Half the range, so that a wait of up to two intervals still fits.
    constexpr long long kLongestInterval = std::numeric_limits<long long>::max() / 2;
    interval = std::clamp<long long>(interval, 0, kLongestInterval);
    // Differences of two int64 values fit in uint64 once the larger is known.
    const auto span = static_cast<std::uint64_t>(interval);
    if (stamp > now) {
        const std::uint64_t ahead = static_cast<std::uint64_t>(stamp) - static_cast<std::uint64_t>(now);
        if (ahead > span) {
            stamp = now;
            return interval;
        }
        return interval + static_cast<long long>(ahead);
    }
    const std::uint64_t elapsed = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(stamp);
    if (elapsed >= span)
        return 0;
    return interval - static_cast<long long>(elapsed);
}

}  // namespace game::RewardClock

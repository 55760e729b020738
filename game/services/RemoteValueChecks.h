#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/RemoteConfigService.h"

namespace game {

// Remote values are outside input: each is read with the service's reading
// of its type and then checked for sense. A refused value comes back with
// the reason, and the caller keeps the value it had.
template <typename T>
struct RemoteReading {
    std::optional<T> value;
    std::string problem;  // why it was refused; empty when value is set
};

// Longest remote text the game looks at.
inline constexpr std::size_t kMaxRemoteTextBytes = 64 * 1024;

// The service's boolean reading.
RemoteReading<bool> ReadRemoteSwitch(const engine::ConfigValue& value);
// A whole number within [minimum, maximum] (the range keeps it within 32 bits).
RemoteReading<int> ReadRemoteWhole(const engine::ConfigValue& value, int minimum, int maximum);
// A finite number of at least 0 that a 32-bit float can hold (seconds, dollars).
RemoteReading<float> ReadRemoteNonNegative(const engine::ConfigValue& value);
// A JSON array of strings, such as the banner ad unit ids.
RemoteReading<std::vector<std::string>> ReadRemoteStringList(std::string_view text);

}  // namespace game

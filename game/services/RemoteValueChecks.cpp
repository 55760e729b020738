/*
 * Turns raw remote values into checked ones. Each reader first refuses oversized text, then takes
 * the typed reading, then tests its range or shape, and returns either a value or the reason for
 * refusing it. The readers keep no state and log nothing; the caller decides what a refusal means.
 */
#include "game/services/RemoteValueChecks.h"

#include "engine/core/JsonText.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

// Nesting limit handed to the JSON parser; a plain array of strings needs a single level.
constexpr int kMaxListDepth = 4;

template <typename T>
RemoteReading<T> Refused(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

// Long texts are refused before any reading looks at them.
std::optional<std::string> TextProblem(const engine::ConfigValue& value) {
    if (value.StringValue().size() > kMaxRemoteTextBytes) {
        return "text of " + std::to_string(value.StringValue().size()) + " bytes is over the " +
               std::to_string(kMaxRemoteTextBytes) + "-byte limit";
    }
    return std::nullopt;
}

}  // namespace

RemoteReading<bool> ReadRemoteSwitch(const engine::ConfigValue& value) {
    if (auto problem = TextProblem(value))
        return Refused<bool>(*problem);
    if (auto flag = value.BooleanValue())
        return {*flag, {}};
    return Refused<bool>("not a boolean");
}

RemoteReading<int> ReadRemoteWhole(const engine::ConfigValue& value, int minimum, int maximum) {
    if (auto problem = TextProblem(value))
        return Refused<int>(*problem);
    const auto number = value.LongValue();
    if (!number)
        return Refused<int>("not a whole number");
    // The range is tested before the cast to int, so a number too big for an int is refused, not
    // wrapped.
    if (*number < minimum || *number > maximum) {
        return Refused<int>("outside " + std::to_string(minimum) + " to " + std::to_string(maximum));
    }
    return {static_cast<int>(*number), {}};
}

RemoteReading<float> ReadRemoteNonNegative(const engine::ConfigValue& value) {
    if (auto problem = TextProblem(value))
        return Refused<float>(*problem);
    const auto number = value.DoubleValue();
    if (!number)
        return Refused<float>("not a number");
    // This has to come before the comparisons: NaN is neither below 0 nor above the maximum, so it
    // would pass both.
    if (!std::isfinite(*number))
        return Refused<float>("not a finite number");
    if (*number < 0)
        return Refused<float>("negative");
    // 1e39 is finite as a double but beyond a float's maximum of about 3.4e38.
    if (*number > std::numeric_limits<float>::max())
        return Refused<float>("too large");
    return {static_cast<float>(*number), {}};
}

RemoteReading<std::vector<std::string>> ReadRemoteStringList(std::string_view text) {
    using Result = std::vector<std::string>;
    if (text.size() > kMaxRemoteTextBytes)
        return Refused<Result>("text over the 64 KB limit");
    nlohmann::json parsed;
    std::string error;
    if (text.find('\0') != std::string_view::npos)
        return Refused<Result>("text holds a NUL byte");
    if (!engine::ParseJsonBounded(text, kMaxRemoteTextBytes, kMaxListDepth, parsed, &error)) {
        return Refused<Result>(error);
    }
    if (!parsed.is_array())
        return Refused<Result>("not a JSON array");
    Result list;
    for (const auto& entry : parsed) {
        // One bad entry refuses the whole list, so ["a", 1] yields nothing, not a shortened list.
        // An empty array is accepted as an empty list.
        if (!entry.is_string())
            return Refused<Result>("an entry is not a string");
        list.push_back(entry.get<std::string>());
    }
    return {std::move(list), {}};
}

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/ServiceTask.h"

namespace engine {

// The service's numbering of the last fetch and of its failure.
enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

// Where a value came from: nothing known, the registered defaults, or the server.
enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

// One configuration value. The service keeps every value as text; the
// readings interpret it and say nullopt when the text is not of that type
// (the SDKs throw there; the game must not).
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

    const std::string& StringValue() const { return _text; }
    ValueSource Source() const { return _source; }
    // "1", "true", "t", "yes", "y", "on" are true; "0", "false", "f", "no",
    // "n", "off" and the empty text are false (letters in any case).
    std::optional<bool> BooleanValue() const;
    // A whole decimal number that fits 64 bits, nothing around it.
    std::optional<std::int64_t> LongValue() const;
    // A decimal number ("inf" and "nan" included: callers judge the sense).
    std::optional<double> DoubleValue() const;

private:
    std::string _text;
    ValueSource _source = ValueSource::StaticValue;
};

// A default as the game registers it. Floats keep their shortest text.
using ConfigDefault = std::variant<bool, std::int64_t, float, double, std::string>;
// The text the service keeps for a default: "true"/"false", decimal numbers
// in their shortest round-trip form, strings as they are.
std::string ConfigDefaultText(const ConfigDefault& value);

// What the service knows about its fetches. Times are Unix seconds (0: never).
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::int64_t fetchTimeUnix = 0;
    std::int64_t throttledEndTimeUnix = 0;
};

// The remote-configuration SDK as the game uses it. Tasks may complete on any
// thread; the game continues them on the main thread.
class RemoteConfigService {
public:
    using Defaults = std::vector<std::pair<std::string, ConfigDefault>>;

    virtual ~RemoteConfigService() = default;

    // Replaces the defaults.
    virtual ServiceTask<> SetDefaultsAsync(const Defaults& defaults) = 0;
    // Fetches the server's values and makes them active. The result says
    // whether the active values changed.
    virtual ServiceTask<bool> FetchAndActivateAsync() = 0;
    // Makes the last fetched values active; the result says whether they changed.
    virtual ServiceTask<bool> ActivateAsync() = 0;
    // The active value of key: the server's, else the default, else an empty static one.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
    virtual ConfigInfo Info() const = 0;
};

}  // namespace engine

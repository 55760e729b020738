#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One typed event parameter, as the analytics SDK takes it.
struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    AnalyticsParameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    AnalyticsParameter(std::string parameterName, const char* text)
        : name(std::move(parameterName)), value(std::string(text)) {}
    AnalyticsParameter(std::string parameterName, std::int64_t number)
        : name(std::move(parameterName)), value(number) {}
    AnalyticsParameter(std::string parameterName, int number)
        : name(std::move(parameterName)), value(std::int64_t{number}) {}
    AnalyticsParameter(std::string parameterName, double number)
        : name(std::move(parameterName)), value(number) {}

    bool operator==(const AnalyticsParameter&) const = default;
};

// The analytics SDK as the game uses it. Calls are synchronous and never fail
// from the caller's side; what the service does with bad names is its own.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Sends an event under exactly this name, parameters in this order.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // Inactivity after which the service starts a new session.
    virtual void SetSessionTimeoutDuration(double seconds) = 0;
};

}  // namespace engine

#pragma once

#include <set>
#include <string>

#include "engine/services/AnalyticsService.h"

namespace engine {
class EventLog;
}

namespace platform {

// The analytics sink: every event and user property, exactly as it would be
// sent, becomes one "analytics" record of the event log:
//   event:         name = the event name as sent, params = its parameters in order, typed
//   user property: name "user_property", params {"name": property name as sent, "value": value}
// Names the real service would refuse (events and parameters: 1 to 40
// letters, digits and underscores starting with a letter, no "firebase_",
// "google_" or "ga_" start; user properties: at most 24 characters) are still
// recorded, with one warning per name in the engine log, so a bad event
// prefix shows up in a local run.
class LocalAnalytics final : public engine::AnalyticsService {
public:
    explicit LocalAnalytics(engine::EventLog& log) : _log(log) {}

    void LogEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetSessionTimeoutDuration(double seconds) override { _sessionTimeoutSeconds = seconds; }

    double sessionTimeoutSeconds() const { return _sessionTimeoutSeconds; }

private:
    void CheckName(std::string_view what, std::string_view name, std::size_t maxLength);

    engine::EventLog& _log;
    double _sessionTimeoutSeconds = 1800;
    std::set<std::string, std::less<>> _warnedNames;
};

}  // namespace platform

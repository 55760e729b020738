#pragma once

#include "engine/services/AttributionService.h"

namespace engine {
class EventLog;
}

namespace platform {

// The attribution SDK without a server: each call becomes one "attribution"
// record of the event log ("set_debug", "init", "start", "start_ad_revenue",
// "ad_revenue"). The developer key and the app id are secrets of the build:
// "init" records only whether they were given and whether the key has the
// service's form (22 letters and digits), never the values.
class LocalAttribution final : public engine::AttributionService {
public:
    explicit LocalAttribution(engine::EventLog& log) : _log(log) {}

    void SetIsDebug(bool enabled) override;
    void InitSDK(std::string_view devKey, std::string_view appId) override;
    void StartSDK() override;
    void StartAdRevenue() override;
    void LogAdRevenue(const engine::AdRevenueData& data, const Parameters& additionalParameters) override;

    // Whether a developer key has the form the service issues.
    static bool IsWellFormedDevKey(std::string_view devKey);

private:
    engine::EventLog& _log;
};

}  // namespace platform

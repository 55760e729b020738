#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The attribution SDK's numbering of mediation networks.
enum class MediationNetwork {
    GoogleAdMob = 1,
    IronSource = 2,
    ApplovinMax = 3,
};

// One ad impression's revenue, as the attribution SDK's ad-revenue module takes it.
struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::ApplovinMax;
    std::string currencyIso4217Code;
    double eventRevenue = 0;
};

// The attribution SDK and its ad-revenue module, as the game uses them.
class AttributionService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AttributionService() = default;

    virtual void SetIsDebug(bool enabled) = 0;
    // devKey is a secret issued by the service; implementations never log it.
    virtual void InitSDK(std::string_view devKey, std::string_view appId) = 0;
    virtual void StartSDK() = 0;
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const AdRevenueData& data, const Parameters& additionalParameters) = 0;
};

}  // namespace engine

/*
 * Writes each attribution call as one event log record and keeps no state between calls. Calls are
 * not checked for order, so the log shows the sequence in which the program really made them.
 */
#include "platform/services/LocalAttribution.h"

#include "engine/services/EventLog.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool LocalAttribution::IsWellFormedDevKey(std::string_view devKey) {
    // The length is tested first, so an empty key is rejected before all_of, which is true for an
    // empty range.
    return devKey.size() == 22 && std::all_of(devKey.begin(), devKey.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

void LocalAttribution::SetIsDebug(bool enabled) {
    _log.Append("attribution", "set_debug", {{"enabled", enabled}});
}

void LocalAttribution::InitSDK(std::string_view devKey, std::string_view appId) {
    engine::EventLog::Params params = engine::EventLog::Params::object();
    // Two flags tell a missing key from a malformed one: a 21-character key logs true, then false.
    params["dev_key_given"] = !devKey.empty();
    params["dev_key_well_formed"] = IsWellFormedDevKey(devKey);
    params["app_id_given"] = !appId.empty();
    _log.Append("attribution", "init", params);
}

void LocalAttribution::StartSDK() {
    _log.Append("attribution", "start");
}

void LocalAttribution::StartAdRevenue() {
    _log.Append("attribution", "start_ad_revenue");
}

void LocalAttribution::LogAdRevenue(const engine::AdRevenueData& data,
                                    const Parameters& additionalParameters) {
    engine::EventLog::Params params = engine::EventLog::Params::object();
    params["monetization_network"] = data.monetizationNetwork;
    // The enum is logged as its number, so renumbering it changes what records mean.
    params["mediation_network"] = static_cast<int>(data.mediationNetwork);
    params["currency"] = data.currencyIso4217Code;
    params["revenue"] = data.eventRevenue;
    // Kept in a nested object so that an extra parameter called "currency" cannot overwrite the
    // field above.
    engine::EventLog::Params additional = engine::EventLog::Params::object();
    for (const auto& [name, value] : additionalParameters)
        additional[name] = value;
    params["additional"] = additional;
    _log.Append("attribution", "ad_revenue", params);
}

}  // namespace platform

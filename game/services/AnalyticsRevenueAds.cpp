/*
 * Turns one paid ad impression into up to three reports. SendEvent passes the same impression to
 * an immediate event, a per-format running sum and the attribution service, and a missing service
 * only skips its own report. The sum and the stamp of its last event live in the preferences store
 * under keys ending in the format's name, so formats accumulate separately and carry over between
 * runs. The threshold step reads both, decides whether to send or keep adding, and writes back the
 * outcome.
 */
#include "game/services/AnalyticsRevenueAds.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/services/AttributionService.h"
#include "engine/services/DateTimeText.h"
#include "engine/services/OutsideServices.h"
#include "game/core/GameHost.h"
#include "game/services/RemoteConfigManager.h"

#include <cmath>

namespace game {
namespace {

constexpr double kSecondsPerDay = 86400;

std::string RevenueKey(AnalyticAdFormat type) {
    return AnalyticsRevenueAds::kRevenueKeyPrefix + std::string(AnalyticAdFormatName(type));
}

std::string TimeKey(AnalyticAdFormat type) {
    return AnalyticsRevenueAds::kTimeKeyPrefix + std::string(AnalyticAdFormatName(type));
}

// Stamps are local time because CheckConditionDay parses them back and compares them with the
// local clock.
std::string LocalNowText() {
    return engine::LocalNow(GameHost::DeviceClock()).ToText();
}

}  // namespace

// The value is passed separately from the impression because the threshold event sends an
// accumulated sum; its other parameters then describe only the impression that triggered it.
std::vector<engine::AnalyticsParameter> AnalyticsRevenueAds::ImpressionParameters(const ImpressionData& data,
                                                                                  double value) {
    return {
        {"ad_platform", "applovin"},
        {"ad_source", data.NetworkName},
        {"ad_unit_name", data.AdUnitIdentifier},
        {"currency", "USD"},
        {"value", value},
        {"placement", data.Placement},
        {"country_code", data.CountryCode},
        {"ad_format", data.AdFormat},
    };
}

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AnalyticAdFormat type) {
    SendEventRealtime(data, type);
    SendEventThreshold(data, type);
    SendEventAppsflyer(data);
}

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data, AnalyticAdFormat) {
    if (engine::AnalyticsService* analytics = engine::OutsideServices::Analytics()) {
        analytics->LogEvent(kRealtimeEvent, ImpressionParameters(data, data.Revenue));
    }
}

void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, AnalyticAdFormat type) {
    if (!std::isfinite(data.Revenue)) {
        // Kept out of the running sum, which it would spoil for good.
        engine::Log::Warning("Ad revenue that is not a finite number is left out of the accumulated revenue");
        return;
    }
    const double value = static_cast<double>(GetRevenueCache(type)) + data.Revenue;
    std::string lastSent = GetTimeLogin(type);
    if (lastSent.empty())
        lastSent = LocalNowText();

    int maxDays = 1;
    // The float literal widens to the same double as the remote configuration's built-in 0.1f, so
    // the limit is identical with or without a manager.
    double minimum = 0.1f;
    if (const RemoteConfigManager* remote = Singleton<RemoteConfigManager>::Existing()) {
        maxDays = remote->configMaxDaySendRevenue;
        minimum = remote->minValueRevenue;
    }
    const bool dayPassed = CheckConditionDay(lastSent, maxDays);
    // With a minimum of 0.1 and 0.06 stored, an impression of 0.03 only stores 0.09; a further
    // 0.02 makes 0.11, which goes out and resets the sum. Once the day window has passed, a sum
    // below the minimum goes out too.
    if (value < minimum && !dayPassed) {
        SetRevenueCache(type, static_cast<float>(value));
    } else {
        if (engine::AnalyticsService* analytics = engine::OutsideServices::Analytics()) {
            analytics->LogEvent(kThresholdEvent, ImpressionParameters(data, value));
        }
        SetRevenueCache(type, 0);
        // Restarts the day window, which is measured from the last reset rather than from the last
        // impression.
        SetTimeLogin(type, LocalNowText());
    }
    // One write for the impression: the reset sum and its time reach the disk together.
    GameHost::Prefs().Flush();
}

// Reports this impression's own revenue, never the accumulated sum, so the threshold logic has no
// effect on attribution.
void AnalyticsRevenueAds::SendEventAppsflyer(const ImpressionData& data) {
    engine::AttributionService* attribution = engine::OutsideServices::Attribution();
    if (!attribution)
        return;
    engine::AdRevenueData revenue;
    revenue.monetizationNetwork = data.NetworkName;
    revenue.mediationNetwork = engine::MediationNetwork::ApplovinMax;
    revenue.currencyIso4217Code = "USD";
    revenue.eventRevenue = data.Revenue;
    attribution->LogAdRevenue(revenue, {{"country", data.CountryCode},
                                        {"ad_unit", data.AdUnitIdentifier},
                                        {"ad_type", data.AdFormat},
                                        {"placement", data.Placement}});
}

float AnalyticsRevenueAds::GetRevenueCache(AnalyticAdFormat type) {
    const double stored = GameHost::Prefs().GetFloat(RevenueKey(type), 0);
    // A damaged store must not poison every later sum.
    return std::isfinite(stored) ? static_cast<float>(stored) : 0.0f;
}

void AnalyticsRevenueAds::SetRevenueCache(AnalyticAdFormat type, float rev) {
    GameHost::Prefs().SetFloat(RevenueKey(type), rev);
}

std::string AnalyticsRevenueAds::GetTimeLogin(AnalyticAdFormat type) {
    return GameHost::Prefs().GetString(TimeKey(type), "");
}

void AnalyticsRevenueAds::SetTimeLogin(AnalyticAdFormat type, const std::string& time) {
    GameHost::Prefs().SetString(TimeKey(type), time);
}

bool AnalyticsRevenueAds::CheckConditionDay(std::string_view stringTimeCheck, int maxDays) {
    if (stringTimeCheck.empty())
        return false;
    const auto stamp = engine::CalendarTime::Parse(stringTimeCheck);
    if (!stamp)
        return true;
    // Counting from midnight makes the window follow calendar days: with maxDays 1, a stamp of
    // 23:50 has passed by 00:10, since 24 h 10 min is about 1.007 days.
    const engine::CalendarTime midnight{stamp->year, stamp->month, stamp->day, 0, 0, 0};
    const engine::CalendarTime now = engine::LocalNow(GameHost::DeviceClock());
    const double days =
        static_cast<double>(now.SecondsSinceEpoch() - midnight.SecondsSinceEpoch()) / kSecondsPerDay;
    // A clock set back before the stamp's day gives a negative count, so a positive maxDays is not
    // reached.
    return days >= maxDays;
}

}  // namespace game

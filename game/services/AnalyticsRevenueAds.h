#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AnalyticsService.h"
#include "game/services/AnalyticAdFormat.h"
#include "game/services/ImpressionData.h"

namespace game {

// Reports the revenue of every paid ad impression three ways: at once
// ("ad_impression_ostrel"), accumulated per format until it reaches the
// remote minimum or a day window runs out ("ad_impression_threshold"), and
// to the attribution service. The two revenue events are not prefixed and do
// not wait for the analytics start-up. The running sum and the time of the
// last threshold event of each format persist in the preferences store
// (GameHost::Prefs, the store of the save) under "revenueAd" and
// "time_login_check_rev" followed by the format's name; the store is flushed
// after each change so no revenue is counted twice or lost on a crash.
class AnalyticsRevenueAds {
public:
    static constexpr const char* kRevenueKeyPrefix = "revenueAd";
    static constexpr const char* kTimeKeyPrefix = "time_login_check_rev";
    static constexpr const char* kRealtimeEvent = "ad_impression_ostrel";
    static constexpr const char* kThresholdEvent = "ad_impression_threshold";

    // The entry point of the mediation controller: the three reports, in order.
    static void SendEvent(const ImpressionData& data, AnalyticAdFormat type);

    // The accumulated revenue of a format, at float precision; 0 when none.
    static float GetRevenueCache(AnalyticAdFormat type);
    // Set in memory; SendEventThreshold flushes the store once per impression.
    static void SetRevenueCache(AnalyticAdFormat type, float rev);
    // The stored local date-time text of the last threshold event; empty when none.
    static std::string GetTimeLogin(AnalyticAdFormat type);
    static void SetTimeLogin(AnalyticAdFormat type, const std::string& time);
    // Whether at least maxDays days (with fractions) have passed from the
    // midnight that began the day of stringTimeCheck to now. False for an
    // empty text; true for a text that is not a date-time, so a damaged
    // stamp sends the event and is rewritten.
    static bool CheckConditionDay(std::string_view stringTimeCheck, int maxDays);

    // The parameters shared by both revenue events, "value" being value.
    static std::vector<engine::AnalyticsParameter> ImpressionParameters(const ImpressionData& data,
                                                                        double value);

private:
    static void SendEventRealtime(const ImpressionData& data, AnalyticAdFormat type);
    static void SendEventThreshold(const ImpressionData& data, AnalyticAdFormat type);
    static void SendEventAppsflyer(const ImpressionData& data);
};

}  // namespace game

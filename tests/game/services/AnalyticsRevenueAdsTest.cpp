/*
 * Sends ad impressions through AnalyticsRevenueAds and reads the outcome back from the recorded
 * analytics and attribution events and from the preferences. An impression is reported at once,
 * while its revenue is added to a sum stored per ad format. A threshold event carries that sum
 * when it reaches the minimum or when enough calendar days have passed since the stored stamp;
 * sending sets the sum to zero and renews the stamp. The clock stands at 2026-01-01 09:00:00, so
 * stamps are compared as exact text.
 */
#include "game/services/AnalyticsRevenueAds.h"

#include "engine/prefs/PreferencesStore.h"
#include "game/services/RemoteConfigManager.h"
#include "tests/game/services/ServicesFixture.h"

namespace game {
namespace {

// The format text ends up in the event parameters and the unit name, while the enum passed next to
// it in SendEvent picks the stored sum. The two may differ, as with "video_reward" and
// video_rewarded.
ImpressionData Impression(const std::string& format, double revenue) {
    ImpressionData data;
    data.AdFormat = format;
    data.AdUnitIdentifier = "unit-" + format;
    data.CountryCode = "VN";
    data.NetworkName = "AppLovin";
    data.Placement = "WinLevel";
    data.Revenue = revenue;
    return data;
}

class AnalyticsRevenueAdsTest : public testing::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartRun();
    }
    // Created on first use and then reused, so a loop can change the settings of one and the same
    // component. Tests that do not call this run with the minimum of 0.1.
    RemoteConfigManager& Remote() {
        if (!_remote)
            _remote = world->CreateGameObject("remote")->AddComponent<RemoteConfigManager>();
        return *_remote;
    }
    std::vector<double> ThresholdValues() {
        std::vector<double> values;
        for (const auto& record : Records("analytics")) {
            if (record["name"] == AnalyticsRevenueAds::kThresholdEvent)
                values.push_back(record["params"]["value"]);
        }
        return values;
    }

    RemoteConfigManager* _remote = nullptr;
};

TEST_F(AnalyticsRevenueAdsTest, SmallImpressionsAccumulateUntilTheMinimumThenTheSumIsSent) {
    AnalyticsRevenueAds::SendEvent(Impression("interstitial", 0.05), AnalyticAdFormat::interstitial);
    EXPECT_EQ(RecordNames("analytics"), std::vector<std::string>{"ad_impression_ostrel"});
    EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(AnalyticAdFormat::interstitial), 0.05f);

    // 0.05 + 0.06 = 0.11 passes the minimum of 0.1, so the second event carries the whole sum and
    // not just this impression's 0.06.
    AnalyticsRevenueAds::SendEvent(Impression("interstitial", 0.06), AnalyticAdFormat::interstitial);
    EXPECT_EQ(RecordNames("analytics"),
              (std::vector<std::string>{"ad_impression_ostrel", "ad_impression_ostrel",
                                        "ad_impression_threshold"}));
    // The stored 0.05 comes back at float precision before the new revenue is added.
    EXPECT_EQ(ThresholdValues(), std::vector<double>{static_cast<double>(0.05f) + 0.06});
    // Sending has to empty the cache, or the next threshold event would count the same 0.11 again.
    // The new stamp restarts the day window.
    EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(AnalyticAdFormat::interstitial), 0.0f);
    EXPECT_EQ(AnalyticsRevenueAds::GetTimeLogin(AnalyticAdFormat::interstitial), "2026-01-01 09:00:00");
}

TEST_F(AnalyticsRevenueAdsTest, TheRunningSumIsKeptAtFloatPrecision) {
    // 0.05 + 0.05 is just under the minimum as a double, but stored as a float
    // it rounds to the minimum itself, so the next impression, however small, sends.
    AnalyticsRevenueAds::SendEvent(Impression("banner", 0.05), AnalyticAdFormat::banner);
    // As a double the sum is about 0.1000000007, while the float minimum is about 0.1000000015, so
    // nothing is sent. Written back as a float, the sum becomes that same 0.1000000015.
    AnalyticsRevenueAds::SendEvent(Impression("banner", 0.05), AnalyticAdFormat::banner);
    EXPECT_TRUE(ThresholdValues().empty());
    EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(AnalyticAdFormat::banner), 0.1f);
    AnalyticsRevenueAds::SendEvent(Impression("banner", 1e-9), AnalyticAdFormat::banner);
    EXPECT_EQ(ThresholdValues(), std::vector<double>{static_cast<double>(0.1f) + 1e-9});
}

TEST_F(AnalyticsRevenueAdsTest, EachFormatKeepsItsOwnSumUnderItsOwnKey) {
    // Together the three revenues make 0.14, which would pass the minimum of 0.1 if the formats
    // shared one sum. Apart, each stays below it.
    AnalyticsRevenueAds::SendEvent(Impression("banner", 0.07), AnalyticAdFormat::banner);
    AnalyticsRevenueAds::SendEvent(Impression("video_reward", 0.02), AnalyticAdFormat::video_rewarded);
    AnalyticsRevenueAds::SendEvent(Impression("interstitial", 0.05), AnalyticAdFormat::interstitial);
    EXPECT_TRUE(ThresholdValues().empty());
    const auto& prefs = GameHost::Prefs();
    EXPECT_EQ(static_cast<float>(prefs.GetFloat("revenueAdbanner")), 0.07f);
    EXPECT_EQ(static_cast<float>(prefs.GetFloat("revenueAdvideo_rewarded")), 0.02f);
    EXPECT_EQ(static_cast<float>(prefs.GetFloat("revenueAdinterstitial")), 0.05f);

    // Only the banner sum grows, to 0.11, so only banner is sent and stamped. The interstitial sum
    // keeps its 0.05 and still has no stamp.
    AnalyticsRevenueAds::SendEvent(Impression("banner", 0.04), AnalyticAdFormat::banner);
    EXPECT_EQ(ThresholdValues().size(), 1u);
    EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(AnalyticAdFormat::interstitial), 0.05f);
    EXPECT_TRUE(prefs.HasKey("time_login_check_revbanner"));
    EXPECT_FALSE(prefs.HasKey("time_login_check_revinterstitial"));
}

// The window counts calendar days, not hours: 23:59:59 the day before is only nine hours back yet
// counts as one day, while 08:00 the day before is 25 hours back and still does not fill a window
// of two. With a missing stamp or one in the future the window sends nothing; a stamp that cannot
// be read does send.
TEST_F(AnalyticsRevenueAdsTest, TheDayWindowSendsEvenATinyAmount) {
    struct Case {
        const char* name;
        const char* storedStamp;  // nullptr: none yet
        int maxDays;
        bool sends;
    };
    // The clock reads 2026-01-01 09:00:00.
    const Case cases[] = {
        {"first impression ever: only the minimum can send", nullptr, 1, false},
        {"earlier the same day", "2026-01-01 00:00:01", 1, false},
        {"late the day before", "2025-12-31 23:59:59", 1, true},
        {"two days, one calendar day before", "2025-12-31 08:00:00", 2, false},
        {"two days, two calendar days before", "2025-12-30 23:00:00", 2, true},
        {"a window of 0 sends every impression", "2026-01-01 08:59:59", 0, true},
        {"a stamp in the future", "2026-01-05 10:00:00", 1, false},
        {"an unreadable stamp", "yesterday", 1, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Removes the sum and the stamp of the case before. Two unsent cases in a row would
        // otherwise leave 0.002 in the cache instead of 0.001.
        GameHost::Prefs().DeleteAll();
        Remote().configMaxDaySendRevenue = testCase.maxDays;
        if (testCase.storedStamp)
            AnalyticsRevenueAds::SetTimeLogin(AnalyticAdFormat::interstitial, testCase.storedStamp);
        // The event log is not cleared between cases, so the check is on how much the list grows.
        const std::size_t before = ThresholdValues().size();
        AnalyticsRevenueAds::SendEvent(Impression("interstitial", 0.001), AnalyticAdFormat::interstitial);
        EXPECT_EQ(ThresholdValues().size() - before, testCase.sends ? 1u : 0u);
        if (testCase.sends) {
            EXPECT_EQ(AnalyticsRevenueAds::GetTimeLogin(AnalyticAdFormat::interstitial),
                      "2026-01-01 09:00:00");
            EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(AnalyticAdFormat::interstitial), 0.0f);
        } else {
            EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(AnalyticAdFormat::interstitial), 0.001f);
        }
    }
}

TEST_F(AnalyticsRevenueAdsTest, TheRemoteMinimumDecides) {
    Remote().minValueRevenue = 0.5f;
    AnalyticsRevenueAds::SendEvent(Impression("interstitial", 0.3), AnalyticAdFormat::interstitial);
    EXPECT_TRUE(ThresholdValues().empty());
    // The stored 0.3f plus 0.2 comes to about 0.50000001, just over 0.5. The 0.3 alone would
    // already have passed the usual 0.1.
    AnalyticsRevenueAds::SendEvent(Impression("interstitial", 0.2), AnalyticAdFormat::interstitial);
    EXPECT_EQ(ThresholdValues().size(), 1u);
}

TEST_F(AnalyticsRevenueAdsTest, BothEventsCarryTheImpressionUnprefixedAndAttributionGetsTheRevenueCall) {
    // No analytics start-up has happened: the revenue events do not wait for it.
    Remote().configMaxDaySendRevenue = 0;
    AnalyticsRevenueAds::SendEvent(Impression("video_reward", 0.25), AnalyticAdFormat::video_rewarded);
    const auto analytics = Records("analytics");
    ASSERT_EQ(analytics.size(), 2u);
    for (const auto& record : analytics) {
        EXPECT_EQ(record["params"], (nlohmann::json{{"ad_platform", "applovin"},
                                                    {"ad_source", "AppLovin"},
                                                    {"ad_unit_name", "unit-video_reward"},
                                                    {"currency", "USD"},
                                                    {"value", 0.25},
                                                    {"placement", "WinLevel"},
                                                    {"country_code", "VN"},
                                                    {"ad_format", "video_reward"}}));
    }
    // Comparing nlohmann::json objects ignores the order of keys, so the order is checked on the
    // raw first line of the log. Sorted keys would put ad_format before ad_platform.
    std::ifstream file(eventLog.filePath());
    std::string line;
    std::getline(file, line);
    EXPECT_NE(line.find(R"("params":{"ad_platform":"applovin","ad_source":"AppLovin","ad_unit_name")"),
              std::string::npos);

    const auto attribution = Records("attribution");
    // Two analytics events but a single attribution call, so the revenue is not counted twice
    // there.
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["name"], "ad_revenue");
    EXPECT_EQ(attribution[0]["params"], (nlohmann::json{{"monetization_network", "AppLovin"},
                                                        {"mediation_network", 3},
                                                        {"currency", "USD"},
                                                        {"revenue", 0.25},
                                                        {"additional",
                                                         {{"country", "VN"},
                                                          {"ad_unit", "unit-video_reward"},
                                                          {"ad_type", "video_reward"},
                                                          {"placement", "WinLevel"}}}}));
}

TEST_F(AnalyticsRevenueAdsTest, ARevenueThatIsNotANumberNeverSpoilsTheSum) {
    AnalyticsRevenueAds::SendEvent(Impression("banner", 0.05), AnalyticAdFormat::banner);
    // Any sum with NaN in it is NaN, so one such value, once stored, would spoil every later sum
    // of the format. The stored 0.05 has to stay as it was.
    AnalyticsRevenueAds::SendEvent(Impression("banner", std::nan("")), AnalyticAdFormat::banner);
    EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(AnalyticAdFormat::banner), 0.05f);
    // Written straight to the preferences, since this checks the reading side: a stored infinity
    // is taken as 0.
    GameHost::Prefs().SetFloat("revenueAdbanner", std::numeric_limits<double>::infinity());
    EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(AnalyticAdFormat::banner), 0.0f);
}

}  // namespace
}  // namespace game

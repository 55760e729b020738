/*
 * Checks how the mediation controller starts its SDK, loads and reloads interstitial and rewarded
 * ads, and passes ad events on to the ad manager and the revenue reports. A recording fake takes
 * the controller's calls with their game times, and the tests send the SDK's events back by hand.
 * StartMediation brings the SDK to its ready state, while Init alone does not, and several tests
 * depend on that difference. Consent, the ads switch and the SDK key have to be set before the
 * start, because they are read there.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "AdsTestSupport.h"
#include "game/services/AnalyticsRevenueAds.h"

namespace game::testing {
namespace {

class MaxMediationControllerTest : public AdsTest {
protected:
    void RunQuarterSeconds(double seconds) { RunSeconds(seconds, 0.25); }

    // Fails the kind's load and returns the game seconds until the controller loads again.
    double FailAndTimeTheRetry(bool interstitial) {
        // A reference, not a copy: the loop below notices the retry by this list growing.
        std::vector<double>& loads = interstitial ? mediation.interLoadTimes : mediation.rewardLoadTimes;
        const std::size_t before = loads.size();
        const double failedAt = engine::Time::time();
        if (interstitial) {
            mediation.Interstitial.OnAdLoadFailedEvent.Dispatch("unit", {204, "No fill"});
        } else {
            mediation.Rewarded.OnAdLoadFailedEvent.Dispatch("unit", {204, "No fill"});
        }
        // Up to 400 steps of 0.25 s give 100 seconds, more than the longest wait of 64, so -1
        // means that no retry came. The step also sets the precision of the measured wait.
        for (int frame = 0; frame < 400 && loads.size() == before; ++frame)
            world->StepFrame(0.25);
        return loads.size() == before ? -1 : loads.back() - failedAt;
    }
};

TEST_F(MaxMediationControllerTest, StartingSetsTheKeyThenLoadsBothKindsAndMakesTheBannerHidden) {
    StartMediation();
    // The whole list is compared in order, so the key must be set before the SDK is initialized
    // and no extra call may slip in. The alpha is written as to_string gives it, "0.010000".
    EXPECT_EQ(mediation.calls,
              (std::vector<std::string>{"SetSdkKey", "InitializeSdk", "BannerParameter adaptive_banner=true",
                                        "BannerColor alpha " + std::to_string(0.01f)}));
    EXPECT_TRUE(Max().IsInited);
    // One load of each kind follows the start without anybody asking, so later tests count the
    // next load as the second.
    EXPECT_EQ(mediation.interLoadTimes.size(), 1u);
    EXPECT_EQ(mediation.rewardLoadTimes.size(), 1u);
    EXPECT_TRUE(mediation.bannerCreated);
    EXPECT_FALSE(mediation.bannerShown);
    EXPECT_TRUE(Max().IsBannerAdLoaded());
    for (const char* line : {"MAX SDK Initialized", "MAX: Inter initializing", "MAX: Reward initializing",
                             "MAX: Banner initializing"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
}

TEST_F(MaxMediationControllerTest, BeforeTheSdkIsReadyNothingIsLoaded) {
    Ads().Init();
    // The network claims a ready ad, but the controller has not heard that the SDK is initialized,
    // and that condition wins.
    mediation.interReady = true;
    EXPECT_FALSE(Ads().IsInterstitialAdReady()) << "readiness waits for the SDK's start";
    EXPECT_TRUE(mediation.interLoadTimes.empty());
}

TEST_F(MaxMediationControllerTest, FailedLoadsRetryAfterTwoToSixtyFourSecondsAndASuccessResetsTheWait) {
    StartMediation();
    for (bool interstitial : {true, false}) {
        SCOPED_TRACE(interstitial ? "interstitial" : "rewarded");
        std::vector<double> waits;
        for (int failure = 0; failure < 7; ++failure)
            waits.push_back(FailAndTimeTheRetry(interstitial));
        // The wait doubles with each failure in a row, from 2 to 64 seconds, and stays there: the
        // seventh failure waits 64, not 128. All waits are whole multiples of the frame step, so
        // they compare exactly.
        EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
        if (interstitial) {
            mediation.Interstitial.OnAdLoadedEvent.Dispatch("unit", mediation.Info());
            EXPECT_EQ(Max().interRetryAttempt(), 0);
        } else {
            mediation.Rewarded.OnAdLoadedEvent.Dispatch("unit", mediation.Info());
            EXPECT_EQ(Max().rewardRetryAttempt(), 0);
        }
        // After a success the next failure is the first again and waits 2 seconds instead of 64.
        EXPECT_EQ(FailAndTimeTheRetry(interstitial), 2);
    }
}

TEST_F(MaxMediationControllerTest, AnInterstitialLoadFailureEndsWatchingAndRerunsTheLastFinishCallback) {
    StartMediation();
    mediation.interReady = true;
    AdManager& ads = Ads();
    int starts = 0;
    int finishes = 0;
    ASSERT_TRUE(ads.TryShowInterstitialAd(
        "InterInSession", false, [&] { ++starts; }, [&] { ++finishes; }));
    EXPECT_TRUE(ads.IsWatchingFullscreenAds);
    // One show runs the start callback twice, so what is passed there has to bear being repeated.
    EXPECT_EQ(starts, 2);
    RunQuarterSeconds(1);
    mediation.Interstitial.OnAdDisplayedEvent.Dispatch("unit", mediation.Info("InterInSession"));
    EXPECT_FALSE(ads.IsWatchingFullscreenAds) << "finish comes as soon as the ad is on screen";
    EXPECT_EQ(finishes, 1);
    mediation.Interstitial.OnAdHiddenEvent.Dispatch("unit", mediation.Info("InterInSession"));
    EXPECT_EQ(mediation.interLoadTimes.size(), 2u) << "the next ad loads when this one closes";

    // Time passes so that the moment of the failed load differs from the first finish; otherwise
    // the cooldown check below would hold even without a restart.
    RunQuarterSeconds(10);
    // Set by hand, since the flag already dropped when the ad was displayed; it shows that the
    // load failure clears it.
    ads.IsWatchingFullscreenAds = true;
    mediation.Interstitial.OnAdLoadFailedEvent.Dispatch("unit", {204, "No fill"});
    EXPECT_FALSE(ads.IsWatchingFullscreenAds);
    EXPECT_EQ(finishes, 2) << "the stored finish callback runs again";
    EXPECT_EQ(ads.lastTimeShowInter(), engine::Time::time()) << "and with it the cooldown restarts";
    EXPECT_TRUE(Logged("MAX: Inter load fail - No fill"));
}

TEST_F(MaxMediationControllerTest, ARewardedDisplayFailureEndsWatchingGrantsNothingAndReloads) {
    StartMediation();
    mediation.rewardReady = true;
    int rewards = 0;
    int finishes = 0;
    ASSERT_TRUE(Ads().ShowRewardedAds(
        "GetGrabPack", [&] { ++rewards; }, nullptr, [&] { ++finishes; }));
    // The failure takes the place of both the displayed and the hidden event: it has to end the
    // watching state and request the next ad by itself, or the player would stay blocked with
    // nothing loading.
    mediation.Rewarded.OnAdDisplayFailedEvent.Dispatch("unit", {-1, "failed"}, mediation.Info("GetGrabPack"));
    EXPECT_FALSE(Ads().IsWatchingFullscreenAds);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(mediation.rewardLoadTimes.size(), 2u);
}

TEST_F(MaxMediationControllerTest, AShowForAnAdThatIsNoLongerLoadedDoesNothing) {
    StartMediation();
    // Called on the controller directly, past the ad manager's own readiness check, so the
    // controller has to refuse by itself.
    Max().ShowInterstitial("IdleInter");
    Max().ShowRewardedAd("SpinAds");
    EXPECT_TRUE(mediation.shownPlacements.empty());
    EXPECT_FALSE(Logged("MAX > START WATCHING ADS"));
}

TEST_F(MaxMediationControllerTest, WithAdsOffAtTheSdksStartTheBannerIsNeverMade) {
    SwitchAdsOff();
    StartMediation();
    EXPECT_FALSE(mediation.bannerCreated);
    // Clearing the link lifts the switch, but a banner that was not created at the start is not
    // created later.
    GameLinks::Current().shouldShowAds = nullptr;
    EXPECT_FALSE(Max().IsBannerAdLoaded()) << "decided once, at the SDK's start";
    EXPECT_FALSE(Ads().ShowBanner(AdsNetwork::IronSource));
}

TEST_F(MaxMediationControllerTest, PaidImpressionsGoToTheRevenueReportsWithTheirFormat) {
    StartMediation();
    struct Case {
        AnalyticAdFormat format;
        const char* logLine;
    };
    for (const Case& test : {Case{AnalyticAdFormat::interstitial, "Inter Ad Revenue Paid"},
                             Case{AnalyticAdFormat::video_rewarded, nullptr},
                             Case{AnalyticAdFormat::banner, "Banner Revenue Paid"}}) {
        SCOPED_TRACE(std::string(AnalyticAdFormatName(test.format)));
        logLines.clear();
        // Each format is paid 0.05 once. If the formats shared one sum, the second round would
        // read 0.10 and the third 0.15.
        const engine::MediationAdInfo info = mediation.Info("ClaimX3", 0.05);
        switch (test.format) {
            case AnalyticAdFormat::interstitial:
                mediation.Interstitial.OnAdRevenuePaidEvent.Dispatch("unit", info);
                break;
            case AnalyticAdFormat::video_rewarded:
                mediation.Rewarded.OnAdRevenuePaidEvent.Dispatch("unit", info);
                break;
            case AnalyticAdFormat::banner:
                mediation.Banner.OnAdRevenuePaidEvent.Dispatch("unit", info);
                break;
        }
        EXPECT_FLOAT_EQ(AnalyticsRevenueAds::GetRevenueCache(test.format), 0.05f)
            << "each format sums on its own";
        // A rewarded impression logs neither line but must still reach its revenue sum; the null
        // log line stands for that.
        EXPECT_EQ(Logged("Inter Ad Revenue Paid") || Logged("Banner Revenue Paid"), test.logLine != nullptr);
        if (test.logLine) {
            EXPECT_TRUE(Logged(test.logLine));
        }
    }
}

TEST_F(MaxMediationControllerTest, WithoutConsentToAdsTheMediationNetworkIsNotStarted) {
    consent.canRequestAds = false;
    Ads().Init();
    // Not even the key is handed over: the consent check comes before the first SDK call.
    EXPECT_TRUE(mediation.calls.empty());
}

TEST_F(MaxMediationControllerTest, AMalformedSdkKeyStopsTheStartWithoutShowingTheKey) {
    const std::string badKey = "short-key";
    ::setenv("KNOCK_MAX_SDK_KEY", badKey.c_str(), 1);
    // The variable is read during Init, so it can be removed directly afterwards and does not
    // reach later tests.
    Ads().Init();
    ::unsetenv("KNOCK_MAX_SDK_KEY");
    EXPECT_TRUE(mediation.calls.empty());
    ASSERT_TRUE(Logged(
        "MAX: the SDK is not started: The environment variable KNOCK_MAX_SDK_KEY is not a mediation SDK "
        "key (86 letters, digits, '-' or '_')"));
    // Searches the complete log, not just the error line, so the rejected value must not appear in
    // any other message either.
    for (const std::string& line : logLines)
        EXPECT_EQ(line.find(badKey), std::string::npos) << line;
}

}  // namespace
}  // namespace game::testing

#include <gtest/gtest.h>

#include "TestAdSupport.h"
#include "engine/core/Random.h"
#include "platform/services/TestAdMobileAds.h"
#include "platform/services/TestAdNetwork.h"

namespace platform::testing {
namespace {

class TestAdNetworkTest : public TestAdFixture {
protected:
    // These durations are the base for the waits in the tests below, so changing one means
    // checking each RunSeconds that steps up to or past it.
    TestAdNetworkTest() {
        options.initSeconds = 0.25;
        options.loadSeconds = 0.5;
        options.rewardedSeconds = 2;
        options.interstitialSeconds = 1;
    }

    // A started network with the events it raised, in order.
    TestAdNetwork& Start() {
        // Each call replaces the network with a fresh one, so a test has to change options before
        // it calls Start. The events list is not cleared here; tests that call Start repeatedly do
        // that themselves.
        network = std::make_unique<TestAdNetwork>(options);
        auto note = [this](std::string what) { events.push_back(std::move(what)); };
        network->OnSdkInitializedEvent.Add(
            this, 0, [note](const engine::MediationSdkConfiguration&) { note("init"); });
        auto& inter = network->Interstitial;
        inter.OnAdLoadedEvent.Add(this, 1, [note](const std::string&, const auto&) { note("inter loaded"); });
        inter.OnAdLoadFailedEvent.Add(this, 2,
                                      [note](const std::string&, const engine::MediationErrorInfo& error) {
                                          note("inter failed: " + error.message);
                                      });
        inter.OnAdDisplayedEvent.Add(this, 3,
                                     [note](const std::string&, const auto&) { note("inter displayed"); });
        inter.OnAdRevenuePaidEvent.Add(this, 4,
                                       [this, note](const std::string&, const engine::MediationAdInfo& info) {
                                           revenues.push_back(info.revenue);
                                           note("inter paid at " + info.placement);
                                       });
        inter.OnAdHiddenEvent.Add(this, 5, [note](const std::string&, const auto&) { note("inter hidden"); });
        auto& rewarded = network->Rewarded;
        rewarded.OnAdLoadedEvent.Add(this, 6,
                                     [note](const std::string&, const auto&) { note("reward loaded"); });
        rewarded.OnAdReceivedRewardEvent.Add(
            this, 7, [note](const std::string&, const auto&, const auto&) { note("reward earned"); });
        rewarded.OnAdHiddenEvent.Add(this, 8,
                                     [note](const std::string&, const auto&) { note("reward hidden"); });
        network->Banner.OnAdRevenuePaidEvent.Add(
            this, 9, [note](const std::string&, const auto&) { note("banner paid"); });
        network->SetSdkKey("key");
        network->InitializeSdk({});
        // Waits exactly initSeconds, so "init" has been raised when Start returns and loads are no
        // longer turned away as too early.
        RunSeconds(0.25);
        return *network;
    }

    TestAdOptions options;
    std::unique_ptr<TestAdNetwork> network;
    std::vector<std::string> events;
    std::vector<double> revenues;
};

TEST_F(TestAdNetworkTest, LoadsFillAfterTheirLatencyAsTheFillModeSays) {
    for (TestAdFill fill : {TestAdFill::Fill, TestAdFill::NoFill, TestAdFill::Off}) {
        SCOPED_TRACE(static_cast<int>(fill));
        options.fill = fill;
        events.clear();
        TestAdNetwork& ads = Start();
        ads.LoadInterstitial("inter");
        // Half of the 0.5 second load latency, so nothing may have arrived yet; the next wait
        // brings the total to 0.75 and past it.
        RunSeconds(0.25);
        EXPECT_EQ(events, std::vector<std::string>{"init"}) << "nothing before the latency";
        RunSeconds(0.5);
        // NoFill is the only one of these three modes that makes a load fail; under Off the
        // network created here fills as it does under Fill.
        const bool fills = fill != TestAdFill::NoFill;
        EXPECT_EQ(events.back(), fills ? "inter loaded" : "inter failed: No fill");
        EXPECT_EQ(ads.IsInterstitialReady("inter"), fills);
    }
}

TEST_F(TestAdNetworkTest, FlakyLoadsFailAtRandomFromTheSeededSource) {
    options.fill = TestAdFill::Flaky;
    auto outcomes = [this] {
        // The generator is shared by the process, so reseeding it at the start of each run is what
        // makes the second run repeat the first.
        engine::Random::Shared().Seed(11);
        events.clear();
        TestAdNetwork& ads = Start();
        std::string seen;
        for (int load = 0; load < 24; ++load) {
            ads.LoadRewardedAd("reward");
            RunSeconds(0.5);
            seen += ads.IsRewardedAdReady("reward") ? 'F' : '-';
            // A ready ad is shown and closed to use it up, or the next round would find it still
            // ready and record an F whatever its own load did. The 2.5 seconds outlast the 2
            // second rewarded ad.
            if (ads.IsRewardedAdReady("reward")) {
                ads.ShowRewardedAd("reward", "p", "");
                RunSeconds(2.5);
                overlay.PressClose();
            }
        }
        return seen;
    };
    const std::string first = outcomes();
    // Both outcomes must occur within the 24 loads, or comparing the two runs would prove little.
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
    EXPECT_EQ(outcomes(), first) << "the same seed, the same fills";
}

TEST_F(TestAdNetworkTest, LoadsBeforeTheSdkHasStartedFail) {
    // Built directly instead of through Start, so InitializeSdk is never called and the load has
    // to be refused through the failure event.
    TestAdNetwork ads(options);
    ads.Interstitial.OnAdLoadFailedEvent.Add(
        this, 1, [this](const std::string&, const engine::MediationErrorInfo& error) {
            events.push_back(error.message);
        });
    ads.LoadInterstitial("inter");
    RunSeconds(1);
    EXPECT_EQ(events, std::vector<std::string>{"SDK not initialized"});
}

TEST_F(TestAdNetworkTest, AShownInterstitialIsATestCardThatPaysAndClosesWhenThePlayerCloses) {
    TestAdNetwork& ads = Start();
    ads.LoadInterstitial("inter");
    RunSeconds(0.5);
    ads.ShowInterstitial("inter", "WinLevel", "");
    EXPECT_FALSE(ads.IsInterstitialReady("inter")) << "a shown ad is used up";
    ASSERT_EQ(overlay.cards.size(), 1u);
    EXPECT_EQ(overlay.cards.begin()->second.format, "Interstitial");
    EXPECT_EQ(overlay.cards.begin()->second.network, "LocalTestNetwork");
    // Well past interstitialSeconds, which is 1: the running time does not close the card while
    // closeByItself is off.
    RunSeconds(5);
    EXPECT_EQ(overlay.cards.size(), 1u) << "in a window the player closes the ad";
    overlay.PressClose();
    // The order is part of the contract: the impression is paid after the ad is displayed and
    // before it is hidden, and it carries the placement given to ShowInterstitial.
    EXPECT_EQ(events, (std::vector<std::string>{"init", "inter loaded", "inter displayed",
                                                "inter paid at WinLevel", "inter hidden"}));
    EXPECT_EQ(revenues, std::vector<double>{TestAdNetwork::SimulatedRevenue("INTER", 0)});
    // The expected amount comes from the network's own function, so the line above would also hold
    // if both were zero; this one rules that out.
    EXPECT_GT(revenues[0], 0.0);
}

TEST_F(TestAdNetworkTest, ARewardedAdEarnsItsRewardOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool closesByItself;
        double pressAfter;  // < 0: never pressed
        bool rewarded;
    };
    // The rewarded ad runs for 2 seconds, so a press after 1 is too early and a press after 2.5 is
    // not. The headless row presses nothing, and its 2.25 seconds are enough for the ad to end and
    // close by itself.
    for (const Case& test :
         {Case{"closed early", false, 1, false}, Case{"watched, then closed", false, 2.5, true},
          Case{"headless: closes by itself", true, -1, true}}) {
        SCOPED_TRACE(test.name);
        options.closeByItself = test.closesByItself;
        events.clear();
        TestAdNetwork& ads = Start();
        ads.LoadRewardedAd("reward");
        RunSeconds(0.5);
        ads.ShowRewardedAd("reward", "ClaimX3", "");
        if (test.pressAfter >= 0) {
            RunSeconds(test.pressAfter);
            overlay.PressClose();
        } else {
            RunSeconds(2.25);
        }
        EXPECT_TRUE(overlay.cards.empty());
        EXPECT_EQ(std::count(events.begin(), events.end(), "reward earned"), test.rewarded ? 1 : 0);
        // The hidden event comes last whether or not the reward was earned, so game code must not
        // take it as proof of a reward.
        EXPECT_EQ(events.back(), "reward hidden");
    }
}

TEST_F(TestAdNetworkTest, AShownBannerIsDrawnAtTheBottomAndPaidOncePerLoad) {
    options.bannerRefreshSeconds = 30;
    TestAdNetwork& ads = Start();
    ads.CreateBanner("banner", engine::MediationBannerPosition::BottomCenter);
    // Twice the load latency, so the banner has had time to load and is absent only because nobody
    // has shown it.
    RunSeconds(1);
    EXPECT_TRUE(overlay.banners.empty()) << "created hidden until shown";
    ads.ShowBanner("banner");
    ASSERT_EQ(overlay.banners.size(), 1u);
    // Hiding and showing again reuses the same load, so the count below stays at 1; only the
    // refresh after 30 seconds brings a second payment.
    ads.HideBanner("banner");
    ads.ShowBanner("banner");
    EXPECT_EQ(std::count(events.begin(), events.end(), "banner paid"), 1);
    RunSeconds(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), "banner paid"), 2) << "a refresh is a new impression";
    ads.HideBanner("banner");
    EXPECT_TRUE(overlay.banners.empty());
}

TEST_F(TestAdNetworkTest, TheMobileAdsStandInLoadsAppOpenAdsAndBannersAndFollowsPauseNotices) {
    // Nobody presses close in this test, so the app open ad has to end by itself once its 1 second
    // is over.
    options.closeByItself = true;
    options.appOpenSeconds = 1;
    TestAdMobileAds sdk(options);
    std::vector<std::string> seen;
    sdk.AppStateChanged.Add(this, 1,
                            [&](engine::AppState state) { seen.push_back(engine::AppStateName(state)); });
    bool ready = false;
    sdk.Initialize([&] { ready = true; });
    RunSeconds(0.5);
    ASSERT_TRUE(ready);

    std::shared_ptr<engine::AppOpenAd> ad;
    sdk.LoadAppOpenAd("aoa", {},
                      [&](std::shared_ptr<engine::AppOpenAd> loaded, const std::optional<engine::AdError>&) {
                          // The pointer stays null if the load fails or never answers, and the
                          // assertion below stops the test before it is used.
                          ad = std::move(loaded);
                      });
    RunSeconds(0.5);
    ASSERT_NE(ad, nullptr);
    ad->OnAdFullScreenContentOpened.Add(this, 2, [&] { seen.push_back("opened"); });
    // The currency code doubles as the mark of the paid event, so "USD" between "opened" and
    // "closed" in the final list shows when payment was reported.
    ad->OnAdPaid.Add(this, 3, [&](const engine::AdValue& value) { seen.push_back(value.currencyCode); });
    ad->OnAdFullScreenContentClosed.Add(this, 4, [&] { seen.push_back("closed"); });
    ad->Show();
    RunSeconds(1.25);
    // The card has already gone after 1.25 seconds, so only the running count can show that it was
    // ever on screen.
    EXPECT_EQ(overlay.cardsShown, 1);
    EXPECT_TRUE(overlay.cards.empty());

    std::unique_ptr<engine::BannerView> banner =
        sdk.CreateBannerView("b", engine::AdSize::Banner(), engine::AdPosition::Bottom);
    banner->OnBannerAdLoaded.Add(this, 5, [&] { seen.push_back("banner loaded"); });
    banner->LoadAd({{{"collapsible", "bottom"}, {"collapsible_request_id", "id-1"}}});
    RunSeconds(0.5);
    EXPECT_EQ(overlay.banners.size(), 1u);
    // The request's extras must come back in the response text, so a caller can match a loaded
    // banner to the request id it sent.
    EXPECT_NE(banner->GetResponseInfo()->text.find("id-1"), std::string::npos);
    banner.reset();
    EXPECT_TRUE(overlay.banners.empty()) << "a destroyed banner leaves the screen";

    world.NotifyPause(true);
    world.NotifyPause(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "USD", "closed", "banner loaded", "Background",
                                              "Foreground"}));
}

TEST(TestAdOptionsTest, TheCommandLineWordsMapOntoTheOptionsAndOthersAreRefusedByName) {
    std::string problem;
    auto options = TestAdOptions::FromCommandLine("flaky", "required", true, &problem);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->fill, TestAdFill::Flaky);
    EXPECT_EQ(options->consent, ConsentMode::Required);
    EXPECT_TRUE(options->closeByItself);
    // One bad word is enough for an empty result, even though the other is valid. The message
    // names the option at fault, lists its accepted words and quotes the one received.
    EXPECT_FALSE(TestAdOptions::FromCommandLine("sometimes", "required", false, &problem));
    EXPECT_EQ(problem, "--ads must be fill, nofill, flaky or off, not \"sometimes\"");
    EXPECT_FALSE(TestAdOptions::FromCommandLine("fill", "maybe", false, &problem));
    EXPECT_EQ(problem, "--consent must be required, notrequired or denied, not \"maybe\"");
}

}  // namespace
}  // namespace platform::testing

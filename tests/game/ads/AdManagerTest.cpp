/*
 * Checks when the ad manager lets an interstitial, a rewarded ad or a banner through, and which
 * popup or callback follows when it does not. A test sets readiness on the fake SDKs, calls the
 * manager, steps the world's clock and then reads what the fakes recorded, or raises an SDK event
 * by hand. StartMediation has to come before a request that should reach the mediation SDK, and
 * BannerTest also completes the AdMob start. The interstitial cooldown is measured in game time,
 * so expected times are compared with engine::Time::time().
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "game/popups/PopupNoInternet.h"
#include "game/popups/PopupNotification.h"

namespace game::testing {
namespace {

class AdManagerTest : public AdsTest {
protected:
    // Frames of a quarter second keep the game clock exact, so equal times compare equal.
    void RunQuarterSeconds(double seconds) { RunSeconds(seconds, 0.25); }
};

// With a cooldown of 30, tries at 0, 10, 30 and 30.25 s give true, false, false and true. A
// refused try must leave lastTimeShowInter alone, otherwise a caller that keeps asking would push
// the next ad back each time.
TEST_F(AdManagerTest, TheCooldownGatePassesTheFirstTryAndThenOnlyStrictlyLaterOnes) {
    StartMediation();
    mediation.interReady = true;
    AdManager& ads = Ads();
    ads.interCooldown = 30;

    EXPECT_TRUE(ads.TryShowInterstitialAd("IdleInter", false)) << "the first try passes (last try at -999 s)";
    const double firstTry = ads.lastTimeShowInter();
    EXPECT_EQ(firstTry, engine::Time::time());

    RunQuarterSeconds(10);
    EXPECT_FALSE(ads.TryShowInterstitialAd("IdleInter", false));
    EXPECT_EQ(ads.lastTimeShowInter(), firstTry) << "a refused try changes nothing, not even the clock";

    // 40 frames of 0.25 s have passed and 80 more follow, which puts the clock exactly 30.0 s
    // after the first try. The ASSERT stops the test if that is not so, because the boundary check
    // after it would then prove nothing.
    RunQuarterSeconds(20);
    ASSERT_EQ(engine::Time::time() - firstTry, 30.0);
    EXPECT_FALSE(ads.TryShowInterstitialAd("IdleInter", false)) << "exactly the cooldown is not enough";

    RunQuarterSeconds(0.25);
    EXPECT_TRUE(ads.TryShowInterstitialAd("IdleInter", false));
    // The fake keeps interReady true after a show, so both accepted tries reach the SDK without a
    // new load, and the two refused ones leave no entry.
    EXPECT_EQ(mediation.shownPlacements, (std::vector<std::string>{"inter:IdleInter", "inter:IdleInter"}));
}

// The clock is set when the gate passes, not when an ad appears: the try fails for lack of an ad
// but still stamps the current time. The refusal 5 s later relies on the default cooldown being at
// least 5 s.
TEST_F(AdManagerTest, ATryWithoutAnAdStillStartsTheCooldown) {
    StartMediation();
    AdManager& ads = Ads();
    EXPECT_FALSE(ads.TryShowInterstitialAd("ClaimGoldLose", false));
    EXPECT_EQ(ads.lastTimeShowInter(), engine::Time::time());
    mediation.interReady = true;
    RunQuarterSeconds(5);
    EXPECT_FALSE(ads.TryShowInterstitialAd("ClaimGoldLose", false))
        << "the failed try blocks for the cooldown";
    EXPECT_TRUE(mediation.shownPlacements.empty());
}

// Zero elapsed seconds are not more than a cooldown of 0, so a second try in the same frame is
// refused; one frame of 1/60 s is enough to pass.
TEST_F(AdManagerTest, AZeroCooldownLetsATryPassOnceAnyGameTimeHasGone) {
    StartMediation();
    mediation.interReady = true;
    AdManager& ads = Ads();
    ads.interCooldown = 0;
    EXPECT_TRUE(ads.TryShowInterstitialAd("IdleInter", false));
    EXPECT_FALSE(ads.TryShowInterstitialAd("IdleInter", false)) << "no game time has passed within the frame";
    RunFrames(1);
    EXPECT_TRUE(ads.TryShowInterstitialAd("IdleInter", false));
}

// The time is stamped twice: once by the accepted try and again when the ad reports itself
// displayed 4 s later. The callback copies the stamp while it runs, so it still sees the first
// value, which shows that the second stamp comes after it.
TEST_F(AdManagerTest, TheCooldownCountsFromTheShownAdsFinishAfterTheCallersFinish) {
    StartMediation();
    mediation.interReady = true;
    AdManager& ads = Ads();
    std::vector<double> finishedAt;
    ASSERT_TRUE(ads.TryShowInterstitialAd("WinLevel", false, nullptr,
                                          [&] { finishedAt.push_back(ads.lastTimeShowInter()); }));
    RunQuarterSeconds(4);
    mediation.Interstitial.OnAdDisplayedEvent.Dispatch("unit", mediation.Info("WinLevel"));
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_LT(finishedAt[0], engine::Time::time()) << "the caller's finish runs before the reset";
    EXPECT_EQ(ads.lastTimeShowInter(), engine::Time::time());
}

TEST_F(AdManagerTest, WithoutAnInterstitialTheNoInternetPopupShowsOnlyOffline) {
    StartMediation();
    // Online has to come first. No game time passes between the two rounds, so a popup opened by
    // the offline round would still be open when the online round expects none.
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        GameHost::SetReachability([online] { return online; });
        EXPECT_FALSE(Ads().ShowInterstitialAd("IdleInter", true));
        EXPECT_EQ(IsOpen(UiPanelType::PopupNoInternet), !online);
        EXPECT_FALSE(IsOpen(UiPanelType::PopupInterAdsNotif)) << "no notice without an ad";
    }
}

// The false from ShowRewardedAds means that no ad was started, not that the reward was withheld:
// with ads off the reward has already run once. A caller that granted its own reward on false
// would pay twice.
TEST_F(AdManagerTest, AdsOffRefuseInterstitialsAndGrantRewardsAtOnce) {
    StartMediation();
    mediation.interReady = true;
    mediation.rewardReady = true;
    SwitchAdsOff();
    AdManager& ads = Ads();
    EXPECT_FALSE(ads.TryShowInterstitialAd("IdleInter", false));

    int rewards = 0;
    EXPECT_FALSE(ads.ShowRewardedAds("ClaimX3", [&] { ++rewards; }));
    EXPECT_EQ(rewards, 1) << "the reward runs before the request returns";
    EXPECT_FALSE(ads.ShowRewardedAds("ClaimX3", nullptr)) << "a missing reward is simply skipped";
    EXPECT_TRUE(mediation.shownPlacements.empty());
    EXPECT_FALSE(ads.IsWatchingFullscreenAds);
}

// Neither the displayed nor the hidden event grants anything; only the received-reward event does,
// and it still counts when it arrives after the ad was hidden. The start callback runs twice for
// one request, so it has to tolerate being repeated.
TEST_F(AdManagerTest, ARewardedAdGrantsItsRewardOnlyWhenTheNetworkReportsIt) {
    StartMediation();
    mediation.rewardReady = true;
    int rewards = 0;
    int starts = 0;
    AdManager& ads = Ads();
    ASSERT_TRUE(ads.ShowRewardedAds(
        "SkipLevel", [&] { ++rewards; }, [&] { ++starts; }));
    EXPECT_EQ(mediation.shownPlacements, std::vector<std::string>{"reward:SkipLevel"});
    EXPECT_TRUE(ads.IsWatchingFullscreenAds);
    EXPECT_EQ(starts, 2) << "the manager and the controller each run the start step";
    mediation.Rewarded.OnAdDisplayedEvent.Dispatch("unit", mediation.Info("SkipLevel"));
    mediation.Rewarded.OnAdHiddenEvent.Dispatch("unit", mediation.Info("SkipLevel"));
    EXPECT_EQ(rewards, 0) << "closed without the network's reward";
    mediation.Rewarded.OnAdReceivedRewardEvent.Dispatch("unit", {"coins", 5}, mediation.Info("SkipLevel"));
    EXPECT_EQ(rewards, 1);
}

// The same missing ad leads to two different popups, depending on reachability at the time of the
// request. The reward stays ungranted in both cases, unlike with ads switched off.
TEST_F(AdManagerTest, WithoutARewardedAdTheNoticeSaysSoOnlineAndTheOfflinePopupShowsOffline) {
    StartMediation();
    int rewards = 0;
    EXPECT_FALSE(Ads().ShowRewardedAds("SpinAds", [&] { ++rewards; }));
    ASSERT_TRUE(IsOpen(UiPanelType::PopupNotification));
    auto* notice = static_cast<PopupNotification*>(gui->GetPanel(UiPanelType::PopupNotification));
    EXPECT_EQ(notice->txtMessage->text, "No reward video available! Try again later.");
    // 3.1 s is 186 frames of 1/60 s, a little past the 3 s of the notice. The notice must be gone
    // before the offline request, or the later check that no notification is open would fail
    // because of the first one.
    RunSeconds(3.1);
    EXPECT_FALSE(IsOpen(UiPanelType::PopupNotification)) << "the notice stays 3 s";

    GameHost::SetReachability([] { return false; });
    EXPECT_FALSE(Ads().ShowRewardedAds("SpinAds", [&] { ++rewards; }));
    EXPECT_TRUE(IsOpen(UiPanelType::PopupNoInternet));
    EXPECT_FALSE(IsOpen(UiPanelType::PopupNotification));
    EXPECT_EQ(rewards, 0);
}

// The AdMob side started, so the collapsible banners can load.
class BannerTest : public AdManagerTest {
protected:
    // The fake only stores the callback passed to Initialize, so the fixture calls it by hand to
    // complete the start. The check is an EXPECT with an if because GoogleTest's ASSERT macros
    // cannot be used in a constructor, and calling an empty std::function throws.
    BannerTest() {
        StartMediation();
        AdmobController& admob = *Ads().admobController.Get();
        admob.Init([] {});
        EXPECT_TRUE(mobileAds.onInitialized);
        if (mobileAds.onInitialized)
            mobileAds.onInitialized();
        EXPECT_TRUE(admob.isInited());
    }
};

// Removal comes before the new network is looked at, so even the refused Max request leaves the
// screen without a banner. The mediation banner is merely hidden, while the AdMob views are
// destroyed: bannersAlive falls only when a view's destructor runs.
TEST_F(BannerTest, EachBannerRequestRemovesTheOtherKind) {
    AdManager& ads = Ads();
    EXPECT_TRUE(ads.ShowBanner(AdsNetwork::IronSource));
    EXPECT_TRUE(mediation.bannerShown);
    EXPECT_EQ(mobileAds.bannersAlive, 0);

    EXPECT_TRUE(ads.ShowBanner(AdsNetwork::Admob));
    EXPECT_FALSE(mediation.bannerShown);
    // One view is expected per configured id, so the number is taken from the settings instead of
    // being written here.
    EXPECT_EQ(mobileAds.bannersAlive, static_cast<int>(gameManager->gameSetting.admobBannerIds.size()));

    EXPECT_TRUE(ads.ShowBanner(AdsNetwork::IronSource));
    EXPECT_TRUE(mediation.bannerShown);
    EXPECT_EQ(mobileAds.bannersAlive, 0);

    EXPECT_FALSE(ads.ShowBanner(AdsNetwork::Max));
    EXPECT_FALSE(mediation.bannerShown) << "Max is refused after every banner is removed";
}

// The ads-off check comes before the removal step, so this refusal changes nothing on screen,
// whereas a refused network such as Max clears the banners first.
TEST_F(BannerTest, WithAdsOffABannerRequestLeavesTheVisibleBannerInPlace) {
    AdManager& ads = Ads();
    ASSERT_TRUE(ads.ShowBanner(AdsNetwork::IronSource));
    SwitchAdsOff();
    EXPECT_FALSE(ads.ShowBanner(AdsNetwork::Admob));
    EXPECT_TRUE(mediation.bannerShown);
    EXPECT_EQ(mobileAds.bannersAlive, 0);
}

TEST_F(BannerTest, EveryCollapsibleBannerIdGetsItsOwnViewAtTheBottomWithItsOwnRequestId) {
    gameManager->gameSetting.admobBannerIds = {"first", "second"};
    ASSERT_TRUE(Ads().ShowBanner(AdsNetwork::Admob));
    // These two size checks are ASSERTs because the code after them indexes into the vectors.
    ASSERT_EQ(mobileAds.banners.size(), 2u);
    std::vector<std::string> requestIds;
    for (FakeBanner* banner : mobileAds.banners) {
        ASSERT_EQ(banner->requests.size(), 1u);
        const auto& extras = banner->requests[0].extras;
        ASSERT_EQ(extras.size(), 2u);
        EXPECT_EQ(extras[0], (std::pair<std::string, std::string>{"collapsible", "bottom"}));
        EXPECT_EQ(extras[1].first, "collapsible_request_id");
        // 32 hexadecimal digits and 4 hyphens make 36 characters.
        EXPECT_EQ(extras[1].second.size(), 36u) << "a GUID in its hyphenated form";
        requestIds.push_back(extras[1].second);
    }
    EXPECT_NE(requestIds[0], requestIds[1]);
    // The log numbers the banners from 1 by their place in the id list, so "first" appears as #1
    // and "second" as #2.
    EXPECT_TRUE(Logged("Loading banner ad... ID:#1"));
    EXPECT_TRUE(Logged("Loading banner ad... ID:#2"));
    EXPECT_FALSE(Logged("Loading banner ad... ID:first")) << "unit ids stay out of the log";

    mobileAds.banners[0]->OnBannerAdLoaded.Dispatch();
    mobileAds.banners[1]->OnBannerAdLoadFailed.Dispatch({3, "No fill"});
    const AdmobController& admob = *Ads().admobController.Get();
    // at() throws when the key is absent, so a failed banner must have an entry holding false, not
    // a missing one.
    EXPECT_TRUE(admob.IsBannerLoaded.at(admob.banner(0)));
    EXPECT_FALSE(admob.IsBannerLoaded.at(admob.banner(1)));
    EXPECT_TRUE(Logged("Banner view loaded an ad with response : fake response"));
    EXPECT_TRUE(Logged("Banner view failed to load an ad with error : No fill"));
}

// Neither SDK is started here. The request must fail without showing the mediation banner or
// creating an AdMob view.
TEST_F(AdManagerTest, ShowBannerOfTheMediationNetworkBeforeItsBannerIsMadeRemovesAllAndFails) {
    AdManager& ads = Ads();
    EXPECT_FALSE(ads.ShowBanner(AdsNetwork::IronSource));
    EXPECT_FALSE(mediation.bannerShown);
    EXPECT_EQ(mobileAds.bannersAlive, 0);
}

// The test never asks for a banner itself, so bannerShown can only come from opening the popup.
// The mediation side is started first, as a request before that is refused.
TEST_F(AdManagerTest, AnOpeningPopupAsksForTheMediationBanner) {
    StartMediation();
    ASSERT_TRUE(PopupNoInternet::Show());
    EXPECT_TRUE(mediation.bannerShown);
}

// The fields are written after the managers exist and are then read back through the remote
// config, so the values 12, 9 and false show that a key reads its field at the time of the call
// and not a copy taken at registration.
TEST_F(AdsTest, TheRemoteKeysOfTheAdsAreBoundToTheirFieldsWithTheEditorValuesAsDefaults) {
    Ads().interCooldown = 12;
    AppOpenAdManager::Instance();
    AppOpenAdManager::tryGetAoaTime = 9;
    AdmobController::enableGdpr = false;
    const RemoteConfigManager& remote = *RemoteConfigManager::Instance();
    EXPECT_EQ(remote.ValueOf<float>(RemoteConfigManager::kInterAdsCooldown), 12.0f);
    EXPECT_EQ(remote.ValueOf<int>(RemoteConfigManager::kTryGetAoaTime), 9);
    EXPECT_EQ(remote.ValueOf<bool>(RemoteConfigManager::kGdpr), false);
    // Without this flag the loop would pass silently if the cooldown key were missing from the
    // defaults.
    bool registered = false;
    for (const auto& [key, value] : remote.Defaults()) {
        if (key == RemoteConfigManager::kInterAdsCooldown) {
            registered = true;
            // The default is compared as text: 12.0f must come out as "12", without a decimal
            // part.
            EXPECT_EQ(engine::ConfigDefaultText(value), "12");
        }
    }
    EXPECT_TRUE(registered);
}

}  // namespace
}  // namespace game::testing

#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "game/ads/SdkOverlay.h"
#include "platform/services/TestAdServices.h"

namespace game::testing {
namespace {

// The whole advertising stack on the local stand-ins, drawn on the game's
// overlay: consent, the mediation start, the loads, the test cards.
class LocalAdFlowTest : public AdsTest {
protected:
    // Boots the stack; the first-open ad stays off unless a test wants it.
    void Boot(platform::TestAdOptions options, bool firstOpenAd = false) {
        AppOpenAdManager::shouldShowOpenAds = firstOpenAd;
        standIns = std::make_unique<platform::TestAdServices>(options);
        standIns->Install();
        GameLinks& links = GameLinks::Current();
        LinkAds(links);
        overlay = static_cast<SdkOverlay*>(engine::AdsServices::Overlay());
        links.initConsent([this] {
            ++continuations;
            GameLinks::Current().initAds();
        });
    }

    std::unique_ptr<platform::TestAdServices> standIns;
    SdkOverlay* overlay = nullptr;
    // Counts how often the consent step let the start go on: once for each boot, whether the
    // player agrees or refuses.
    int continuations = 0;
};

TEST_F(LocalAdFlowTest, ARequiredConsentFormIsARealPopupAndItsAnswerDecidesTheAds) {
    for (bool consents : {true, false}) {
        SCOPED_TRACE(consents ? "consents" : "refuses");
        platform::TestAdOptions options;
        options.consent = platform::ConsentMode::Required;
        Boot(options);
        RunFrames(3);
        EXPECT_EQ(continuations, 0) << "the start waits for the answer";
        ASSERT_TRUE(Press(consents ? "PopupConsent/Consent" : "PopupConsent/DoNotConsent"));
        RunSeconds(1.5);

        // Refusing also lets the game go on; only the mediation start depends on the answer.
        EXPECT_EQ(continuations, 1);
        EXPECT_EQ(Max().IsInited, consents);
        EXPECT_EQ(overlay->viewCount(), 0u);
        // A new run: the game manager has started (its own consent step held) before the stack boots.
        GameLinks::Current().initConsent = [](std::function<void()>) {};
        world = std::make_unique<engine::World>();
        gameManager = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
        // The old pointers belonged to the world that was just replaced, so `gameManager` and
        // `gui` are both fetched anew before the next round.
        gui = GUIManager::Instance();
        world->StepFrame();
        continuations = 0;
    }
}

TEST_F(LocalAdFlowTest, ThePrivacyOptionsWithdrawAndGiveConsentAndTheAdsFollowAtOnce) {
    platform::TestAdOptions options;
    options.consent = platform::ConsentMode::Required;
    Boot(options);
    RunFrames(3);
    ASSERT_TRUE(Press("PopupConsent/DoNotConsent"));
    RunSeconds(1.5);
    ASSERT_FALSE(Max().IsInited) << "refused at the start: nothing was asked for";

    // Given later from the settings: the network starts and loads.
    GameLinks::Current().showPrivacyOptions();
    RunFrames(3);
    ASSERT_TRUE(Press("PopupConsent/Consent"));
    RunSeconds(1.5);
    EXPECT_TRUE(Max().IsInited);
    EXPECT_TRUE(Ads().IsInterstitialAdReady());
    EXPECT_TRUE(Ads().IsRewardAdReady());
    EXPECT_EQ(continuations, 1) << "the start does not run again";

    // Withdrawn: what was loaded is not shown and nothing more is asked for, retries included.
    GameLinks::Current().showPrivacyOptions();
    RunFrames(3);
    ASSERT_TRUE(Press("PopupConsent/DoNotConsent"));
    RunSeconds(0.5);
    // The baseline is taken half a second after the withdrawal, so requests made before it count
    // on both sides. The 120 seconds that follow give a waiting retry time to show up as a higher
    // sum.
    const int requests = CountLogged("MAX: Inter initializing") + CountLogged("MAX: Reward initializing");
    EXPECT_FALSE(Ads().IsInterstitialAdReady());
    EXPECT_FALSE(Ads().TryShowInterstitialAd("WinLevel", false));
    RunSeconds(120);
    EXPECT_EQ(CountLogged("MAX: Inter initializing") + CountLogged("MAX: Reward initializing"), requests);
    EXPECT_EQ(overlay->viewCount(), 0u);

    // And given again.
    GameLinks::Current().showPrivacyOptions();
    RunFrames(3);
    ASSERT_TRUE(Press("PopupConsent/Consent"));
    RunSeconds(1.5);
    EXPECT_TRUE(Ads().IsInterstitialAdReady());
}

TEST_F(LocalAdFlowTest, AnInterstitialPlaysAsATestCardThatClosesItselfHeadless) {
    platform::TestAdOptions options;
    options.closeByItself = true;
    Boot(options);
    RunSeconds(1.5);
    ASSERT_TRUE(Ads().IsInterstitialAdReady());
    EXPECT_TRUE(Logged("MAX: Inter load success"));
    ASSERT_TRUE(Ads().TryShowInterstitialAd("WinLevel", false));
    RunFrames(2);
    EXPECT_EQ(overlay->viewCount(), 1u);
    // The card is still up at this point: both lines are logged while the ad plays and say nothing
    // about its closing.
    EXPECT_TRUE(Logged("MAX > FINISH WATCHING ADS"));
    EXPECT_TRUE(Logged("Inter Ad Revenue Paid"));
    RunSeconds(options.interstitialSeconds + 0.1);
    EXPECT_EQ(overlay->viewCount(), 0u);
    RunSeconds(1);
    EXPECT_TRUE(Ads().IsInterstitialAdReady()) << "the next one loaded when the card closed";
}

TEST_F(LocalAdFlowTest, ARewardedCardClosedEarlyByThePlayerGrantsNothing) {
    Boot({});
    RunSeconds(1.5);
    int rewards = 0;
    ASSERT_TRUE(Ads().ShowRewardedAds("AddMoney", [&] { ++rewards; }));
    RunSeconds(1);
    // Pressed after one second, well before the end. The ten seconds that follow show that no
    // reward arrives late, and leave time for the next ad to load.
    ASSERT_TRUE(Press("SdkPlaceHolder/Close"));
    RunSeconds(10);
    EXPECT_EQ(rewards, 0);
    ASSERT_TRUE(Ads().ShowRewardedAds("AddMoney", [&] { ++rewards; }));
    // Runs half a second past the full length. The reward comes when the ad has been watched, not
    // when the card closes: the card is still open when the count is already 1.
    RunSeconds(platform::TestAdOptions{}.rewardedSeconds + 0.5);
    EXPECT_EQ(overlay->viewCount(), 1u) << "in a window the player closes the card";
    EXPECT_EQ(rewards, 1) << "watched to the end";
    ASSERT_TRUE(Press("SdkPlaceHolder/Close"));
    EXPECT_EQ(overlay->viewCount(), 0u);
}

TEST_F(LocalAdFlowTest, WithTheTestNetworkOffAdsAreOffAsTheRemoteSwitchWouldHaveThem) {
    platform::TestAdOptions options;
    options.fill = platform::TestAdFill::Off;
    Boot(options);
    RunSeconds(1.5);
    EXPECT_FALSE(GameManager::EnableAds());
    int rewards = 0;
    // With ads off the call returns false yet runs the callback before it returns, so the player
    // gets the reward without an ad. No frame is stepped between the call and the check.
    EXPECT_FALSE(Ads().ShowRewardedAds("SpinAds", [&] { ++rewards; }));
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Ads().ShowBanner(AdsNetwork::IronSource));
}

TEST_F(LocalAdFlowTest, TheFirstOpenAdShowsOverTheStartAndTheBannersDrawAtTheBottom) {
    // Set before Boot, because the ads may start as soon as consent is settled there.
    gameManager->gameSetting.aoaListIds = {"aoa"};
    platform::TestAdOptions options;
    options.closeByItself = true;
    Boot(options, true);
    RunSeconds(1.5);
    EXPECT_TRUE(AppOpenAdManager::showedFirstOpenAd);
    EXPECT_TRUE(Logged("Displayed app open ad"));
    // The ad opened at some point in the 1.5 seconds before, so one more full length is enough to
    // pass its end.
    RunSeconds(options.appOpenSeconds);
    EXPECT_TRUE(Logged("Closed app open ad"));
    EXPECT_EQ(overlay->viewCount(), 0u);

    ASSERT_TRUE(Ads().ShowBanner(AdsNetwork::IronSource));
    EXPECT_EQ(overlay->viewCount(), 1u);
    ASSERT_TRUE(Ads().ShowBanner(AdsNetwork::Admob));
    RunSeconds(1);
    // One view for each configured banner id; a mediation banner left in place would make it one
    // more.
    EXPECT_EQ(overlay->viewCount(), gameManager->gameSetting.admobBannerIds.size())
        << "the mediation banner is gone";
}

}  // namespace
}  // namespace game::testing

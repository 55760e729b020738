/*
 * Drives app-open ads and the consent step against a fake ad SDK, answering load requests by hand
 * and checking what was requested, shown and logged. A pass asks for one ad unit at a time, and a
 * failed answer moves it to the next tier. The manager's phase flag and switches are static, so
 * loops over several cases set them again for each case. Consent comes first: it decides whether
 * the SDK starts, and the SDK's ready callback starts the first pass. Retries follow game time,
 * moved by frames, while an ad's age follows the separate device clock.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"

namespace game::testing {
namespace {

// A calendar clock the test moves by hand.
class ManualDeviceClock final : public engine::DeviceClock {
public:
    std::int64_t UnixSeconds() const override { return now; }
    // A zero offset makes local time equal UTC, so the results do not depend on the machine's time
    // zone.
    int UtcOffsetSeconds(std::int64_t) const override { return 0; }
    std::int64_t now = 1767225600;
};

class AppOpenAdTest : public AdsTest {
protected:
    // The clock is attached before the manager is first asked for, so load times and age checks
    // are read from the same hand-moved clock.
    AppOpenAdTest() {
        GameHost::AttachDeviceClock(&clock);
        aoa = AppOpenAdManager::Instance();
    }

    // The order of the ids is the order of the tiers: the first id is tier 1.
    void UseIds(std::vector<std::string> ids) { gameManager->gameSetting.aoaListIds = std::move(ids); }

    ManualDeviceClock clock;
    AppOpenAdManager* aoa = nullptr;
};

TEST_F(AppOpenAdTest, OnePassLoadsTheTiersInOrderAndStopsAtTheFirstSuccess) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        int tierCount;
        int failuresBeforeFill;  // -1: none fills
        // Serves twice: as the expected units in order, and as the number of answers the test
        // gives.
        std::vector<std::string> loads;
    };
    const Case cases[] = {
        {"tier 1 fills", {"a", "b", "c"}, 3, 0, {"a"}},
        {"tier 3 fills", {"a", "b", "c"}, 3, 2, {"a", "b", "c"}},
        {"nothing fills", {"a", "b", "c"}, 3, -1, {"a", "b", "c"}},
        {"two ids, three tiers: tier 1 again, and the pass ends", {"a", "b"}, 3, -1, {"a", "b", "a"}},
        {"two tiers of three ids", {"a", "b", "c"}, 2, -1, {"a", "b"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        mobileAds.loads.clear();
        UseIds(test.ids);
        AppOpenAdManager::waterfallTierCount = test.tierCount;
        AppOpenAdManager::showedFirstOpenAd =
            true;  // past the first-open phase: no ad is shown, no pass retried
        aoa->StartRequestAoa();
        // With failuresBeforeFill 2, answers 0 and 1 are no-fills and answer 2 fills, so "a", "b"
        // and "c" are requested. With -1 no answer matches and all of them fail. A load requested
        // beyond the expected ones stays unanswered but still shows up in the comparison below.
        for (int answer = 0; answer < static_cast<int>(test.loads.size()); ++answer) {
            if (answer == test.failuresBeforeFill) {
                mobileAds.Fill();
            } else {
                mobileAds.NoFill();
            }
        }
        EXPECT_EQ(mobileAds.LoadedUnits(), test.loads);
        // The tier goes back to 1 after a fill as well as after an exhausted pass, so the next
        // pass starts from the top.
        EXPECT_EQ(aoa->tierIndex(), 1);
        if (test.failuresBeforeFill >= 0) {
            EXPECT_TRUE(aoa->hasAd());
        }
    }
    // The log is not cleared between the cases, so these lines may come from any of them.
    EXPECT_TRUE(Logged("Request AOA - Id: #3"));
    EXPECT_TRUE(Logged("Failed to load Aoa. (reason: No fill)"));
}

TEST_F(AppOpenAdTest, WithNoFillTheFirstOpenAdIsGivenUpAfterThreePassesHalfASecondApart) {
    UseIds({"a", "b", "c"});
    std::vector<double> passStarts;
    aoa->StartRequestAoa();
    // A frame with a waiting request answers it without moving time; the other frames step 0.25 s.
    // Nine answers leave 591 steps, almost 148 game seconds in which a tenth load would show up.
    for (int frame = 0; frame < 600; ++frame) {
        if (!mobileAds.loads.empty() && mobileAds.loads.back().completion) {
            // With three tiers, loads 1, 4 and 7 open a pass. Failures inside a pass take no game
            // time, so the gaps between these starts are purely the retry delay.
            if (mobileAds.loads.size() % 3 == 1)
                passStarts.push_back(engine::Time::time());
            // The callback is taken out before it is called because it can request the next tier,
            // which appends to the same list and may move its elements. Emptying the slot also
            // keeps a request from being answered twice.
            auto completion = std::exchange(mobileAds.loads.back().completion, nullptr);
            completion(nullptr, engine::AdError{3, "No fill"});
            continue;
        }
        world->StepFrame(0.25);
    }
    EXPECT_EQ(mobileAds.loads.size(), 9u);
    ASSERT_EQ(passStarts.size(), 3u);
    // Exact comparison works because times are multiples of 0.25, which a double holds without
    // rounding; the delay is two steps.
    EXPECT_EQ(passStarts[1] - passStarts[0], 0.5);
    EXPECT_EQ(passStarts[2] - passStarts[1], 0.5);
    EXPECT_TRUE(AppOpenAdManager::showedFirstOpenAd);
    // Three passes leave the counter at 2, one less than the passes made.
    EXPECT_EQ(aoa->firstOpenAdAttempts(), 2);
}

TEST_F(AppOpenAdTest, AfterTheFirstOpenPhaseAFailedPassIsRetriedOnlyWithTheRemoteDelay) {
    UseIds({"a"});
    AppOpenAdManager::waterfallTierCount = 1;
    AppOpenAdManager::showedFirstOpenAd = true;
    // Values below 1 mean no retry; 5 means a retry after five seconds. One id and one tier make a
    // pass a single load, so the number of loads is the number of passes.
    for (int tryGetAoaTime : {-1, 0, 5}) {
        SCOPED_TRACE(tryGetAoaTime);
        AppOpenAdManager::tryGetAoaTime = tryGetAoaTime;
        mobileAds.loads.clear();
        aoa->StartRequestAoa();
        mobileAds.NoFill();
        // The two runs bracket the delay: nothing new at 4.75 s, and the retry has come by 5.25 s.
        RunSeconds(4.75, 0.25);
        EXPECT_EQ(mobileAds.loads.size(), 1u);
        RunSeconds(0.5, 0.25);
        EXPECT_EQ(mobileAds.loads.size(), tryGetAoaTime >= 1 ? 2u : 1u);
        if (mobileAds.loads.size() == 2)
            mobileAds.NoFill();
        // A failed retry can schedule another one; cancelling keeps it from adding a load to a
        // later count.
        aoa->CancelInvoke();
    }
}

TEST_F(AppOpenAdTest, AnAdLoadedInTheFirstOpenPhaseShowsAtOnceUnlessOpenAdsAreOff) {
    UseIds({"a"});
    for (bool openAds : {true, false}) {
        SCOPED_TRACE(openAds ? "AppOpenAds on" : "AppOpenAds off");
        AppOpenAdManager::shouldShowOpenAds = openAds;
        // Reset for each round, because the ad shown in the first round ends the phase and the
        // second would then test the resume path.
        AppOpenAdManager::showedFirstOpenAd = false;
        aoa->StartRequestAoa();
        std::shared_ptr<FakeOpenAd> ad = mobileAds.Fill();
        EXPECT_EQ(ad->shows, openAds ? 1 : 0);
        EXPECT_EQ(AppOpenAdManager::showedFirstOpenAd, openAds)
            << "only a shown ad or the given-up attempts end the first-open phase";
    }
}

TEST_F(AppOpenAdTest, TheResumeAdShowsOnceAndComingBackWhileItIsOnScreenShowsNoSecond) {
    UseIds({"a"});
    AppOpenAdManager::showedFirstOpenAd = true;
    aoa->Init();
    aoa->StartRequestAoa();
    // The test shares ownership of the ad, so its show count can still be read after the manager
    // has dropped it.
    std::shared_ptr<FakeOpenAd> ad = mobileAds.Fill();
    EXPECT_EQ(ad->shows, 0) << "past the first-open phase a loaded ad waits for a resume";

    mobileAds.AppStateChanged.Dispatch(engine::AppState::Background);
    EXPECT_EQ(ad->shows, 0);
    mobileAds.AppStateChanged.Dispatch(engine::AppState::Foreground);
    EXPECT_EQ(ad->shows, 1);
    // Show only counts the call; the screen events are sent by hand. The manager counts as showing
    // once the opened event has arrived, and that state blocks the second Foreground.
    ad->OnAdFullScreenContentOpened.Dispatch();
    EXPECT_TRUE(aoa->isShowingAoa());
    mobileAds.AppStateChanged.Dispatch(engine::AppState::Foreground);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(Logged("App State is Background"));
    EXPECT_TRUE(Logged("Displayed app open ad"));

    ad->OnAdFullScreenContentClosed.Dispatch();
    EXPECT_FALSE(aoa->isShowingAoa());
    EXPECT_FALSE(aoa->hasAd());
    EXPECT_EQ(mobileAds.loads.size(), 2u) << "the next ad loads at once for the next resume";
    EXPECT_TRUE(Logged("Closed app open ad"));

    // Switched off while the next load is already under way: the ad still fills, but coming back
    // to the app leaves it unshown.
    AppOpenAdManager::shouldShowResumeAds = false;
    std::shared_ptr<FakeOpenAd> next = mobileAds.Fill();
    mobileAds.AppStateChanged.Dispatch(engine::AppState::Foreground);
    EXPECT_EQ(next->shows, 0) << "resume ads switched off remotely";
}

TEST_F(AppOpenAdTest, AnAdOlderThanFourHoursIsNotShownAndANewPassStarts) {
    UseIds({"a"});
    AppOpenAdManager::showedFirstOpenAd = true;
    aoa->StartRequestAoa();
    std::shared_ptr<FakeOpenAd> ad = mobileAds.Fill();
    // Exactly 14400 seconds, so the limit itself already counts as too old. Only the device clock
    // moves; no game time passes.
    clock.now += 4 * 3600;
    EXPECT_FALSE(aoa->ShowAoa());
    EXPECT_EQ(ad->shows, 0);
    EXPECT_EQ(mobileAds.loads.size(), 2u);
}

TEST_F(AppOpenAdTest, AFailedPresentationDropsTheAdAndLoadsAnother) {
    UseIds({"a"});
    AppOpenAdManager::showedFirstOpenAd = true;
    aoa->StartRequestAoa();
    std::shared_ptr<FakeOpenAd> ad = mobileAds.Fill();
    ASSERT_TRUE(aoa->ShowAoa());
    // The show was accepted before the failure is reported, so the manager has to let go of an ad
    // it had already handed to the screen.
    ad->OnAdFullScreenContentFailed.Dispatch({1, "already shown"});
    EXPECT_FALSE(aoa->hasAd());
    EXPECT_EQ(mobileAds.loads.size(), 2u);
    EXPECT_TRUE(Logged("Failed to present the ad (reason: already shown)"));
}

// The consent step, as the game manager's start runs it.
class ConsentStepTest : public AdsTest {
protected:
    int continuations = 0;
    void RunConsentStep() {
        Ads().admobController->Init([this] { ++continuations; });
    }
};

TEST_F(ConsentStepTest, TheContinuationRunsOnceWhateverTheConsentSays) {
    struct Case {
        const char* name;
        bool gdpr;
        bool updateFails;
        bool formFails;
        bool canRequestAds;
        int formsAskedFor;
        bool sdkStarted;
        const char* error;
    };
    // Two rules run through the rows: the SDK starts exactly when canRequestAds is true, whatever
    // failed before, and a form is asked for exactly when the switch is on and the update
    // succeeded.
    const Case cases[] = {
        {"consent given", true, false, false, true, 1, true, nullptr},
        {"consent switch off: no form", false, false, false, true, 0, true, nullptr},
        {"update error: the SDK starts anyway", true, true, false, true, 0, true, "update broke"},
        {"form error: the SDK starts anyway", true, false, true, true, 1, true, "form broke"},
        {"ads not allowed: no SDK", true, false, false, false, 1, false, nullptr},
        // Without a form nobody consented: the platform's word still holds.
        {"consent switch off, ads not allowed: no SDK", false, false, false, false, 0, false, nullptr},
        {"update error, ads not allowed: no SDK", true, true, false, false, 0, false, "update broke"},
        {"form error, ads not allowed: no SDK", true, false, true, false, 1, false, "form broke"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        continuations = 0;
        logLines.clear();
        // The fake keeps the ready callback given to it when the SDK is started, so an empty one
        // means no start. It is cleared so that an earlier row's start cannot count for this one.
        mobileAds.onInitialized = nullptr;
        consent.formsAskedFor = 0;
        AdmobController::enableGdpr = test.gdpr;
        consent.updateError =
            test.updateFails ? std::optional<engine::ConsentFormError>({1, "update broke"}) : std::nullopt;
        consent.formError =
            test.formFails ? std::optional<engine::ConsentFormError>({2, "form broke"}) : std::nullopt;
        consent.canRequestAds = test.canRequestAds;
        // Rows without an SDK start set this flag, so it must be false again before the next row.
        AppOpenAdManager::showedFirstOpenAd = false;
        RunConsentStep();
        EXPECT_EQ(continuations, 1);
        EXPECT_EQ(consent.formsAskedFor, test.formsAskedFor);
        EXPECT_EQ(static_cast<bool>(mobileAds.onInitialized), test.sdkStarted);
        EXPECT_EQ(AppOpenAdManager::showedFirstOpenAd, !test.sdkStarted)
            << "no scene load waits for a first-open ad that cannot come";
        EXPECT_TRUE(Ads().admobController->consentResolved());
        if (test.error) {
            EXPECT_TRUE(Logged(test.error));
        }
    }
}

TEST_F(ConsentStepTest, TheStartGoesOnBeforeTheSdkIsReadyAndTheFirstPassFollowsIt) {
    gameManager->gameSetting.aoaListIds = {"a"};
    RunConsentStep();
    EXPECT_EQ(continuations, 1);
    EXPECT_TRUE(mobileAds.mainThreadEvents);
    EXPECT_TRUE(mobileAds.loads.empty());
    EXPECT_FALSE(Ads().admobController->isInited());
    // The SDK reports ready when the test says so, which separates the continuation from the first
    // load.
    mobileAds.onInitialized();
    EXPECT_TRUE(Ads().admobController->isInited());
    EXPECT_EQ(mobileAds.LoadedUnits(), std::vector<std::string>{"a"});
    EXPECT_EQ(mobileAds.AppStateChanged.Count(), 1u) << "the app-open manager listens to the app state";
}

TEST_F(ConsentStepTest, WithoutConsentToAdsNoBannerAppOpenOrInGameAdIsAskedFor) {
    consent.canRequestAds = false;
    RunConsentStep();
    Ads().Init();
    EXPECT_FALSE(Ads().ShowBanner(AdsNetwork::IronSource));
    // True here does not mean that a banner was requested: the list of banners stays empty.
    EXPECT_TRUE(Ads().ShowBanner(AdsNetwork::Admob));
    EXPECT_TRUE(mobileAds.banners.empty());
    EXPECT_TRUE(mobileAds.loads.empty());
    EXPECT_TRUE(mediation.calls.empty());
    EXPECT_TRUE(AppOpenAdManager::showedFirstOpenAd)
        << "no scene load waits for a first-open ad that cannot come";
    GadsmeController::Instance();
    RunFrames(3);
    EXPECT_EQ(inGameAds.inits, 0);
}

TEST_F(ConsentStepTest, TheInGameAdSdkStartsWithTheMainCameraOnceConsentIsResolved) {
    // The camera exists from the beginning, so in the first three frames consent is the one thing
    // still awaited.
    auto* camera = world->CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    GadsmeController* gadsme = GadsmeController::Instance();
    RunFrames(3);
    EXPECT_EQ(inGameAds.inits, 0) << "it waits for the consent step";
    RunConsentStep();
    RunFrames(2);
    EXPECT_EQ(inGameAds.inits, 1);
    EXPECT_TRUE(gadsme->started());
    EXPECT_EQ(inGameAds.camera, camera);
}

}  // namespace
}  // namespace game::testing

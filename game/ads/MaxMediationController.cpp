/*
 * Runs the ad cycle of the mediation SDK. Init checks the SDK and its key, then starts it; the
 * SDK's initialised event leads to OnSdkInitialized, which sets up revenue reports and the three
 * ad formats. Interstitial and rewarded ads each follow a loop of events: a failed load is tried
 * again after a growing wait, and a hidden or undisplayable ad leads to the next load. Consent is
 * tested before each full-screen load and in the readiness queries. The watching flag and the
 * callbacks live in AdManager, so this class keeps just the retry counters and two initialised
 * flags.
 */
#include "game/ads/MaxMediationController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/services/AdsServices.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsSdkSettings.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/ImpressionData.h"

namespace game {

namespace {

// Listener tags of this controller on the SDK's signals.
enum ListenerTag : int {
    kInitialized = 1,
    kInterRevenue,
    kRewardRevenue,
    kBannerRevenue,
    kInterLoaded,
    kInterLoadFailed,
    kInterDisplayed,
    kInterHidden,
    kInterDisplayFailed,
    kRewardLoaded,
    kRewardLoadFailed,
    kRewardDisplayed,
    kRewardHidden,
    kRewardDisplayFailed,
    kRewardReceived,
    kBannerLoaded,
    kBannerLoadFailed,
};

using AdInfo = engine::MediationAdInfo;
using ErrorInfo = engine::MediationErrorInfo;

// Gives a reference that stays valid after the call: the fallback is a static object, and
// otherwise it points into the manager's own settings. Before a GameManager exists the ids are
// therefore those of a default VLGameSetting.
const VLGameSetting& Settings() {
    static const VLGameSetting defaults;
    const GameManager* manager = GameManager::Existing();
    return manager ? manager->gameSetting : defaults;
}

}  // namespace

float MaxMediationController::RetryDelay(int attempt) {
    // The attempt is clamped to 0..kMaxRetryExponent before the power is taken. Attempt 3 gives 8
    // s, attempt 9 is cut to 6 and gives 64 s, and a negative attempt counts as 0 and gives 1 s.
    return engine::Mathf::Pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, std::max(attempt, 0))));
}

// The three ids are looked up in the settings at each use and not cached, so every request takes
// the value that the settings hold at that moment.
const std::string& MaxMediationController::InterId() const {
    return Settings().interId;
}
const std::string& MaxMediationController::RewardId() const {
    return Settings().rewardId;
}
const std::string& MaxMediationController::BannerId() const {
    return Settings().bannerId;
}

// Both early returns leave IsInited false, so a later RequestAgain comes back here and tries the
// whole start once more.
void MaxMediationController::Init() {
    engine::MediationSdk* sdk = engine::AdsServices::Mediation();
    if (!sdk) {
        engine::Log::Warning("MAX: no mediation SDK in this build; no interstitial, rewarded or banner ads");
        return;
    }
    // Receives the reason when no key is available; only this reason goes to the log, not the key.
    std::string problem;
    std::optional<std::string> sdkKey = AdsSdkSettings::MediationSdkKey(&problem);
    if (!sdkKey) {
        engine::Log::Error("MAX: the SDK is not started: " + problem);
        return;
    }
    // The listener is added before InitializeSdk, so the initialised event cannot be missed even
    // if it is raised during that call.
    sdk->OnSdkInitializedEvent.Add(
        this, kInitialized,
        [this](const engine::MediationSdkConfiguration& configuration) { OnSdkInitialized(configuration); });
    sdk->SetSdkKey(*sdkKey);
    sdk->InitializeSdk({});
}

// Runs when the SDK reports that it is ready. The null test here also covers the three Initialize
// methods called below, which use the SDK pointer without testing it again.
void MaxMediationController::OnSdkInitialized(const engine::MediationSdkConfiguration&) {
    engine::MediationSdk* sdk = engine::AdsServices::Mediation();
    if (!sdk)
        return;
    // The revenue listeners come before the first loads, so they are in place before any ad of
    // this controller can be shown.
    sdk->Interstitial.OnAdRevenuePaidEvent.Add(
        this, kInterRevenue, [this](const std::string&, const AdInfo& info) {
            OnRevenuePaid(info, "interstitial", AnalyticAdFormat::interstitial);
        });
    sdk->Rewarded.OnAdRevenuePaidEvent.Add(
        this, kRewardRevenue, [this](const std::string&, const AdInfo& info) {
            OnRevenuePaid(info, "video_reward", AnalyticAdFormat::video_rewarded);
        });
    sdk->Banner.OnAdRevenuePaidEvent.Add(this, kBannerRevenue,
                                         [this](const std::string&, const AdInfo& info) {
                                             OnRevenuePaid(info, "banner", AnalyticAdFormat::banner);
                                         });
    engine::Log::Info("MAX SDK Initialized");
    // Set before the formats are set up, because the readiness queries answer false as long as it
    // is unset.
    IsInited = true;
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// Registers the interstitial's events, then asks for the first ad. From there the events keep the
// loop going: a failed load schedules another, and a hidden or failed display requests the next.
void MaxMediationController::InitializeInterstitialAds() {
    engine::MediationFullscreenEvents& events = engine::AdsServices::Mediation()->Interstitial;
    events.OnAdLoadedEvent.Add(this, kInterLoaded, [this](const std::string&, const AdInfo&) {
        engine::Log::Info("MAX: Inter load success");
        // A success ends the row of failures, so the next failure waits 2 s again and not the
        // longer time reached before.
        _interRetryAttempt = 0;
    });
    events.OnAdLoadFailedEvent.Add(
        this, kInterLoadFailed, [this](const std::string&, const ErrorInfo& error) {
            // A failed load also ends a watching state, re-running the last request's finish callback.
            OnFinishWatchFullscreenAds();
            engine::Log::Info("MAX: Inter load fail - " + error.message);
            // Counted up before the delay is computed, so the first failure in a row waits
            // RetryDelay(1) = 2 s, the second 4 s, and the sixth and later ones 64 s. Consent is
            // tested when the wait is over, inside LoadInterstitial.
            ++_interRetryAttempt;
            Invoke("LoadInterstitial", RetryDelay(_interRetryAttempt), [this] { LoadInterstitial(); });
        });
    // Two states end at different times. The watching state ends as soon as the ad is on screen,
    // while the cover reported to the manager lasts until the hidden event.
    events.OnAdDisplayedEvent.Add(this, kInterDisplayed, [this](const std::string&, const AdInfo&) {
        ReportCover(AdManager::FullscreenAd::Interstitial, true);
        OnFinishWatchFullscreenAds();
    });
    events.OnAdHiddenEvent.Add(this, kInterHidden, [this](const std::string&, const AdInfo&) {
        ReportCover(AdManager::FullscreenAd::Interstitial, false);
        // A shown ad is used up, so the next one is requested as soon as this one is gone.
        LoadInterstitial();
    });
    events.OnAdDisplayFailedEvent.Add(this, kInterDisplayFailed,
                                      [this](const std::string&, const ErrorInfo&, const AdInfo&) {
                                          ReportCover(AdManager::FullscreenAd::Interstitial, false);
                                          LoadInterstitial();
                                      });
    // Requested last, when the handlers for its outcome are already registered.
    LoadInterstitial();
}

void MaxMediationController::LoadInterstitial() {
    engine::MediationSdk* sdk = engine::AdsServices::Mediation();
    // A withdrawn consent stops the requests, retries included; RequestAgain starts them over.
    if (!sdk || !engine::AdsServices::ConsentAllowsAdRequests())
        return;
    sdk->LoadInterstitial(InterId());
    engine::Log::Info("MAX: Inter initializing");
}

void MaxMediationController::InitializeRewardedAds() {
    engine::MediationRewardedEvents& events = engine::AdsServices::Mediation()->Rewarded;
    events.OnAdLoadedEvent.Add(this, kRewardLoaded, [this](const std::string&, const AdInfo&) {
        engine::Log::Info("MAX: Reward load success");
        _rewardRetryAttempt = 0;
    });
    // Unlike a failed interstitial load, this one leaves the watching state alone; it only counts
    // the failure and schedules the next load with the rewarded ad's own counter.
    events.OnAdLoadFailedEvent.Add(
        this, kRewardLoadFailed, [this](const std::string&, const ErrorInfo& error) {
            engine::Log::Info("MAX: Reward load fail - " + error.message);
            ++_rewardRetryAttempt;
            Invoke("LoadRewardedAd", RetryDelay(_rewardRetryAttempt), [this] { LoadRewardedAd(); });
        });
    events.OnAdDisplayedEvent.Add(this, kRewardDisplayed, [this](const std::string&, const AdInfo&) {
        ReportCover(AdManager::FullscreenAd::Rewarded, true);
        OnFinishWatchFullscreenAds();
    });
    events.OnAdHiddenEvent.Add(this, kRewardHidden, [this](const std::string&, const AdInfo&) {
        ReportCover(AdManager::FullscreenAd::Rewarded, false);
        LoadRewardedAd();
    });
    // No displayed event ends the watching state here, so the handler ends it itself and the
    // finish callback still runs for the screen that asked. The next load comes after that.
    events.OnAdDisplayFailedEvent.Add(this, kRewardDisplayFailed,
                                      [this](const std::string&, const ErrorInfo&, const AdInfo&) {
                                          ReportCover(AdManager::FullscreenAd::Rewarded, false);
                                          OnFinishWatchFullscreenAds();
                                          LoadRewardedAd();
                                      });
    // The network's label and amount do not matter: the screen that asked decides the reward.
    events.OnAdReceivedRewardEvent.Add(this, kRewardReceived,
                                       [](const std::string&, const engine::MediationReward&, const AdInfo&) {
                                           // The callback is looked up when the reward arrives, so
                                           // it is the one set at that time. This handler does not
                                           // clear it afterwards.
                                           AdManager* ads = AdManager::Instance();
                                           if (ads && ads->onGetRewardedAds)
                                               ads->onGetRewardedAds();
                                       });
    LoadRewardedAd();
}

void MaxMediationController::LoadRewardedAd() {
    engine::MediationSdk* sdk = engine::AdsServices::Mediation();
    if (!sdk || !engine::AdsServices::ConsentAllowsAdRequests())
        return;
    sdk->LoadRewardedAd(RewardId());
    engine::Log::Info("MAX: Reward initializing");
}

// When ads are disabled it returns before _bannerInited is set, and IsBannerAdLoaded then stays
// false.
void MaxMediationController::InitializeBannerAds() {
    // Decided once per run: a banner not made now is never made.
    if (!GameManager::EnableAds())
        return;
    engine::MediationSdk* sdk = engine::AdsServices::Mediation();
    const std::string& bannerId = BannerId();
    sdk->CreateBanner(bannerId, engine::MediationBannerPosition::BottomCenter);
    sdk->SetBannerExtraParameter(bannerId, "adaptive_banner", "true");
    // Black with an alpha of 0.01, which is almost fully transparent.
    sdk->SetBannerBackgroundColor(bannerId, {0, 0, 0, 0.01f});
    engine::MediationBannerEvents& events = sdk->Banner;
    events.OnAdLoadedEvent.Add(this, kBannerLoaded, [](const std::string&, const AdInfo&) {
        engine::Log::Info("MAX: Banner load success");
    });
    events.OnAdLoadFailedEvent.Add(this, kBannerLoadFailed, [](const std::string&, const ErrorInfo& error) {
        engine::Log::Info("MAX: Banner load fail - " + error.message);
    });
    // Set once the banner has been created, not when its content arrives; the two load events
    // above only write to the log.
    _bannerInited = true;
    engine::Log::Info("MAX: Banner initializing");
    // Keeps the new banner off the screen until ShowBanner is called.
    sdk->HideBanner(bannerId);
}

// Copies the SDK's impression into the game's own record and sends it. The text adFormat goes into
// the record, while type is handed to the analytics and picks the log line; a rewarded impression
// writes none.
void MaxMediationController::OnRevenuePaid(const AdInfo& info, const char* adFormat, AnalyticAdFormat type) {
    engine::MediationSdk* sdk = engine::AdsServices::Mediation();
    ImpressionData data;
    data.AdFormat = adFormat;
    data.AdUnitIdentifier = info.adUnitIdentifier;
    // The country comes from the SDK's configuration, not from the impression, and is empty when
    // there is no SDK.
    data.CountryCode = sdk ? sdk->GetSdkConfiguration().countryCode : std::string();
    data.NetworkName = info.networkName;
    data.Placement = info.placement;
    data.Revenue = info.revenue;
    AnalyticsRevenueAds::SendEvent(data, type);
    if (type == AnalyticAdFormat::interstitial)
        engine::Log::Info("Inter Ad Revenue Paid");
    if (type == AnalyticAdFormat::banner)
        engine::Log::Info("Banner Revenue Paid");
}

// Without an existing AdManager the report is dropped. A failed display also reports the ad as
// gone, so that report can arrive without a shown report before it.
void MaxMediationController::ReportCover(AdManager::FullscreenAd ad, bool shown) {
    AdManager* ads = AdManager::Existing();
    if (!ads)
        return;
    shown ? ads->OnFullscreenAdShown(ad) : ads->OnFullscreenAdGone(ad);
}

void MaxMediationController::OnStartWatchFullscreenAds() {
    if (AdManager* ads = AdManager::Instance()) {
        // The flag changes before the callback runs, so code in the callback already sees the
        // watching state. The finish method keeps the same order.
        ads->IsWatchingFullscreenAds = true;
        if (ads->onStartFullscreenAds)
            ads->onStartFullscreenAds();
    }
    engine::Log::Info("MAX > START WATCHING ADS");
}

// Can run without a start before it, for example when an interstitial load fails in the
// background. The callback is not cleared here, so one callback can run more than once.
void MaxMediationController::OnFinishWatchFullscreenAds() {
    if (AdManager* ads = AdManager::Instance()) {
        ads->IsWatchingFullscreenAds = false;
        if (ads->onFinishFullscreenAds)
            ads->onFinishFullscreenAds();
    }
    engine::Log::Info("MAX > FINISH WATCHING ADS");
}

bool MaxMediationController::IsInterstitialLoaded() {
    const engine::MediationSdk* sdk = engine::AdsServices::Mediation();
    // The order of the tests matters: the SDK pointer is checked before it is used. With consent
    // withdrawn, an ad that is already loaded counts as not ready.
    return IsInited && sdk && engine::AdsServices::ConsentAllowsAdRequests() &&
           sdk->IsInterstitialReady(InterId());
}

void MaxMediationController::ShowInterstitial(const std::string& placement) {
    // This test also guarantees that Mediation() is not null in the next call. When it fails,
    // neither the start nor the finish callback runs.
    if (!IsInterstitialLoaded())
        return;
    engine::AdsServices::Mediation()->ShowInterstitial(InterId(), placement);
    OnStartWatchFullscreenAds();
}

bool MaxMediationController::IsRewardedAdLoaded() {
    const engine::MediationSdk* sdk = engine::AdsServices::Mediation();
    return IsInited && sdk && engine::AdsServices::ConsentAllowsAdRequests() &&
           sdk->IsRewardedAdReady(RewardId());
}

void MaxMediationController::ShowRewardedAd(const std::string& placement) {
    if (!IsRewardedAdLoaded())
        return;
    engine::AdsServices::Mediation()->ShowRewardedAd(RewardId(), placement);
    OnStartWatchFullscreenAds();
}

bool MaxMediationController::IsBannerAdLoaded() {
    // IsInited needs no test here, since _bannerInited can only become true after it.
    return _bannerInited && engine::AdsServices::ConsentAllowsAdRequests();
}

// Before initialisation the loads follow from the initialised event, so nothing more is done here.
// Afterwards both full-screen formats are requested at once; the banner is not touched.
void MaxMediationController::RequestAgain() {
    if (!IsInited) {
        Init();
        return;
    }
    // With the counters at 0, a failure of these new loads waits 2 s and not the time reached
    // before.
    _interRetryAttempt = 0;
    _rewardRetryAttempt = 0;
    LoadInterstitial();
    LoadRewardedAd();
}

// Passes straight to the SDK, as HideBanner does. Whether a banner exists and consent allows it is
// answered separately by IsBannerAdLoaded.
void MaxMediationController::ShowBanner() {
    if (engine::MediationSdk* sdk = engine::AdsServices::Mediation())
        sdk->ShowBanner(BannerId());
}

void MaxMediationController::HideBanner() {
    if (engine::MediationSdk* sdk = engine::AdsServices::Mediation())
        sdk->HideBanner(BannerId());
}

}  // namespace game

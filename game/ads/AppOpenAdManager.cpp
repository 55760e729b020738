/*
 * Keeps at most one app-open ad ready and shows it at the start or on a return to the foreground.
 * StartRequestAoa begins a pass, failures walk it from tier to tier, and a success stores the ad
 * with its load time. ShowAoa is the one gate for both kinds of showing; when the ad closes or
 * fails to display, the next pass begins. _tierIndex carries the position of the pass between the
 * asynchronous answers.
 */
#include "game/ads/AppOpenAdManager.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/services/AdsServices.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdUnitLogName.h"
#include "game/core/GameHost.h"
#include "game/core/GameManager.h"
#include "game/services/RemoteConfigManager.h"

namespace game {

namespace {
// These values repeat the initial ones in the header, so the two places must be changed together.
[[maybe_unused]] const bool kSwitchesReset = engine::ProcessState::Register([] {
    AppOpenAdManager::shouldShowOpenAds = true;
    AppOpenAdManager::shouldShowResumeAds = true;
    AppOpenAdManager::showedFirstOpenAd = false;
    AppOpenAdManager::waterfallTierCount = 3;
    AppOpenAdManager::tryGetAoaTime = -1;
});
}  // namespace

namespace {

enum ListenerTag : int { kAppState = 1, kClosed, kFailed, kOpened, kImpression, kPaid };

// Device time, unlike the game-time waits of the retries: an ad's age is measured by the wall
// clock.
std::int64_t UtcNow() {
    return GameHost::DeviceClock().UnixSeconds();
}

}  // namespace

void AppOpenAdManager::Awake() {
    Singleton<AppOpenAdManager>::Awake();
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) {
        remote->Bind(RemoteConfigManager::kAppOpenAds, &shouldShowOpenAds, Life());
        remote->Bind(RemoteConfigManager::kAppResumeAds, &shouldShowResumeAds, Life());
        remote->Bind(RemoteConfigManager::kWaterfallTierCount, &waterfallTierCount, Life());
        remote->Bind(RemoteConfigManager::kTryGetAoaTime, &tryGetAoaTime, Life());
    }
}

void AppOpenAdManager::Init() {
    engine::AdsMobileSdk* sdk = engine::AdsServices::MobileAds();
    // _listening keeps a second call from adding the listener again. Without an SDK it stays
    // false, so a later call can still succeed.
    if (!sdk || _listening)
        return;
    _listening = true;
    sdk->AppStateChanged.Add(this, kAppState, [this](engine::AppState state) { OnAppStateChanged(state); });
}

void AppOpenAdManager::StartRequestAoa() {
    if (!GameManager::EnableAds())
        return;
    _tierIndex = 1;
    RequestLoadAoaByTier(_tierIndex);
}

void AppOpenAdManager::RequestLoadAoaByTier(int) {
    engine::AdsMobileSdk* sdk = engine::AdsServices::MobileAds();
    const GameManager* manager = GameManager::Existing();
    if (!sdk || !manager || !engine::AdsServices::ConsentAllowsAdRequests())
        return;
    const std::vector<std::string>& ids = manager->gameSetting.aoaListIds;
    if (ids.empty()) {
        engine::Log::Warning("AOA: no app-open ad unit ids in the settings; no app-open ad is requested");
        return;
    }
    // Tiers count from 1. A value below that would make the subtraction negative, and the cast to
    // an unsigned type would turn it into a huge number.
    if (_tierIndex <= 0)
        _tierIndex = 1;
    // A tier beyond the id list wraps to the first id, without restarting the
    // count: a pass always ends after waterfallTierCount loads.
    const std::size_t tier = static_cast<std::size_t>(_tierIndex - 1) % ids.size() + 1;
    // With two ids and three tiers, a pass asks for ids 1, 2 and 1 again: tier 3 gives (3 - 1) % 2
    // + 1 = 1.
    engine::Ref<AppOpenAdManager> self(this);
    sdk->LoadAppOpenAd(
        ids[tier - 1], {},
        [self](std::shared_ptr<engine::AppOpenAd> ad, const std::optional<engine::AdError>& error) {
            AppOpenAdManager* manager = self.Get();
            if (!manager)
                return;
            // An answer with neither ad nor error counts as a failure too, so the waterfall moves
            // on instead of stopping.
            if (ad && !error) {
                manager->OnAdLoaded(std::move(ad));
            } else {
                manager->OnAdLoadFailed(error.value_or(engine::AdError{0, "no ad"}));
            }
        });
    // Unit ids stay out of the log: the line names the tier.
    engine::Log::Info("Request AOA - Id: " + UnitLogName(tier));
}

// Moves the pass to its next tier, or ends it. With three tiers, failures at 1 and 2 load again at
// once; the third makes the index 4, which ends the pass and puts the index back to 1.
void AppOpenAdManager::OnAdLoadFailed(const engine::AdError& error) {
    engine::Log::Info("Failed to load Aoa. (reason: " + error.message + ")");
    ++_tierIndex;
    if (_tierIndex <= waterfallTierCount) {
        RequestLoadAoaByTier(_tierIndex);
        return;
    }
    _tierIndex = 1;
    // With three passes allowed, the counter goes from 0 to 1 to 2, each step scheduling a retry;
    // the third failed pass finds 2 and gives up. At three tiers that makes up to nine loads
    // before the loading screen is released.
    if (!showedFirstOpenAd && _firstOpenAdAttemp < kFirstOpenPasses - 1) {
        ++_firstOpenAdAttemp;
        Invoke("StartRequestAoa", kFirstOpenRetrySeconds, [this] { StartRequestAoa(); });
        return;
    }
    // The first-open ad is given up; later passes wait for the remote delay.
    showedFirstOpenAd = true;
    if (tryGetAoaTime >= 1)
        Invoke("StartRequestAoa", static_cast<float>(tryGetAoaTime), [this] { StartRequestAoa(); });
}

void AppOpenAdManager::OnAdLoaded(std::shared_ptr<engine::AppOpenAd> ad) {
    _tierIndex = 1;
    // Letting the previous ad go is left until here, when a new one has arrived.
    _retiredAd.reset();
    _ad = std::move(ad);
    // Must be set together with _ad, since ShowAoa judges the age of the kept ad by it.
    _loadTime = UtcNow();
    if (!showedFirstOpenAd)
        ShowOpenAppAd();
}

void AppOpenAdManager::ShowOpenAppAd() {
    if (!shouldShowOpenAds)
        return;
    ShowAoa();
    // Set whatever ShowAoa returned: an ad held back because another ad or a popup was in the way
    // stays kept for a later resume, and the loading screen is not held up.
    showedFirstOpenAd = true;
}

void AppOpenAdManager::ShowResumeAppAd() {
    if (shouldShowResumeAds)
        ShowAoa();
}

// The order matters: a refusal by the first two checks starts no load and leaves the kept ad for
// another time. Only a missing or aged ad starts a new pass, and that ad is not shown by this
// call. The age limit is exclusive: at exactly 14400 seconds the ad already counts as too old.
bool AppOpenAdManager::ShowAoa() {
    if (!GameManager::EnableAds() || _isShowingAoa || !engine::AdsServices::ConsentAllowsAdRequests())
        return false;
    // Never over another full-screen ad; a returning player is not met
    // with one over a question either.
    if (AdManager* ads = AdManager::Existing(); ads && !ads->UnaskedAdMayStart())
        return false;
    if (!_ad || UtcNow() - _loadTime >= kMaxAdAgeSeconds) {
        StartRequestAoa();
        return false;
    }
    // Subscribed before Show, so the opened or failed event cannot arrive without a listener.
    SubscribeAdEvents(*_ad);
    _ad->Show();
    return true;
}

void AppOpenAdManager::SubscribeAdEvents(engine::AppOpenAd& ad) {
    ad.OnAdFullScreenContentClosed.Add(this, kClosed, [this] {
        engine::Log::Info("Closed app open ad");
        _isShowingAoa = false;
        ReportCover(false);
        // Moving the ad out empties _ad, so a shown ad cannot be shown twice: until the next load
        // succeeds, ShowAoa finds nothing kept.
        _retiredAd = std::move(_ad);
        StartRequestAoa();
    });
    ad.OnAdFullScreenContentFailed.Add(this, kFailed, [this](const engine::AdError& error) {
        engine::Log::Info("Failed to present the ad (reason: " + error.message + ")");
        ReportCover(false);
        _retiredAd = std::move(_ad);
        StartRequestAoa();
    });
    ad.OnAdFullScreenContentOpened.Add(this, kOpened, [this] {
        engine::Log::Info("Displayed app open ad");
        // Set when the SDK reports the ad open, not when Show is called, so a request that never
        // reaches the screen does not count as showing.
        _isShowingAoa = true;
        ReportCover(true);
    });
    ad.OnAdImpressionRecorded.Add(this, kImpression, [] { engine::Log::Info("Recorded ad impression"); });
    // App-open revenue is not reported to analytics.
    ad.OnAdPaid.Add(this, kPaid, [](const engine::AdValue& value) {
        engine::Log::Info("Received paid event. (currency: " + value.currencyCode +
                          ", value: " + std::to_string(value.valueMicros));
    });
}

// Shown and gone must come in pairs, because the ad manager keeps a bit for app-open ads; one left
// set would make it report a full-screen ad as still showing.
void AppOpenAdManager::ReportCover(bool shown) {
    AdManager* ads = AdManager::Existing();
    if (!ads)
        return;
    shown ? ads->OnFullscreenAdShown(AdManager::FullscreenAd::AppOpen)
          : ads->OnFullscreenAdGone(AdManager::FullscreenAd::AppOpen);
}

void AppOpenAdManager::OnAppStateChanged(engine::AppState state) {
    engine::Log::Info(std::string("App State is ") + engine::AppStateName(state));
    // Only the return to the foreground acts. With no ad kept, this also restarts loading through
    // ShowAoa, even after the timed retries have ended.
    if (state == engine::AppState::Foreground)
        ShowResumeAppAd();
}

}  // namespace game

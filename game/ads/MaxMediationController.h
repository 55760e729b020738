#pragma once

#include <string>

#include "engine/services/MediationSdk.h"
#include "game/ads/AdManager.h"
#include "game/ads/IMediationController.h"
#include "game/core/GameBehaviour.h"
#include "game/services/AnalyticAdFormat.h"

namespace game {

// The mediation network's controller: starts the SDK, keeps one
// interstitial and one rewarded ad loaded with a capped exponential retry
// after failed loads (2, 4, ... 64 s of game time), creates the hidden
// mediation banner at the bottom of the screen, turns the SDK's display
// events into the ad manager's watching state and callbacks, hands rewards
// to the waiting screen and forwards every paid impression to the revenue
// reports. The SDK key and the ad unit ids come from the settings and are
// never logged. Without an installed mediation SDK it stays uninitialised
// and every readiness query is false.
class MaxMediationController : public GameBehaviour, public IMediationController {
public:
    // The longest retry wait is 2 to this power seconds.
    static constexpr int kMaxRetryExponent = 6;

    // True once the SDK has reported that it is initialised.
    bool IsInited = false;

    void Init() override;
    void RequestAgain() override;
    void OnStartWatchFullscreenAds() override;
    void OnFinishWatchFullscreenAds() override;
    bool IsInterstitialLoaded() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd(const std::string& placement) override;
    bool IsBannerAdLoaded() override;
    void ShowBanner() override;
    void HideBanner() override;

    // Seconds before the next load after the n-th failure in a row (n >= 1).
    static float RetryDelay(int attempt);

    int interRetryAttempt() const { return _interRetryAttempt; }
    int rewardRetryAttempt() const { return _rewardRetryAttempt; }

private:
    // Tells the ad manager that a full-screen ad came on screen or went.
    static void ReportCover(AdManager::FullscreenAd ad, bool shown);
    void OnSdkInitialized(const engine::MediationSdkConfiguration& configuration);
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void InitializeBannerAds();
    void OnRevenuePaid(const engine::MediationAdInfo& info, const char* adFormat, AnalyticAdFormat type);

    const std::string& InterId() const;
    const std::string& RewardId() const;
    const std::string& BannerId() const;

    int _interRetryAttempt = 0;
    int _rewardRetryAttempt = 0;
    bool _bannerInited = false;
};

}  // namespace game

#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/services/MediationSdk.h"
#include "platform/services/TestAdOptions.h"

namespace platform {

// The local test mediation network: interstitial, rewarded and banner units
// that load after options.loadSeconds and fill as options.fill says, with
// every event raised on the main thread a frame or more after the call.
// A shown full-screen ad is a test card (TestAdPlayback); a rewarded ad
// earns its reward only when watched to the end. Banners show at the bottom
// of the screen and load a new ad every bannerRefreshSeconds while shown.
// Every impression is paid a simulated revenue (a few cents for full-screen
// ads, a fraction of a cent for banners), reported by OnAdRevenuePaidEvent.
// What it does is recorded in the event log as kind "ad"; the SDK key is
// neither kept nor recorded.
class TestAdNetwork final : public engine::MediationSdk {
public:
    explicit TestAdNetwork(const TestAdOptions& options);

    void SetSdkKey(std::string_view sdkKey) override;
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
    bool IsInitialized() const override { return _initialized; }
    engine::MediationSdkConfiguration GetSdkConfiguration() const override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;

    void CreateBanner(const std::string& adUnitId, engine::MediationBannerPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, const engine::MediationColor& color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    // Simulated revenue of the n-th paid impression (0-based) of a format
    // ("INTER", "REWARDED", "BANNER"), in US dollars.
    static double SimulatedRevenue(const std::string& adFormat, int impression);

    bool sdkKeySet() const { return _sdkKeySet; }
    // Whether the banner of the unit is on screen now.
    bool IsBannerShown(const std::string& adUnitId) const;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct FullscreenUnit {
        UnitState state = UnitState::Idle;
    };
    struct BannerUnit {
        bool loaded = false;
        bool visible = false;
        bool paidForLoad = false;  // this load's impression has been paid
        int overlayHandle = 0;
        int loadSerial = 0;  // a newer load makes an older refresh moot
    };

    void Load(const std::string& adUnitId, const std::string& format,
              engine::MediationFullscreenEvents& events, std::map<std::string, FullscreenUnit>& units);
    void Show(const std::string& adUnitId, const std::string& placement, const std::string& format,
              engine::MediationFullscreenEvents& events, std::map<std::string, FullscreenUnit>& units);
    void LoadBanner(const std::string& adUnitId);
    void PayBannerImpression(const std::string& adUnitId, BannerUnit& banner);
    void PutBannerOnScreen(const std::string& adUnitId, BannerUnit& banner);
    void TakeBannerOffScreen(BannerUnit& banner);
    engine::MediationAdInfo Info(const std::string& adUnitId, const std::string& format,
                                 const std::string& placement = {}, double revenue = 0) const;

    TestAdOptions _options;
    bool _sdkKeySet = false;
    bool _initialized = false;
    bool _initializing = false;
    std::map<std::string, FullscreenUnit> _interstitials;
    std::map<std::string, FullscreenUnit> _rewarded;
    std::map<std::string, BannerUnit> _banners;
    std::map<std::string, int> _impressions;  // per format
    // Queued events check it, so a network destroyed before they run does nothing.
    std::shared_ptr<int> _life = std::make_shared<int>();
};

}  // namespace platform

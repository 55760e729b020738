#pragma once

#include <cstdint>
#include <memory>

#include "engine/services/AdsMobileSdk.h"
#include "game/core/Singleton.h"

namespace game {

// App-open ads: loads them through a waterfall of ad unit ids (the
// settings' aoaListIds, tier 1 first), shows the first one that loads after
// the start (the first-open ad; the loading screen waits for it) and shows a
// kept ad whenever the application comes back to the foreground (the resume
// ad). A loading pass that fails is retried as the statics below say; a
// loaded ad is kept at most 4 hours. Waits are game seconds.
class AppOpenAdManager : public Singleton<AppOpenAdManager> {
public:
    static inline bool shouldShowOpenAds = true;    // remote "AppOpenAds"
    static inline bool shouldShowResumeAds = true;  // remote "AppResumeAds"
    // The first-open phase is over: an ad was shown, or the attempts were given up.
    static inline bool showedFirstOpenAd = false;
    static inline int waterfallTierCount = 3;  // tiers one pass tries; remote "WaterfallTierCount"
    // Seconds before a new pass after a failed one, once the first-open
    // phase is over; 0 or less: none. Remote "TryGetAOATime".
    static inline int tryGetAoaTime = -1;

    static constexpr int kFirstOpenPasses = 3;  // passes before the first-open ad is given up
    static constexpr float kFirstOpenRetrySeconds = 0.5f;
    static constexpr std::int64_t kMaxAdAgeSeconds = 4 * 3600;

    void Awake() override;

    // Listens to the SDK's application state notifier.
    void Init();
    // Starts a loading pass at tier 1, when ads are enabled.
    void StartRequestAoa();
    // Loads the ad of the current tier (the argument is not used). With fewer
    // ids than tiers the ids are taken again from the first.
    void RequestLoadAoaByTier(int index);
    // The first-open ad, when allowed; the first-open phase is over afterwards either way.
    void ShowOpenAppAd();
    // The resume ad, when allowed.
    void ShowResumeAppAd();
    // Shows the kept ad; false when ads are off, one is on screen already, or
    // none is kept (or it is too old), in which case a new pass starts.
    bool ShowAoa();

    void OnAppStateChanged(engine::AppState state);

    int tierIndex() const { return _tierIndex; }
    int firstOpenAdAttempts() const { return _firstOpenAdAttemp; }
    bool hasAd() const { return _ad != nullptr; }
    bool isShowingAoa() const { return _isShowingAoa; }

private:
    // Tells the ad manager that the app-open ad came on screen or went.
    static void ReportCover(bool shown);
    void OnAdLoaded(std::shared_ptr<engine::AppOpenAd> ad);
    void OnAdLoadFailed(const engine::AdError& error);
    void SubscribeAdEvents(engine::AppOpenAd& ad);

    std::shared_ptr<engine::AppOpenAd> _ad;
    // The ad that just closed or failed: its own event is still being
    // delivered, so it is let go at the next load instead of at once.
    std::shared_ptr<engine::AppOpenAd> _retiredAd;
    bool _isShowingAoa = false;
    std::int64_t _loadTime = 0;  // Unix seconds (UTC) of the load of _ad
    int _firstOpenAdAttemp = 0;
    int _tierIndex = 1;  // 1-based load of the pass; the tier's id is taken round the id list
    bool _listening = false;
};

}  // namespace game

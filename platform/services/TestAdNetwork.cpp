/*
 * Plays the part of an ad mediation SDK with timers in place of a network. Interstitial and
 * rewarded units share Load and Show, which move a unit from Loading to Ready to Showing and back
 * to Idle; the public methods only choose the format, the event set and the unit map. Banners
 * follow their own path: a load repeats itself on a refresh timer, and a banner is drawn and paid
 * for once it is both loaded and visible, whichever comes first. State is changed before the
 * matching event is dispatched, so a listener may call straight back into the network.
 */
#include "platform/services/TestAdNetwork.h"

#include <utility>

#include "engine/services/AdsServices.h"
#include "engine/services/EventLog.h"
#include "platform/services/TestAdPlayback.h"
#include "platform/services/TestAdTimer.h"

namespace platform {

namespace {

// These strings are written to the log and also compared to choose the price and the reward, so
// calls to Load and Show have to pass these constants.
constexpr const char* kInter = "INTER";
constexpr const char* kRewarded = "REWARDED";
constexpr const char* kBanner = "BANNER";

// The codes a mediation SDK reports.
constexpr int kNoFillCode = 204;
// Sent when a fullscreen load is asked for before initialisation has finished.
constexpr int kNotInitializedCode = -5;
// Sent when Show is called for a unit that is not Ready.
constexpr int kNotReadyCode = -24;

// Ad unit ids stay out of the log, like the SDK key: records name the format instead.
void Record(std::string_view name,
            const engine::EventLog::Params& params = engine::EventLog::Params::object()) {
    engine::EventLog::Record("ad", name, params);
}

}  // namespace

TestAdNetwork::TestAdNetwork(const TestAdOptions& options) : _options(options) {}

// Keeps only whether a key was given, so the key itself cannot reach the log from here.
void TestAdNetwork::SetSdkKey(std::string_view sdkKey) {
    _sdkKeySet = !sdkKey.empty();
}

void TestAdNetwork::InitializeSdk(const std::vector<std::string>&) {
    // A second call, during or after initialisation, does nothing, so the initialised event is
    // dispatched once.
    if (_initialized || _initializing)
        return;
    _initializing = true;
    Record("mediation_initializing", {{"sdkKeySet", _sdkKeySet}});
    TestAdTimer::After(_options.initSeconds, _life, [this] {
        _initializing = false;
        // Set before the dispatch, so a listener that loads an ad at once passes the check in Load
        // and the configuration it receives already says initialised.
        _initialized = true;
        Record("mediation_initialized", {{"countryCode", _options.countryCode}});
        OnSdkInitializedEvent.Dispatch(GetSdkConfiguration());
    });
}

engine::MediationSdkConfiguration TestAdNetwork::GetSdkConfiguration() const {
    return {_options.countryCode, _initialized};
}

// The factor runs through 1, 1.25, 1.5 and 1.75 and starts again: interstitials pay 0.02, 0.025,
// 0.03, 0.035, then 0.02, which makes 0.11 for every four.
double TestAdNetwork::SimulatedRevenue(const std::string& adFormat, int impression) {
    // A steady eCPM with a small repeating spread, so that sums are predictable.
    const double base = adFormat == kRewarded ? 0.03 : adFormat == kInter ? 0.02 : 0.0008;
    return base * (1.0 + 0.25 * (impression % 4));
}

engine::MediationAdInfo TestAdNetwork::Info(const std::string& adUnitId, const std::string& format,
                                            const std::string& placement, double revenue) const {
    return {adUnitId, format, _options.networkName, placement, revenue};
}

void TestAdNetwork::Load(const std::string& adUnitId, const std::string& format,
                         engine::MediationFullscreenEvents& events,
                         std::map<std::string, FullscreenUnit>& units) {
    FullscreenUnit& unit = units[adUnitId];
    // A load already running or an ad on screen makes the request a no-op with no event. A Ready
    // unit may be loaded again, but it stops being ready until that load ends.
    if (unit.state == UnitState::Loading || unit.state == UnitState::Showing)
        return;
    if (!_initialized) {
        // The failure goes through the timer with zero delay instead of being dispatched here, and
        // the unit's state is left alone.
        TestAdTimer::After(0, _life, [&events, adUnitId] {
            events.OnAdLoadFailedEvent.Dispatch(adUnitId, {kNotInitializedCode, "SDK not initialized"});
        });
        return;
    }
    unit.state = UnitState::Loading;
    Record("load_requested", {{"format", format}});
    // The callback holds this and references to the event set and the unit map, so it must not run
    // once the network is gone; _life is handed over with it.
    TestAdTimer::After(_options.loadSeconds, _life, [this, &events, &units, adUnitId, format] {
        FullscreenUnit& loading = units[adUnitId];
        if (_options.LoadFills()) {
            loading.state = UnitState::Ready;
            Record("loaded", {{"format", format}});
            events.OnAdLoadedEvent.Dispatch(adUnitId, Info(adUnitId, format));
        } else {
            // Idle before the event, so a listener that retries from the failure is not turned
            // away as still loading.
            loading.state = UnitState::Idle;
            Record("load_failed", {{"format", format}});
            events.OnAdLoadFailedEvent.Dispatch(adUnitId, {kNoFillCode, "No fill"});
        }
    });
}

void TestAdNetwork::Show(const std::string& adUnitId, const std::string& placement, const std::string& format,
                         engine::MediationFullscreenEvents& events,
                         std::map<std::string, FullscreenUnit>& units) {
    FullscreenUnit& unit = units[adUnitId];
    if (unit.state != UnitState::Ready) {
        TestAdTimer::After(0, _life, [this, &events, adUnitId, placement, format] {
            events.OnAdDisplayFailedEvent.Dispatch(adUnitId, {kNotReadyCode, "Ad not ready"},
                                                   Info(adUnitId, format, placement));
        });
        return;
    }
    // From here until the ad is closed, further Show calls fail as not ready and Load calls are
    // ignored.
    unit.state = UnitState::Showing;
    const bool rewarded = format == kRewarded;
    // Impressions are counted per format and the count is read before it is raised, so the first
    // one has index 0. The info is built once and copied into the callbacks, which gives the
    // displayed, paid, reward and hidden events the same revenue and placement.
    const engine::MediationAdInfo info =
        Info(adUnitId, format, placement, SimulatedRevenue(format, _impressions[format]++));
    Record("shown", {{"format", format}, {"placement", placement}, {"revenue", info.revenue}});
    // Revenue is reported with the display, so an ad closed early has been paid for all the same.
    TestAdTimer::After(0, _life, [&events, info] {
        events.OnAdDisplayedEvent.Dispatch(info.adUnitIdentifier, info);
        events.OnAdRevenuePaidEvent.Dispatch(info.adUnitIdentifier, info);
    });
    engine::AdCard card{rewarded ? "Rewarded" : "Interstitial", _options.networkName, adUnitId,
                        rewarded ? _options.rewardedSeconds : _options.interstitialSeconds, rewarded};
    // Handed to the playback for both formats, but only a rewarded ad grants anything.
    auto onWatched = [this, rewarded, info] {
        if (!rewarded)
            return;
        Record("reward_earned", {{"placement", info.placement}});
        Rewarded.OnAdReceivedRewardEvent.Dispatch(info.adUnitIdentifier, {"reward", 1}, info);
    };
    auto onClosed = [&events, &units, info] {
        // The shown ad is used up, so the unit needs a new load. Going Idle before the hidden
        // event lets a listener request that load from inside it.
        units[info.adUnitIdentifier].state = UnitState::Idle;
        Record("hidden", {{"placement", info.placement}});
        events.OnAdHiddenEvent.Dispatch(info.adUnitIdentifier, info);
    };
    TestAdPlayback::Play(card, _options.closeByItself, _life, std::move(onWatched), std::move(onClosed));
}

void TestAdNetwork::LoadInterstitial(const std::string& adUnitId) {
    Load(adUnitId, kInter, Interstitial, _interstitials);
}

// Uses find, not the index operator, so asking about an unknown unit answers false and adds no
// entry.
bool TestAdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
    auto found = _interstitials.find(adUnitId);
    return found != _interstitials.end() && found->second.state == UnitState::Ready;
}

void TestAdNetwork::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                     const std::string&) {
    Show(adUnitId, placement, kInter, Interstitial, _interstitials);
}

void TestAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    Load(adUnitId, kRewarded, Rewarded, _rewarded);
}

bool TestAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    auto found = _rewarded.find(adUnitId);
    return found != _rewarded.end() && found->second.state == UnitState::Ready;
}

void TestAdNetwork::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                   const std::string&) {
    Show(adUnitId, placement, kRewarded, Rewarded, _rewarded);
}

void TestAdNetwork::CreateBanner(const std::string& adUnitId, engine::MediationBannerPosition position) {
    // A repeated call for the same unit changes nothing and starts no second refresh cycle.
    if (_banners.count(adUnitId))
        return;
    _banners[adUnitId] = BannerUnit{};
    Record("banner_created",
           {{"position",
             position == engine::MediationBannerPosition::BottomCenter ? "bottom_center" : "top_center"}});
    LoadBanner(adUnitId);
}

void TestAdNetwork::LoadBanner(const std::string& adUnitId) {
    // Each load takes a new number, and older callbacks compare theirs with it. If load 2 starts
    // while load 1 is pending, the first callback sees 2 instead of 1 and stops, along with its
    // refresh, so one cycle per banner survives.
    const int serial = ++_banners[adUnitId].loadSerial;
    TestAdTimer::After(_options.loadSeconds, _life, [this, adUnitId, serial] {
        BannerUnit& banner = _banners[adUnitId];
        if (banner.loadSerial != serial)
            return;
        if (_options.LoadFills()) {
            banner.loaded = true;
            // Each filled load may be paid once, so a visible banner earns again at every refresh.
            banner.paidForLoad = false;
            Banner.OnAdLoadedEvent.Dispatch(adUnitId, Info(adUnitId, kBanner));
            // The listener above may already have called ShowBanner; the handle and paidForLoad
            // then make these two calls do nothing more.
            if (banner.visible) {
                PutBannerOnScreen(adUnitId, banner);
                PayBannerImpression(adUnitId, banner);
            }
        } else {
            // The loaded flag is not cleared, so a banner filled earlier stays up when a refresh
            // fails.
            Banner.OnAdLoadFailedEvent.Dispatch(adUnitId, {kNoFillCode, "No fill"});
        }
        // Banners refresh (or retry) on their own, as the network's do.
        TestAdTimer::After(_options.bannerRefreshSeconds, _life, [this, adUnitId, serial] {
            if (_banners[adUnitId].loadSerial == serial)
                LoadBanner(adUnitId);
        });
    });
}

void TestAdNetwork::PayBannerImpression(const std::string& adUnitId, BannerUnit& banner) {
    if (banner.paidForLoad)
        return;
    // Marked before the event, so a listener that shows the banner again does not cause a second
    // payment. Hiding and showing within one load pays nothing new either.
    banner.paidForLoad = true;
    const engine::MediationAdInfo info =
        Info(adUnitId, kBanner, {}, SimulatedRevenue(kBanner, _impressions[kBanner]++));
    Record("banner_impression", {{"revenue", info.revenue}});
    Banner.OnAdRevenuePaidEvent.Dispatch(adUnitId, info);
}

void TestAdNetwork::PutBannerOnScreen(const std::string& adUnitId, BannerUnit& banner) {
    engine::AdsOverlay* overlay = engine::AdsServices::Overlay();
    // A nonzero handle means the banner is already drawn. Without an overlay nothing is drawn, yet
    // the callers go on to pay the impression.
    if (banner.overlayHandle || !overlay)
        return;
    banner.overlayHandle = overlay->ShowBanner({"Banner", _options.networkName, adUnitId});
}

void TestAdNetwork::TakeBannerOffScreen(BannerUnit& banner) {
    if (!banner.overlayHandle)
        return;
    if (engine::AdsOverlay* overlay = engine::AdsServices::Overlay())
        overlay->RemoveBanner(banner.overlayHandle);
    // Cleared even when the overlay has gone, so the next showing asks for a new handle.
    banner.overlayHandle = 0;
}

void TestAdNetwork::SetBannerExtraParameter(const std::string&, const std::string& key,
                                            const std::string& value) {
    Record("banner_parameter", {{"key", key}, {"value", value}});
}

void TestAdNetwork::SetBannerBackgroundColor(const std::string&, const engine::MediationColor& color) {
    Record("banner_background", {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

void TestAdNetwork::ShowBanner(const std::string& adUnitId) {
    auto found = _banners.find(adUnitId);
    if (found == _banners.end())
        return;
    BannerUnit& banner = found->second;
    // Remembered even before the first fill: the load callback then draws and pays for the banner
    // when the ad arrives.
    banner.visible = true;
    if (!banner.loaded)
        return;
    PutBannerOnScreen(adUnitId, banner);
    PayBannerImpression(adUnitId, banner);
}

void TestAdNetwork::HideBanner(const std::string& adUnitId) {
    auto found = _banners.find(adUnitId);
    if (found == _banners.end())
        return;
    // Only the display stops. Loads and refreshes go on and the loaded flag stays, so showing the
    // banner again needs no wait.
    found->second.visible = false;
    TakeBannerOffScreen(found->second);
}

bool TestAdNetwork::IsBannerShown(const std::string& adUnitId) const {
    auto found = _banners.find(adUnitId);
    // Judged by the flags and not by the overlay handle, so the answer is the same in a run
    // without an overlay.
    return found != _banners.end() && found->second.visible && found->second.loaded;
}

}  // namespace platform

/*
 * Imitates a mobile ads SDK with banners and app-open ads that load after a set delay and draw on
 * the installed overlay. Initialize, LoadAd and LoadAppOpenAd log the request and start a timer,
 * handing it the life token of the object that started it; callbacks and events follow from the
 * timer. Whether a load fills is asked when its delay ends. Banners read the options through the
 * SDK object, while an app-open ad carries its own copy and can outlast it.
 */
#include "platform/services/TestAdMobileAds.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/services/AdsServices.h"
#include "engine/services/EventLog.h"
#include "platform/services/TestAdPlayback.h"
#include "platform/services/TestAdTimer.h"

namespace platform {

namespace {

constexpr int kNoFillCode = 3;  // the SDK's "no fill"
constexpr int kAlreadyShownCode = 1;

// Passes the world's pause notices to the SDK's application state notifier.
class TestAdAppStateWatcher final : public engine::Component {
public:
    // Guards the raw sdk pointer: the object holding this component survives scene changes and may
    // outlive the SDK, and the token expires with it.
    std::weak_ptr<int> life;
    TestAdMobileAds* sdk = nullptr;

    void OnApplicationPause(bool paused) override {
        if (!life.expired() && sdk)
            sdk->NotifyAppState(paused ? engine::AppState::Background : engine::AppState::Foreground);
    }
};

}  // namespace

// Three fields decide what is visible: _response says a load has succeeded, _hidden is what the
// caller last asked for, and a nonzero _overlayHandle means the banner is up now. The SDK must
// live as long as the banner is in use, because its options are read through _sdk.
class TestAdMobileAds::Banner final : public engine::BannerView {
public:
    Banner(TestAdMobileAds& sdk, std::string adUnitId) : _sdk(sdk), _adUnitId(std::move(adUnitId)) {}
    ~Banner() override {
        TakeOffScreen();
        engine::EventLog::Record("ad", "collapsible_banner_destroyed");
    }

    const std::string& adUnitId() const override { return _adUnitId; }

    void LoadAd(const engine::AdRequest& request) override {
        engine::EventLog::Params extras = engine::EventLog::Params::object();
        for (const auto& [key, value] : request.extras)
            extras[key] = value;
        engine::EventLog::Record("ad", "collapsible_banner_load", {{"extras", extras}});
        // A newer load makes earlier ones stale: after two quick calls the first timer holds 1,
        // sees 2 and stops, so only the second reports a result.
        const int serial = ++_loadSerial;
        // Copied out now, because the request is a reference that may be gone when the timer
        // fires.
        std::string requestId;
        for (const auto& [key, value] : request.extras) {
            if (key == "collapsible_request_id")
                requestId = value;
        }
        TestAdTimer::After(_sdk._options.loadSeconds, _life, [this, serial, requestId] {
            if (serial != _loadSerial)
                return;
            // A failed reload leaves the earlier response, and a banner already on screen, as they
            // were.
            if (!_sdk._options.LoadFills()) {
                OnBannerAdLoadFailed.Dispatch({kNoFillCode, "No fill"});
                return;
            }
            // Set before the dispatch so that a listener can read it or call Show. _hidden is
            // tested after the dispatch, so a listener that calls Hide keeps the banner off the
            // screen.
            _response = engine::ResponseInfo{_sdk._options.networkName + " test banner, request " +
                                             (requestId.empty() ? std::string("without id") : requestId)};
            OnBannerAdLoaded.Dispatch();
            if (!_hidden)
                PutOnScreen();
            OnAdPaid.Dispatch({kBannerValueMicros, "USD"});
        });
    }

    // Before the first successful load this only clears the flag, and the load then puts the
    // banner up.
    void Show() override {
        _hidden = false;
        if (_response)
            PutOnScreen();
    }

    // A load that ends while hidden still reports its events but draws nothing until Show.
    void Hide() override {
        _hidden = true;
        TakeOffScreen();
    }

    std::optional<engine::ResponseInfo> GetResponseInfo() const override { return _response; }

private:
    // The handle check keeps repeated Show calls and reloads from stacking banners. Without an
    // overlay the handle stays 0, so a later Show or load tries again.
    void PutOnScreen() {
        engine::AdsOverlay* overlay = engine::AdsServices::Overlay();
        if (_overlayHandle || !overlay)
            return;
        _overlayHandle = overlay->ShowBanner({"Collapsible banner", _sdk._options.networkName, _adUnitId});
    }

    void TakeOffScreen() {
        if (!_overlayHandle)
            return;
        if (engine::AdsOverlay* overlay = engine::AdsServices::Overlay())
            overlay->RemoveBanner(_overlayHandle);
        // Cleared even when no overlay is left to ask, since a stale handle would stop PutOnScreen
        // from ever showing the banner again.
        _overlayHandle = 0;
    }

    TestAdMobileAds& _sdk;
    std::string _adUnitId;
    std::optional<engine::ResponseInfo> _response;
    bool _hidden = false;
    int _overlayHandle = 0;
    int _loadSerial = 0;
    std::shared_ptr<int> _life = std::make_shared<int>();
};

// Plays at most once. It must be owned by a shared_ptr, because Show calls shared_from_this, which
// throws otherwise.
class TestAdMobileAds::OpenAd final : public engine::AppOpenAd,
                                      public std::enable_shared_from_this<TestAdMobileAds::OpenAd> {
public:
    OpenAd(const TestAdOptions& options, std::string adUnitId, std::weak_ptr<int> sdkLife)
        : _options(options), _adUnitId(std::move(adUnitId)), _sdkLife(std::move(sdkLife)) {}

    const std::string& adUnitId() const override { return _adUnitId; }

    void Show() override {
        std::weak_ptr<OpenAd> self = weak_from_this();
        // A second Show plays nothing and only reports the failure. The timers get a weak pointer,
        // so a waiting event does not keep the ad alive.
        if (_shown) {
            TestAdTimer::After(0, self, [this] {
                OnAdFullScreenContentFailed.Dispatch({kAlreadyShownCode, "The ad has already been shown"});
            });
            return;
        }
        _shown = true;
        engine::EventLog::Record("ad", "app_open_shown");
        TestAdTimer::After(0, self, [this] {
            OnAdFullScreenContentOpened.Dispatch();
            OnAdImpressionRecorded.Dispatch();
            OnAdPaid.Dispatch({kAppOpenValueMicros, "USD"});
        });
        // The ad keeps itself alive while it is on screen, as the SDK's own view holds it.
        std::shared_ptr<OpenAd> keep = shared_from_this();
        // The closing callback owns keep, so the caller may drop its own pointer during playback
        // and the closed event still has an ad to fire on. The ad stores no reference to that
        // callback, so the two do not hold each other.
        TestAdPlayback::Play({"App open", _options.networkName, _adUnitId, _options.appOpenSeconds, false},
                             _options.closeByItself, _sdkLife, nullptr, [keep] {
                                 engine::EventLog::Record("ad", "app_open_closed");
                                 keep->OnAdFullScreenContentClosed.Dispatch();
                             });
    }

private:
    TestAdOptions _options;
    std::string _adUnitId;
    std::weak_ptr<int> _sdkLife;
    bool _shown = false;
};

TestAdMobileAds::TestAdMobileAds(const TestAdOptions& options) : _options(options) {}

TestAdMobileAds::~TestAdMobileAds() = default;

void TestAdMobileAds::Initialize(std::function<void()> onInitialized) {
    engine::EventLog::Record("ad", "mobile_ads_initializing");
    TestAdTimer::After(_options.initSeconds, _life, [this, onInitialized = std::move(onInitialized)] {
        // A repeated Initialize still runs its own callback but adds no second watcher, which
        // would report every pause twice.
        if (!_initialized) {
            _initialized = true;
            WatchAppState();
            engine::EventLog::Record("ad", "mobile_ads_initialized");
        }
        if (onInitialized)
            onInitialized();
    });
}

// Puts the watcher on an object that survives scene loads, so pauses are still noticed after a
// level change. Without a current world no watcher is made.
void TestAdMobileAds::WatchAppState() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world)
        return;
    engine::GameObject* holder = world->CreateGameObject("(test ads) app state");
    world->DontDestroyOnLoad(holder);
    auto* watcher = holder->AddComponent<TestAdAppStateWatcher>();
    watcher->life = _life;
    watcher->sdk = this;
}

// Logged before the listeners run, so whatever they record comes after it.
void TestAdMobileAds::NotifyAppState(engine::AppState state) {
    engine::EventLog::Record("ad", "app_state", {{"state", engine::AppStateName(state)}});
    AppStateChanged.Dispatch(state);
}

std::unique_ptr<engine::BannerView> TestAdMobileAds::CreateBannerView(const std::string& adUnitId,
                                                                      engine::AdSize size,
                                                                      engine::AdPosition position) {
    engine::EventLog::Record("ad", "collapsible_banner_created",
                             {{"width", size.width},
                              {"height", size.height},
                              {"position", position == engine::AdPosition::Bottom ? "bottom" : "top"}});
    // Size and position are only logged; the banner does not receive them. The caller owns the
    // result, and destroying it takes the banner off the screen.
    return std::make_unique<Banner>(*this, adUnitId);
}

void TestAdMobileAds::LoadAppOpenAd(const std::string& adUnitId, const engine::AdRequest&,
                                    AppOpenLoaded completion) {
    engine::EventLog::Record("ad", "app_open_load");
    TestAdTimer::After(_options.loadSeconds, _life, [this, adUnitId, completion = std::move(completion)] {
        if (!completion)
            return;
        // The completion gets either an ad and no error, or null and an error. The ad receives a
        // weak copy of the life token, so it does not prolong the token's life.
        if (_options.LoadFills()) {
            completion(std::make_shared<OpenAd>(_options, adUnitId, _life), std::nullopt);
        } else {
            completion(nullptr, engine::AdError{kNoFillCode, "No fill"});
        }
    });
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

// A load or show failure of the mobile ads SDK.
struct AdError {
    int code = 0;
    std::string message;
};

// A paid impression's value: micro-units of the currency (1,000,000 = 1 unit).
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

// The SDK's account of the network response behind a loaded ad.
struct ResponseInfo {
    std::string text;
};

// One ad request; extras are key-value pairs the SDK passes to the network.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
};

// A banner's size in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

// One banner view, created by the SDK and owned by the caller; destroying the
// object takes the banner off the screen for good.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual const std::string& adUnitId() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Of the last successful load; none before one.
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    Signal<> OnBannerAdLoaded;
    Signal<const AdError&> OnBannerAdLoadFailed;
    Signal<const AdValue&> OnAdPaid;
    Signal<> OnAdFullScreenContentOpened;
    Signal<> OnAdFullScreenContentClosed;
};

// A loaded app-open ad, shared between the SDK and the caller. It shows once.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    virtual const std::string& adUnitId() const = 0;
    virtual void Show() = 0;

    Signal<> OnAdFullScreenContentClosed;
    Signal<const AdError&> OnAdFullScreenContentFailed;
    Signal<> OnAdFullScreenContentOpened;
    Signal<> OnAdImpressionRecorded;
    Signal<const AdValue&> OnAdPaid;
};

// The application's place on the screen, as the SDK numbers it.
enum class AppState { Background = 0, Foreground = 1 };

// "Background" or "Foreground".
inline const char* AppStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

// The mobile ads SDK (collapsible banners and app-open ads) as the game uses
// it. Completions and events arrive on the main thread, never inside the
// call that caused them.
class AdsMobileSdk {
public:
    using AppOpenLoaded =
        std::function<void(std::shared_ptr<AppOpenAd> ad, const std::optional<AdError>& error)>;

    virtual ~AdsMobileSdk() = default;

    // Asks for every ad event on the main thread (the game's only thread).
    virtual void SetRaiseAdEventsOnMainThread(bool enabled) = 0;
    // Starts the SDK; onInitialized runs once it is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // A new banner of the unit at the given size and position, not yet loaded.
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    // Loads an app-open ad; the completion gets the ad, or none and the error.
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                               AppOpenLoaded completion) = 0;

    // The application state notifier: the app went to the background or came back.
    Signal<AppState> AppStateChanged;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>

namespace engine {

// A full-screen ad as a stand-in SDK shows it.
struct AdCard {
    std::string format;   // "Interstitial", "Rewarded" or "App open"
    std::string network;  // the network that filled it
    std::string adUnitId;
    float seconds = 5;      // how long the ad plays
    bool rewarded = false;  // the reward is earned only by watching to the end
};

// A banner as a stand-in SDK shows it, at the bottom of the screen.
struct AdBannerCard {
    std::string format;  // "Banner" or "Collapsible banner"
    std::string network;
    std::string adUnitId;
};

// The consent form as a stand-in consent platform shows it.
struct ConsentFormCard {
    std::string appName;
};

// The drawing surface that stand-in SDKs (the local test ad network and
// consent platform) show their own views on, as a phone's SDKs draw over the
// game. The application installs one (AdsServices::SetOverlay); without one
// the stand-ins work the same, unseen. Handles are positive; closing an
// unknown handle does nothing.
class AdsOverlay {
public:
    virtual ~AdsOverlay() = default;

    // Shows the card, counting its seconds down in real time. onClose runs
    // when the player presses its close button (never by itself: the SDK
    // decides when an unattended ad closes).
    virtual int ShowAdCard(const AdCard& card, std::function<void()> onClose) = 0;
    virtual void CloseAdCard(int handle) = 0;
    virtual int ShowBanner(const AdBannerCard& banner) = 0;
    virtual void RemoveBanner(int handle) = 0;
    // Shows the form; onAnswer(consented) runs once, when the player answers.
    virtual int ShowConsentForm(const ConsentFormCard& form,
                                std::function<void(bool consented)> onAnswer) = 0;
    virtual void CloseConsentForm(int handle) = 0;
};

}  // namespace engine

#pragma once

namespace engine {

class AdsMobileSdk;
class AdsOverlay;
class ConsentPlatform;
class InGameAdsSdk;
class MediationSdk;

// The advertising SDKs of this run. The application installs one
// implementation of each (the local test ad network, or SDK bindings on a
// phone) and owns them; game code reaches them here, as it would reach an
// SDK's static entry points. One that is not installed reads as null: the
// game then runs without that kind of ad.
struct AdsServiceSet {
    MediationSdk* mediation = nullptr;
    AdsMobileSdk* mobileAds = nullptr;
    ConsentPlatform* consent = nullptr;
    InGameAdsSdk* inGameAds = nullptr;
    // A test build's stand-in for the remote ads switch being off: the game
    // treats it like a remote "AdsEnabled" of false from the first frame.
    bool adsSwitchedOff = false;
};

class AdsServices {
public:
    // Replaces the whole set. The pointers must outlive their use, or be
    // uninstalled with Clear first.
    static void Install(const AdsServiceSet& services);
    static void Clear();
    static const AdsServiceSet& Installed();

    static MediationSdk* Mediation() { return Installed().mediation; }
    static AdsMobileSdk* MobileAds() { return Installed().mobileAds; }
    static ConsentPlatform* Consent() { return Installed().consent; }
    static InGameAdsSdk* InGameAds() { return Installed().inGameAds; }
    static bool AdsSwitchedOff() { return Installed().adsSwitchedOff; }
    // Whether the player's consent so far allows ad requests of any kind;
    // true when no consent platform is installed.
    static bool ConsentAllowsAdRequests();

    // Where stand-in SDKs draw their views; null: they stay unseen. Not owned.
    static void SetOverlay(AdsOverlay* overlay);
    static AdsOverlay* Overlay();
};

}  // namespace engine

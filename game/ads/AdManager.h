#pragma once

#include <functional>
#include <string>

#include "game/core/Singleton.h"

namespace game {

// The one entry point for advertisements. This build paces interstitials
// (a cooldown between two tries) and has no ad network behind it yet: every
// show reports that no ad is ready.
class AdManager : public Singleton<AdManager> {
public:
    float interCooldown = 30;  // seconds between two tried interstitials

    // The paced interstitial: false without a try when the last try that
    // passed the gate is interCooldown game seconds ago or less; otherwise
    // the cooldown restarts now and the show is attempted.
    bool TryShowInterstitialAd(const std::string& placement, bool notif, std::function<void()> onStart = {},
                               std::function<void()> onFinish = {});
    // The unpaced show; false when ads are off or no interstitial is ready.
    bool ShowInterstitialAd(const std::string& placement, bool notif, std::function<void()> onStart,
                            std::function<void()> onFinish);
    // Restarts the cooldown from the current game time.
    void ResetInterCooldown();

private:
    double _lastTimeShowInter = -999;
};

}  // namespace game

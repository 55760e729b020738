#include "game/ads/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"

namespace game {

bool AdManager::TryShowInterstitialAd(const std::string& placement, bool notif, std::function<void()> onStart,
                                      std::function<void()> onFinish) {
    const double now = engine::Time::time();
    if (!(now - _lastTimeShowInter > interCooldown)) return false;
    engine::Ref<AdManager> self(this);
    auto finish = [self, onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
        if (self) self->ResetInterCooldown();
    };
    _lastTimeShowInter = now;
    return ShowInterstitialAd(placement, notif, std::move(onStart), std::move(finish));
}

bool AdManager::ShowInterstitialAd(const std::string& placement, bool /*notif*/, std::function<void()> /*onStart*/,
                                   std::function<void()> /*onFinish*/) {
    if (!GameManager::EnableAds()) return false;
    engine::Log::Info("AdManager: no interstitial ready for placement " + placement);
    return false;
}

void AdManager::ResetInterCooldown() { _lastTimeShowInter = engine::Time::time(); }

}  // namespace game

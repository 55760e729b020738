/*
 * Runs one start-up routine that waits for consent, then stops unless ads are enabled, the SDK
 * exists and consent allows requests. SetCamera does not depend on that routine, so a scene's
 * camera can be passed on before or after it.
 */
#include "game/ads/GadsmeController.h"

#include "engine/core/World.h"
#include "engine/services/AdsServices.h"
#include "engine/services/InGameAdsSdk.h"
#include "game/ads/AdmobController.h"
#include "game/core/GameManager.h"

namespace game {

void GadsmeController::Start() {
    StartRoutine(StartWhenConsentIsResolved());
}

engine::Routine GadsmeController::StartWhenConsentIsResolved() {
    co_await engine::WaitUntil{[] {
        // A missing AdmobController counts as unresolved, so the routine goes on waiting.
        const AdmobController* admob = AdmobController::Existing();
        return admob && admob->consentResolved();
    }};
    if (!GameManager::EnableAds())
        co_return;
    engine::InGameAdsSdk* sdk = engine::AdsServices::InGameAds();
    if (!sdk)
        co_return;
    // Ad boards are ad requests too: without consent to ads there are none.
    if (!engine::AdsServices::ConsentAllowsAdRequests())
        co_return;
    if (!mainCam)
        mainCam = world().FindObjectOfType<engine::Camera>();
    SetCamera(mainCam.Get());
    sdk->Init();
    _started = true;
}

void GadsmeController::SetCamera(engine::Camera* cam) {
    if (engine::InGameAdsSdk* sdk = engine::AdsServices::InGameAds())
        sdk->SetCamera(cam);
}

}  // namespace game

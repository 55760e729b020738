#pragma once

namespace game {

struct GameLinks;

// Wires advertising into the game, once at boot (after LinkServices, whose
// remote ads switch it wraps):
// - the consent step (AdmobController::Init) and the ad manager's start,
//   which the game manager calls through the core's links, and the
//   first-open ad the loading screen waits for;
// - a test build's ads switch (AdsServices::AdsSwitchedOff) acting as the
//   remote "AdsEnabled" false;
// - the overlay the local test SDKs draw on;
// - the templates of the ad notices and of the no-internet and notification popups;
// - the in-game ad SDK's controller, which starts once the consent step is over.
void LinkAds(GameLinks& links);

// Makes the panel templates of PopupInterAdsNotif, PopupBreakAds,
// PopupNoInternet and PopupNotification known to the panel manager.
void RegisterAdPanelTemplates();

}  // namespace game

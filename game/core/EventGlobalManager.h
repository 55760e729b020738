#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "game/core/Singleton.h"

namespace game {

// The application-wide event hub: fixed signals that decouple screens,
// managers and characters, and a tick once a second of game time. Signals
// are created with the hub and never replaced; dispatch calls the newest
// listener first. Listeners that may outlive the hub check
// Singleton<EventGlobalManager>::Existing() before removing themselves.
class EventGlobalManager : public Singleton<EventGlobalManager> {
public:
    engine::Signal<> OnStartLoadScene;   // a scene load begins
    engine::Signal<> OnFinishLoadScene;  // the new scene is active
    engine::Signal<> OnUpdateSetting;    // graphics and sound settings must be applied
    engine::Signal<> OnChangeName;
    engine::Signal<> OnOpenShop;
    engine::Signal<> OnCloseShop;
    engine::Signal<> OnChangeSkin;       // the worn skin or backpack changed
    engine::Signal<bool> OnMoneyChange;  // true: the balance changed; false: a purchase failed
    engine::Signal<> OnEverySecondTick;
    engine::Signal<> OnTryShowInterAds;
    engine::Signal<> OnOpenPopup;
    engine::Signal<> OnClosePopup;
    engine::Signal<> OnStartWatchAds;
    engine::Signal<> OnFinishWatchAds;

    // Starts the tick: the first OnEverySecondTick goes out in this frame.
    void Start() override;

private:
    engine::Routine TickEverySecond();
};

}  // namespace game

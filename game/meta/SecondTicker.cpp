/*
 * Runs UpdateTime in an endless loop that OnDisable must stop, or re-enabling would start a second
 * one.
 */
#include "game/meta/SecondTicker.h"

namespace game {

void SecondTicker::OnEnable() {
    StartRoutine(Tick());
}

void SecondTicker::OnDisable() {
    StopAllRoutines();
}

engine::Routine SecondTicker::Tick() {
    while (true) {
        UpdateTime();
        co_await engine::WaitForSecondsRealtime{1};
    }
}

}  // namespace game

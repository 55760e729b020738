/*
 * Runs an endless routine that dispatches OnEverySecondTick first and then waits one second, round
 * after round.
 */
#include "game/core/EventGlobalManager.h"

namespace game {

void EventGlobalManager::Start() {
    StartRoutine(TickEverySecond());
}

engine::Routine EventGlobalManager::TickEverySecond() {
    for (;;) {
        OnEverySecondTick.Dispatch();
        co_await engine::WaitForSeconds{1.0f};
    }
}

}  // namespace game

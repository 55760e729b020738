/*
 * Notes the game time at which the object is enabled or spawned, then checks each update whether
 * its lifetime has run out and removes it in the way typeDestroy selects.
 */
#include "game/core/AutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/PoolHelper.h"

namespace game {

void AutoDestroy::OnEnable() {
    _timeStart = engine::Time::time();
}

void AutoDestroy::OnSpawned() {
    _timeStart = engine::Time::time();
}

void AutoDestroy::Update() {
    // The limit itself still counts as alive: started at 10 with timeOut 0.5, the object stays at
    // 10.5 and goes on the first update after that.
    if (engine::Time::time() - _timeStart <= timeOut)
        return;
    switch (typeDestroy) {
        case TypeDestroy::Disable:
            gameObject().SetActive(false);
            break;
        case TypeDestroy::Despawn:
            PoolHelper::Despawn(&gameObject(), pool);
            break;
        case TypeDestroy::Destroy:
            engine::Destroy(&gameObject());
            break;
    }
}

}  // namespace game

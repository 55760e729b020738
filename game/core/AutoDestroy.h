#pragma once

#include "game/core/GameBehaviour.h"
#include "game/core/SpawnPool.h"

namespace game {

// What AutoDestroy does at the end of the lifetime.
enum class TypeDestroy : int {
    Disable = 0,  // deactivate the object
    Despawn = 1,  // return it to its spawn pool
    Destroy = 2,  // destroy it
};

// Removes its object timeOut game seconds after it was enabled or handed out
// by a spawn pool; acts every frame until the object is gone.
class AutoDestroy : public GameBehaviour {
public:
    Pool pool = Pool::None;
    float timeOut = 0.5f;  // seconds
    TypeDestroy typeDestroy = TypeDestroy::Disable;

    void OnEnable() override;
    void OnSpawned() override;
    void Update() override;

private:
    double _timeStart = 0;  // game time when the lifetime began
};

}  // namespace game

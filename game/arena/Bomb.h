#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/core/GameBehaviour.h"

namespace game {

// A bomb dropped on a platform: its body hangs above the bomb's origin,
// hidden, until BombFall drops it; on landing it booms, leaves an explosion
// effect and destroys itself. A blob shadow at the origin marks the landing
// point from the moment the bomb is placed.
class Bomb : public GameBehaviour {
public:
    engine::Ref<engine::Transform> bomb;              // the falling body (a child above the origin)
    engine::Ref<engine::Transform> explosionFxSpawn;  // where the explosion effect is created
    engine::Template explosionFx;                     // the explosion effect

    // Tweens the body's local height to 0 over duration seconds (quadratic
    // ease-in) after delay seconds, showing the body when it starts to fall.
    // On landing: sound Boom, a medium-impact vibration, the effect at
    // explosionFxSpawn (no parent), the bomb destroyed, then onComplete.
    void BombFall(float duration, float delay, std::function<void()> onComplete);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game

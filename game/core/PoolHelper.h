#pragma once

#include <string>
#include <string_view>

#include "game/core/SpawnPool.h"

namespace engine {
class GameObject;
}

namespace game {

// Returns pooled instances to their spawn pool.
class PoolHelper {
public:
    // Returns instance to the pool named by pool or, for Pool::None, to the
    // pool named like the instance with everything from its first "(" cut
    // off ("Coin(3)" -> "Coin"). When no such pool holds the instance it is
    // deactivated instead, with a warning, so it never lingers on screen.
    static void Despawn(engine::GameObject* instance, Pool pool);

    // The pool name Despawn uses.
    static std::string PoolNameFor(const engine::GameObject& instance, Pool pool);
};

}  // namespace game

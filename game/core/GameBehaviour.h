#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class ConfigManager;
class EventGlobalManager;
class GameManager;

// Base of the game's own scene components: caches the component's transform
// and the three managers used most, so no component searches for them every
// frame. A cached manager that has been destroyed is fetched again. The
// managers may be null during shutdown (see Singleton::Instance).
class GameBehaviour : public engine::Component {
public:
    engine::Transform& Transform();
    GameManager* Gm();
    EventGlobalManager* Evm();
    ConfigManager* Cfg();

    // Called by the spawn pool when it hands this object out and when the
    // object goes back to its pool.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    engine::Ref<ConfigManager> _cfg;
    engine::Ref<GameManager> _gameManager;
    engine::Ref<EventGlobalManager> _eventGlobalManager;
    engine::Ref<engine::Transform> _privateTransform;
};

}  // namespace game

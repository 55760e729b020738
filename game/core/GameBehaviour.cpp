/*
 * Fills each cached reference on first use and again whenever it tests false, so callers should
 * ask the accessor again instead of keeping the pointer.
 */
#include "game/core/GameBehaviour.h"

#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"

namespace game {

engine::Transform& GameBehaviour::Transform() {
    if (!_privateTransform)
        _privateTransform = &transform();
    return *_privateTransform;
}

// Null when Instance() gives none; the lookup is then repeated on the next call.
GameManager* GameBehaviour::Gm() {
    if (!_gameManager)
        _gameManager = Singleton<GameManager>::Instance();
    return _gameManager.Get();
}

EventGlobalManager* GameBehaviour::Evm() {
    if (!_eventGlobalManager)
        _eventGlobalManager = Singleton<EventGlobalManager>::Instance();
    return _eventGlobalManager.Get();
}

ConfigManager* GameBehaviour::Cfg() {
    if (!_cfg)
        _cfg = Singleton<ConfigManager>::Instance();
    return _cfg.Get();
}

}  // namespace game

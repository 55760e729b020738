#pragma once

#include "engine/core/Transform.h"
#include "game/core/GameBehaviour.h"

namespace engine {
struct Collision;
class Collider;
}  // namespace engine

namespace game {

// The head bone of a bot: knows whether the head touches a platform (the
// get-up waits for it) and tells the bot when it passes the "Fall" trigger.
class BotHead : public GameBehaviour {
public:
    bool isOnPlatform = false;  // the head touches a collider tagged "Platform"

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

#pragma once

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

// Makes a scenery character turn its head towards a target (the player):
// 2 s after it starts it looks at the current player; the arena also sets
// the target when it builds a level. Works through its animator's look-at pass.
class IKController : public GameBehaviour {
public:
    bool ikActive = false;
    engine::Ref<engine::Transform> lookObj;

    static constexpr float kLookDelay = 2;

    void Start() override;

    engine::Animator* animator() const { return _animator.Get(); }

private:
    void OnAnimatorIK(int layer);

    engine::Ref<engine::Animator> _animator;
};

}  // namespace game

/*
 * Sets a random motion value and a random speed, once at Start, on the animator that
 * GetComponentInChildren finds; with no animator nothing happens.
 */
#include "game/arena/Tentacle.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

namespace {
constexpr float kMotionCount = 3;  // "Tentacle" picks among the motions 0...3
constexpr float kSlowest = 0.1f;
constexpr float kFastest = 0.15f;
}  // namespace

void Tentacle::Start() {
    _animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (!_animator)
        return;
    // The value is a float, so it can also fall between whole numbers, such as 1.4.
    _animator->SetFloat("Tentacle", engine::Random::Shared().Range(0.0f, kMotionCount));
    _animator->speed = engine::Random::Shared().Range(kSlowest, kFastest);
}

}  // namespace game

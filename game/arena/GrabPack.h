#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Animator;
class GameObject;
struct AnimationEvent;
}  // namespace engine

namespace game {

class Bot;

// The player's special attack: a pack with two grabbing arms on the back.
// Smash plays the slam ("Smash") and squashes the bots given; OnFinish goes
// out once per squashed bot when its squash completes (at once when there is
// none), and the first one hands control back to the player. The pack is
// hidden until the player gets it.
class GrabPack : public GameBehaviour {
public:
    engine::Ref<engine::GameObject> graphic;  // the visible pack
    engine::Signal<> OnFinish;                // an attack (or one bot of it) is over

    void Start() override;

    // Shows or hides graphic.
    void SetVisible(bool visible);
    // Plays the slam and squashes every bot in order.
    void Smash(const std::vector<Bot*>& bots);
    // The slap of the claws hitting the ground, played when graphic is shown.
    // The slam's impact event calls it.
    void SlapSound();

    engine::Animator* animator() const { return _animator.Get(); }
    bool isVisible() const;

private:
    void OnAnimationEvent(const engine::AnimationEvent& event);

    engine::Ref<engine::Animator> _animator;
    bool _visibilitySet = false;  // SetVisible ran before Start: Start keeps its choice
};

}  // namespace game

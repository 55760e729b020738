#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class Bot;
class GrabPack;

// The grab pack's target zone in front of the player: every live bot whose
// position lies inside the zone's box is squashed when the attack fires. The
// zone is hidden (and catches nothing) until the player gets the pack. Its
// object is tagged "Scanner" and carries its own kinematic body, so that its
// trigger neither goes limp with the character nor reports to the player.
class Scanner : public GameBehaviour {
public:
    engine::Ref<engine::GameObject> graphic;  // the zone's visible marker

    void Start() override;

    // Shows or hides the zone (its own object and graphic), then binds to the
    // current player's pack: every OnFinish ends the attack and gives the
    // player control back.
    void SetVisible(bool visible);
    // Fires the attack once: control is taken from the player until the
    // pack's first OnFinish. Nothing while an attack is in progress.
    void Smash();

    // The live bots inside the zone, in the arena's list order.
    std::vector<Bot*> Targets() const;
    bool isSmashing() const { return _isSmashing; }

private:
    void Bind();

    engine::Ref<GrabPack> _grabPack;
    bool _isSmashing = false;
    engine::Ref<engine::Collider> _collider;
    bool _visibilitySet = false;  // SetVisible ran before Start: Start keeps its choice
};

}  // namespace game

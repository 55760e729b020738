#pragma once

#include "game/core/GameBehaviour.h"

namespace game {

// The tutorial hint over the play field. It hides itself at the first press
// on the play field (a press on the interface does not count) and does not
// come back by itself.
class Tut : public GameBehaviour {
public:
    void Update() override;
};

}  // namespace game

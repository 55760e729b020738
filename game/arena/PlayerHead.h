#pragma once

#include "engine/core/Transform.h"
#include "game/core/GameBehaviour.h"

namespace game {

// Marks the head bone of a player character; the name tag follows it.
class PlayerHead : public GameBehaviour {
public:
    engine::Transform* GetHeadTrans() { return &transform(); }
};

}  // namespace game

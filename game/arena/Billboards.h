#pragma once

#include "game/core/GameBehaviour.h"

namespace game {

// An advertising board of the scenery: hides its own object when it becomes
// active while ads are switched off (GameManager::EnableAds false).
class Billboards : public GameBehaviour {
public:
    void OnEnable() override;
};

}  // namespace game

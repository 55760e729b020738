#pragma once

#include "engine/core/Routine.h"
#include "game/core/GameBehaviour.h"

namespace game {

// Base of the main screen's meta-game buttons: while active, UpdateTime runs
// at once and then every second of real time (menus keep counting when the
// game's time scale is changed).
class SecondTicker : public GameBehaviour {
public:
    virtual void UpdateTime() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Tick();
};

}  // namespace game

#pragma once

#include <functional>

#include "game/core/GameTypes.h"

namespace game {

// What the main screen asks of the controller of a side mode (the color
// race, the challenge). Each mode's scene installs its controller's calls
// when that mode is built; a mode without them is shown as coming soon.
struct SideModeController {
    std::function<void()> init;                    // sets up the race or course behind the intro
    std::function<void(float blend)> focusPlayer;  // turns to the close camera over blend seconds
    std::function<void()> startGame;               // opens the mode's play screen and starts it

    bool playable() const { return init && startGame; }
};

// The side modes' controllers by scene.
class SideModes {
public:
    // The entry of ColorRace or Challenge; a shared empty one for any other scene.
    // engine::ProcessState::ResetAll forgets every installed controller.
    static SideModeController& Of(SceneIndex scene);
};

}  // namespace game

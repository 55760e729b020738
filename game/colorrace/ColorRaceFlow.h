#pragma once

namespace game {

// The race's links to the level flow, in one place: the main screen's
// side-mode calls (set up, camera intro, start: the play screen and the
// race), the defeat screen's revive, and which screens the race's outcome
// opens (victory with the finish's kill count, defeat). Installed by the
// scene's factory; every call goes to the loaded race controller.
void LinkColorRaceFlow();

}  // namespace game

#pragma once

namespace game {

// The race's links to the level flow, in one place: the race's GameMode
// (set up, camera intro, start: the play screen and the race, the revive
// after the defeat screen's ad), and the race's outcome reported to the flow
// (won with the finish's kill count, lost), which opens the victory or the
// defeat screen. Installed by the scene's factory; every call goes to the
// loaded race controller.
void LinkColorRaceFlow();

}  // namespace game

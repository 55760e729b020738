#pragma once

namespace game {

// Installs the arena as the level flow's mode of the "Gameplay" scene: its
// calls reach the arena controller of the loaded scene (none loaded: the
// flow treats the mode as absent).
void InstallArenaMode();

}  // namespace game

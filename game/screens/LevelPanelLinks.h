#pragma once

namespace game {

// Registers the templates of the panels a level opens (play, victory,
// defeat, unlock progress) and installs them as the level flow's
// LevelPanels. Safe to call more than once.
void LinkLevelPanels();

}  // namespace game

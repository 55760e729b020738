#pragma once

namespace game {

struct GameLinks;

// Wires the level-flow screens into the game: registers the templates of
// the main screen, the mode popup and the settings and rate popups, links
// the level's panels into the level flow (LinkLevelPanels), and fills the
// core's links to the main screen, the rate popup and the arena's level
// type. Called once by the composition root.
void LinkLevelFlow(GameLinks& links);

}  // namespace game

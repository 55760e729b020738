#pragma once

namespace game {

// Registers the templates of the screens an arena level opens (play,
// victory, defeat, unlock progress). Safe to call more than once.
void RegisterArenaScreenTemplates();

}  // namespace game

#pragma once

#include "engine/core/World.h"

namespace game {

// The race's characters, on the same rig, skins, ragdoll and blob shadow as
// the arena's:
// - ColorRacePlayerTemplate: the person's racer (ColorRacePlayer, layer and
//   tag "Player"), wearing the chosen backpack, with confetti and a name tag.
// - ColorRaceBotTemplate: a bot (ColorRaceBot, layer and tag "Bot") with its
//   random name label.
engine::Template ColorRacePlayerTemplate();
engine::Template ColorRaceBotTemplate();

}  // namespace game

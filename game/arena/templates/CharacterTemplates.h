#pragma once

#include "engine/core/World.h"

namespace game {

// The templates of the arena's characters. Each builds one humanoid rig with
// the 18 skin groups drawn on its bones (SkinManager), a ragdoll, a blob
// shadow, a name tag and the root body that carries it.
//
// - PlayerTemplate: the person's character (Player, layer "Player", tag
//   "Player"): the grab pack on its back and the target zone in front (both
//   hidden until it gets the pack), the 8 backpacks, confetti and growth glow.
//   Its name tag is hidden until the match starts.
// - BotTemplate: an opponent (Bot, layer "Bot", tag "Bot" on the root and
//   every limb) with its hit spark, death puff and hit flash.
// - PreviewTemplate: the shop's figure (PlayerPreview) with the preview
//   animator, the person's skin and backpack, and no physics.
engine::Template PlayerTemplate();
engine::Template BotTemplate();
engine::Template PreviewTemplate();

}  // namespace game

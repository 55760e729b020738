#pragma once

#include <functional>
#include <memory>

#include "engine/core/World.h"

namespace engine {
class Animator;
class AnimatorController;
class CharacterRig;
class ParticleSystem;
}  // namespace engine

namespace game {

class SkinManager;

// What every character of the game is made of.
struct CharacterBuild {
    engine::GameObject* root = nullptr;
    engine::CharacterRig* rig = nullptr;
    engine::Animator* animator = nullptr;
    SkinManager* skins = nullptr;
};

// The rig with its 18 skins on a root of the given name under parent; with a
// body (physical), the capsule and rigid body that carry it, the ragdoll
// switch and the blob shadow. The arena's and the side modes' characters are
// all built on it.
CharacterBuild BuildCharacter(engine::Transform* parent, const char* name, bool isPlayer, bool physical,
                              std::shared_ptr<const engine::AnimatorController> controller = nullptr);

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

// The person's character as the side modes dress it: the rig with the saved
// skin and backpack, the ragdoll switch, the blob shadow and the confetti,
// on layer and tag "Player", without the arena's grab pack, target zone and
// name tag. `finish` adds the mode's own behaviour to the root.
struct SideModeCharacter {
    engine::GameObject* root = nullptr;
    SkinManager* skinManager = nullptr;
    engine::ParticleSystem* confetti = nullptr;
};
engine::Template SideModePlayerTemplate(std::function<void(const SideModeCharacter&)> finish);

}  // namespace game

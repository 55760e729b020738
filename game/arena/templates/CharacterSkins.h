#pragma once

#include <vector>

namespace engine {
class Animator;
class CharacterRig;
class MeshRenderer;
}  // namespace engine

namespace game {

class SkinManager;

// The 18 looks of the game's characters (Default to Skin17), drawn on one
// humanoid rig: each skin recolours the shared body renderers and adds its
// own pieces (faces, outfits, patterns, hats, ears, horns, tails) on the
// bones and, when asked (the player: nobody else ever wears one), a crown
// shown from the third knock-out. Fills the skin manager's groups in Skin
// order, every group hidden; the skin manager shows one when it wakes.
void BuildSkins(engine::CharacterRig& rig, const std::vector<engine::MeshRenderer*>& body,
                engine::Animator* animator, SkinManager& skins, bool withCrowns);

// How many looks BuildSkins makes.
inline constexpr int kSkinLookCount = 18;

}  // namespace game

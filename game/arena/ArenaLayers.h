#pragma once

#include <cstdint>

namespace game {

// The arena's physics layers and tags, shared by the map, character and
// scenery templates. Layer 8 is fixed by the characters' ground test on the
// falling tiles; the others are this project's choice.
struct ArenaLayers {
    static constexpr int kTile = 8;    // the falling-tiles map's tiles
    static constexpr int kPlayer = 9;  // the player's root collider
    static constexpr int kBot = 10;    // every collider of a bot (root and limbs)
    static constexpr std::uint32_t kTileMask = 1u << kTile;
    static constexpr std::uint32_t kPlayerMask = 1u << kPlayer;
    static constexpr std::uint32_t kBotMask = 1u << kBot;

    // Names the layers in the engine's project settings (idempotent).
    static void Register();
};

// Scene tags of the arena.
struct ArenaTags {
    static constexpr const char* kPlatform = "Platform";  // every walkable platform and tile
    static constexpr const char* kGround = "Ground";      // the trigger under the arena
    static constexpr const char* kFall = "Fall";          // the trigger a falling head passes
    static constexpr const char* kBot = "Bot";            // a bot's root and limbs
    static constexpr const char* kPlayer = "Player";
};

}  // namespace game

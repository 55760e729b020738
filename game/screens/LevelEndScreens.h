#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/GameTypes.h"

namespace game {

// Wires the screens that end a level into the game: links the level's
// panels into the level flow (LinkLevelPanels: play, victory, defeat and
// unlock progress), registers the templates of the trophy and kill-rank
// popups, and installs the kill leaderboard's curve from
// content/config/RankCurve.json. Called once by the composition root.
// Returns why the game cannot start (a missing or malformed curve file,
// naming the file and the field), or nothing.
std::optional<std::string> RegisterLevelEndScreens();

// What the end-of-level screens share.
namespace LevelEnd {

// The scene last loaded; None without a loading manager.
SceneIndex CurrentScene();
// The arena's level type in play; DEFAULT without an arena.
LEVEL_TYPE ArenaLevelType();
// In the color race and the challenge: opens the trophy popup with that
// mode's saved total and onClose as its close action, and returns true.
// False (nothing opened) in any other scene.
bool ShowTrophyTotal(SceneIndex scene, std::function<void()> onClose);

}  // namespace LevelEnd

}  // namespace game

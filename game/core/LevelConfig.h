#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "game/core/ThemeConfig.h"

namespace game {

// Map layouts, indexing the arena controller's list of maps.
enum class MapType : int {
    Square3X3 = 0,
    Square4X4 = 1,
    Hexagon3X3 = 2,
    Hexagon4X4 = 3,
    Bonus = 4,
};

std::string_view MapTypeName(MapType type);
std::optional<MapType> MapTypeFromName(std::string_view name);

// One arena level layout; level L uses ConfigManager::Levels[(L - 1) % count].
struct LevelConfig {
    game::MapType MapType = game::MapType::Square3X3;
    int BotAmount = 0;
    std::shared_ptr<const ThemeConfig> Theme;  // shared by the levels of one theme
};

}  // namespace game

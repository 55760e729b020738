#pragma once

#include <memory>

#include "game/core/ConfigTypes.h"

namespace engine {
struct Material;
}

namespace game {

// The platform materials the race's colors name in content ("race_yellow"),
// made once and shared for the run. Their lightness is spread wide, so that
// the colors in play also differ in grey.
class ColorRaceMaterials {
public:
    // The material of that name; null for a name the game does not know
    // (the start-up check refuses such content).
    static std::shared_ptr<engine::Material> Get(const MaterialId& id);
    static bool Has(const MaterialId& id);
};

}  // namespace game

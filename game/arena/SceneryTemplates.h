#pragma once

#include <vector>

#include "engine/core/World.h"
#include "game/core/ConfigTypes.h"

namespace game {

// The scenery templates by the name themes give them ("OrchardScenery"):
// one per theme, each making a Background with its sticker board, its
// billboards and its watching scenery character.
class SceneryTemplates {
public:
    // The template of that name, or null.
    static const engine::Template* Find(const TemplateId& name);
    // Every name there is a template for.
    static std::vector<TemplateId> Names();
};

}  // namespace game

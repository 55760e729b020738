#pragma once

#include <string_view>

#include "engine/core/FrameSystem.h"
#include "engine/render/Texture.h"
#include "game/ui/SpriteAtlas.h"

namespace engine {
class World;
}

namespace game {

// The interface's painted pictures of one world (world.System<UiSprites>()):
// every UiIcons picture made into a texture on first use. Without a drawing
// backend the sprites carry their size but no texture, and images show
// their plain color instead.
class UiSprites : public engine::FrameSystem {
public:
    explicit UiSprites(engine::World& world) : _world(world) {}

    // The icon called name (see UiIcons); an empty sprite for an unknown name.
    engine::Sprite Icon(std::string_view name);
    // Every icon, by name.
    const SpriteAtlas& Icons();

private:
    engine::Sprite Make(std::string_view name);

    engine::World& _world;
    SpriteAtlas _icons;
    bool _complete = false;
};

}  // namespace game

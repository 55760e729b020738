#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/render/Texture.h"
#include "game/ui/SpriteAtlas.h"

namespace engine {
class World;
}

namespace game {

// The pictures the interface shows, by name, for one world
// (world.System<UiSprites>()): the painted UiIcons, pictures other parts of
// the game register (skin, backpack and rank icons), and the sticker
// pictures. Each becomes a texture on first use. Without a drawing backend
// the sprites carry their size but no texture, and images show their plain
// color instead.
class UiSprites : public engine::FrameSystem {
public:
    using Painter = std::function<engine::Image(int size)>;

    explicit UiSprites(engine::World& world) : _world(world) {}

    // Adds (or replaces) a painted picture for every world; call before its first use.
    static void RegisterPicture(std::string name, Painter painter);

    // The picture called name; an empty sprite (and a warning once) for a name nobody knows.
    engine::Sprite Get(std::string_view name);
    // Whether Get has a picture for name.
    static bool Knows(std::string_view name);
    // Every icon and registered picture, by name (stickers are left out).
    const SpriteAtlas& Atlas();

    static constexpr int kPictureSize = 128;

private:
    static std::map<std::string, Painter, std::less<>>& Painters();
    engine::Sprite MakePainted(std::string_view name, const Painter& painter);

    engine::World& _world;
    SpriteAtlas _made;
    SpriteAtlas _atlas;
    std::size_t _atlasCount = 0;
    std::vector<std::string> _warned;
};

}  // namespace game

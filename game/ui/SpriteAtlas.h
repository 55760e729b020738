#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace game {

// Pictures by name, as sprite widgets and item cells look them up.
class SpriteAtlas {
public:
    // Adds or replaces the picture called name.
    void Add(std::string name, const engine::Sprite& sprite) { _sprites[std::move(name)] = sprite; }
    // The picture called name; none when the atlas holds no such name.
    std::optional<engine::Sprite> GetSprite(std::string_view name) const {
        auto found = _sprites.find(name);
        if (found == _sprites.end())
            return std::nullopt;
        return found->second;
    }
    std::size_t size() const { return _sprites.size(); }

private:
    std::map<std::string, engine::Sprite, std::less<>> _sprites;
};

}  // namespace game

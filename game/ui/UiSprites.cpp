#include "game/ui/UiSprites.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/ui/UiIcons.h"

namespace game {

namespace {
constexpr int kIconSize = 128;
}

engine::Sprite UiSprites::Make(std::string_view name) {
    const auto& names = UiIcons::Names();
    if (std::find(names.begin(), names.end(), name) == names.end()) return {};
    engine::Sprite sprite;
    sprite.pixelWidth = kIconSize;
    sprite.pixelHeight = kIconSize;
    // Nothing draws without a render system, so the picture is only painted for one.
    if (engine::RenderSystem* render = _world.FindSystem<engine::RenderSystem>()) {
        sprite.texture = render->CreateTexture(UiIcons::Paint(name, kIconSize));
    }
    _icons.Add(std::string(name), sprite);
    return sprite;
}

engine::Sprite UiSprites::Icon(std::string_view name) {
    if (auto known = _icons.GetSprite(name)) return *known;
    return Make(name);
}

const SpriteAtlas& UiSprites::Icons() {
    if (!_complete) {
        for (std::string_view name : UiIcons::Names()) Icon(name);
        _complete = true;
    }
    return _icons;
}

}  // namespace game

/*
 * Finds or makes the sprite for a name and keeps it, so later requests reuse it. Get asks the kept
 * sprites first, then the icons, the registered painters and the stickers, so an icon wins over a
 * registered picture of the same name. The painters are shared by the whole process, while the
 * sprites, the atlas and the warned names belong to one UiSprites.
 */
#include "game/ui/UiSprites.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StickerLibrary.h"
#include "game/ui/UiIcons.h"

namespace game {

std::map<std::string, UiSprites::Painter, std::less<>>& UiSprites::Painters() {
    static std::map<std::string, Painter, std::less<>> painters;
    // A static initialiser runs once, so the clearing callback is registered a single time however
    // often Painters is called.
    [[maybe_unused]] static const bool resets = engine::ProcessState::Register([] { Painters().clear(); });
    return painters;
}

void UiSprites::RegisterPicture(std::string name, Painter painter) {
    Painters()[std::move(name)] = std::move(painter);
}

engine::Sprite UiSprites::MakePainted(std::string_view name, const Painter& painter) {
    engine::Sprite sprite;
    sprite.pixelWidth = kPictureSize;
    sprite.pixelHeight = kPictureSize;
    // Nothing draws without a render system, so the picture is only painted for one.
    if (engine::RenderSystem* render = _world.FindSystem<engine::RenderSystem>()) {
        sprite.texture = render->CreateTexture(painter(kPictureSize));
    }
    _made.Add(std::string(name), sprite);
    return sprite;
}

bool UiSprites::Knows(std::string_view name) {
    const auto& icons = UiIcons::Names();
    return std::find(icons.begin(), icons.end(), name) != icons.end() || Painters().count(name) > 0 ||
           engine::StickerLibrary::Find(name) != nullptr;
}

engine::Sprite UiSprites::Get(std::string_view name) {
    if (auto known = _made.GetSprite(name))
        return *known;
    const auto& icons = UiIcons::Names();
    if (std::find(icons.begin(), icons.end(), name) != icons.end()) {
        // The lambda holds only a view of name, which is enough because MakePainted calls it
        // before returning and does not store it.
        return MakePainted(name, [name](int size) { return UiIcons::Paint(name, size); });
    }
    if (auto painter = Painters().find(name); painter != Painters().end())
        return MakePainted(name, painter->second);
    if (engine::StickerLibrary::Find(name)) {
        engine::RenderSystem* render = _world.FindSystem<engine::RenderSystem>();
        engine::Sprite sprite = render ? render->stickers().Get(name) : engine::Sprite{};
        sprite.pixelWidth = sprite.pixelHeight = engine::StickerLibrary::kPictureSize;
        _made.Add(std::string(name), sprite);
        return sprite;
    }
    // The miss itself is not kept, so a picture registered later under this name is still found.
    if (std::find(_warned.begin(), _warned.end(), name) == _warned.end()) {
        _warned.emplace_back(name);
        engine::Log::Warning("[UiSprites] No picture called \"" + std::string(name) + "\"");
    }
    return {};
}

const SpriteAtlas& UiSprites::Atlas() {
    std::size_t known = UiIcons::Names().size() + Painters().size();
    // Refilled only when the count changes: with 25 icons, a third registered picture moves it
    // from 27 to 28. Replacing a painter under an existing name leaves the count as it was.
    if (_atlasCount != known) {
        for (std::string_view name : UiIcons::Names())
            _atlas.Add(std::string(name), Get(name));
        for (const auto& [name, painter] : Painters())
            _atlas.Add(name, Get(name));
        _atlasCount = known;
    }
    return _atlas;
}

}  // namespace game

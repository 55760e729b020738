#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameContent.h"
#include "game/ui/ItemIcons.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiSprites.h"
#include "platform/headless/NullRenderer.h"

namespace game::testing {

// Tells whether every shipped item a panel shows is its own picture. Without a
// backend no picture has a texture, so a gift box or a picture two items share
// would pass for the right one: while this object lives the world draws to a
// backend that gives every picture a texture of its own.
class ItemPicturesCheck {
public:
    explicit ItemPicturesCheck(engine::World& world)
        : _render(world.System<engine::RenderSystem>()), _sprites(world.System<UiSprites>()) {
        _render.SetBackend(&_renderer);
        const GameContent& content = ShippedContent::Get();
        ItemIcons::Register(content.skins, content.backpacks);
        _gift = _sprites.Get(UiIcons::Gift);
    }
    ~ItemPicturesCheck() { _render.SetBackend(nullptr); }
    ItemPicturesCheck(const ItemPicturesCheck&) = delete;
    ItemPicturesCheck& operator=(const ItemPicturesCheck&) = delete;

    // The picture shown for the item whose icon is named so: that icon's, and
    // no other item's seen so far.
    void Expect(const engine::Sprite& shown, const std::string& icon) {
        SCOPED_TRACE(icon);
        EXPECT_TRUE(shown);
        EXPECT_EQ(shown, _sprites.Get(icon));
        EXPECT_NE(shown, _gift);
        EXPECT_TRUE(_textures.insert(shown.texture.id).second) << "another item has the same picture";
    }

private:
    platform::NullRenderer _renderer{{540, 960}};
    engine::RenderSystem& _render;
    UiSprites& _sprites;
    engine::Sprite _gift;
    std::set<std::uint32_t> _textures;
};

}  // namespace game::testing

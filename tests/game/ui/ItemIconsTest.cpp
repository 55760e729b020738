/*
 * Paints skin and backpack icons at 64 pixels and checks that they fill enough of their square and
 * that no two are equal byte for byte. Coverage turns an image's alpha channel into the painted
 * share those limits are compared with. A second test checks that registering icons makes their
 * names, and not an unregistered one, known to the sprite lookup.
 */
#include "game/ui/ItemIcons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/ui/UiSprites.h"

namespace game::testing {
namespace {

// How much of the picture is painted (alpha above half).
double Coverage(const engine::Image& image) {
    std::size_t painted = 0;
    // Starts at the alpha byte and steps over whole texels of four bytes. A 64 by 64 picture has
    // 4096 texels, so a share above 0.3 takes at least 1229 painted ones.
    for (std::size_t texel = 3; texel < image.pixels.size(); texel += 4)
        painted += image.pixels[texel] > 127 ? 1 : 0;
    return static_cast<double>(painted) / static_cast<double>(image.pixels.size() / 4);
}

TEST(ItemIconsTest, EverySkinAndBackpackHasAPictureOfItsOwn) {
    // Both loops share this set, so a backpack that looks like a skin fails too.
    std::set<std::vector<std::uint8_t>> pictures;
    // Stops one short of the value count; Skin::None is painted separately at the end and must
    // come out empty.
    for (int skin = 0; skin < kSkinValueCount - 1; ++skin) {
        SCOPED_TRACE("skin " + std::to_string(skin));
        const engine::Image image = ItemIcons::PaintSkin(static_cast<Skin>(skin), 64);
        ASSERT_EQ(image.width, 64);
        EXPECT_GT(Coverage(image), 0.3) << "a figure fills a good part of its square";
        EXPECT_TRUE(pictures.insert(image.pixels).second) << "looks like another item";
    }
    for (int backpack = 0; backpack < kBackpackValueCount - 1; ++backpack) {
        SCOPED_TRACE("backpack " + std::to_string(backpack));
        const engine::Image image = ItemIcons::PaintBackpack(static_cast<BACKPACK>(backpack), 64);
        EXPECT_GT(Coverage(image), 0.2);
        EXPECT_TRUE(pictures.insert(image.pixels).second) << "looks like another item";
    }
    EXPECT_EQ(Coverage(ItemIcons::PaintSkin(Skin::None, 64)), 0);
}

TEST(ItemIconsTest, RegisteredUnderTheConfiguredNames) {
    ItemIcons::Register({{Skin::Skin4, "skin_4"}}, {{BACKPACK::BACKPACK2, "backpack_2"}});
    EXPECT_TRUE(UiSprites::Knows("skin_4"));
    EXPECT_TRUE(UiSprites::Knows("backpack_2"));
    EXPECT_FALSE(UiSprites::Knows("skin_5"));
}

}  // namespace
}  // namespace game::testing

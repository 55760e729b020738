/*
 * Checks a renderer that draws nothing but keeps books. Textures are followed from creation
 * through update to destruction, and frames are counted while screenshot requests are refused.
 */
#include "platform/headless/NullRenderer.h"

#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NullRenderer, TexturesRememberTheirSizeUntilDestroyed) {
    NullRenderer renderer;
    EXPECT_FALSE(renderer.CreateTexture(engine::Image()));
    const engine::TextureHandle texture = renderer.CreateTexture(engine::Image(4, 2));
    ASSERT_TRUE(texture);
    EXPECT_NE(renderer.CreateTexture(engine::Image(1, 1)), texture);
    EXPECT_EQ(renderer.TextureSize(texture), engine::Vec2(4, 2));
    EXPECT_TRUE(renderer.UpdateTexture(texture, engine::Image(8, 8)));
    EXPECT_EQ(renderer.TextureSize(texture), engine::Vec2(8, 8));
    EXPECT_FALSE(renderer.UpdateTexture(texture, engine::Image()));
    renderer.DestroyTexture(texture);
    EXPECT_EQ(renderer.TextureSize(texture), engine::Vec2(0));
    EXPECT_FALSE(renderer.UpdateTexture(texture, engine::Image(1, 1)));
    // Two textures were created and one destroyed. The empty image at the top got no handle, so it
    // does not count.
    EXPECT_EQ(renderer.liveTextures(), 1u);
}

TEST(NullRenderer, RefusesScreenshotsSinceThereIsNoPicture) {
    NullRenderer renderer;
    engine::FrameDrawList frame;
    EXPECT_TRUE(renderer.DrawFrame(frame));
    frame.screenshotPath = "never.png";
    EXPECT_FALSE(renderer.DrawFrame(frame));
    // The refused frame is counted too: false reports the missing screenshot, not a skipped frame.
    EXPECT_EQ(renderer.framesDrawn(), 2);
}

}  // namespace
}  // namespace platform

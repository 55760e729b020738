/*
 * Checks how the 2D canvas scales its layout and records draw calls. BeginFrame takes the window
 * size in pixels and starts an empty frame; images and texts are then clipped, faded and stored in
 * the current layer, and Commands hands them back. The tests read those records, so nothing has to
 * be rendered. Clip and alpha are stacks whose state applies to a command when it is drawn.
 */
#include "engine/render/Canvas2D.h"
#include "engine/render/TextMetrics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Canvas2DScale, ReferenceAspectShowsTheReferenceLayoutAtAnySize) {
    struct Case {
        Vec2 pixels;
        // 0 fits the reference width, 1 the reference height. At 1000 x 1000 the scale is 1000 /
        // 1080 or 1000 / 1920, which leaves 1080 or 1920 units on both sides. For windows with the
        // reference aspect both ratios are equal and the value makes no difference.
        float match;
        Vec2 canvasSize;
    };
    const Case cases[] = {
        {{1080, 1920}, 0.5f, {1080, 1920}},
        {{540, 960}, 0.5f, {1080, 1920}},
        {{2160, 3840}, 0.0f, {1080, 1920}},
        // A square window: matching the width keeps 1080 units across, the height 1920 down.
        {{1000, 1000}, 0.0f, {1080, 1080}},
        {{1000, 1000}, 1.0f, {1920, 1920}},
    };
    for (const Case& c : cases) {
        Canvas2D canvas;
        canvas.SetMatchWidthOrHeight(c.match);
        canvas.BeginFrame(c.pixels);
        EXPECT_NEAR(canvas.size().x, c.canvasSize.x, 0.5f);
        EXPECT_NEAR(canvas.size().y, c.canvasSize.y, 0.5f);
        // The last pixel corner has to land on the far canvas corner, so the conversion uses the
        // same scale as the size.
        const Vec2 corner = canvas.PixelToCanvas(c.pixels);
        EXPECT_NEAR(corner.x, canvas.size().x, 0.5f);
    }
}

TEST(Canvas2DClip, NestedClipsIntersectAndFullyClippedImagesAreDropped) {
    Canvas2D canvas;
    canvas.BeginFrame({1080, 1920});
    canvas.PushClipRect({100, 100, 200, 200});
    canvas.PushClipRect({250, 50, 200, 100});
    // The first clip spans 100 to 300 on both axes, the second 250 to 450 across and 50 to 150
    // down. They share 250 to 300 and 100 to 150.
    EXPECT_EQ(canvas.clipRect(), (Rect{250, 100, 50, 50}));
    canvas.DrawImage({0, 0, 50, 50}, {});      // outside: dropped
    canvas.DrawImage({260, 110, 10, 10}, {});  // inside
    canvas.PopClipRect();
    EXPECT_EQ(canvas.clipRect(), (Rect{100, 100, 200, 200}));
    canvas.PopClipRect();
    canvas.PopClipRect();  // one too many: ignored
    // With the stack empty the clip is the whole canvas.
    EXPECT_EQ(canvas.clipRect(), (Rect{0, 0, 1080, 1920}));

    const CanvasLayerCommands& layer = canvas.Commands(CanvasLayer::Screen);
    ASSERT_EQ(layer.images.size(), 1u);
    // The image keeps the clip that was active when it was drawn, although that clip has been
    // popped since.
    EXPECT_EQ(layer.images[0].clip, (Rect{250, 100, 50, 50}));
}

TEST(Canvas2DAlpha, GroupAlphaMultipliesIntoImagesAndText) {
    Canvas2D canvas;
    canvas.BeginFrame({1080, 1920});
    canvas.PushAlpha(0.5f);
    canvas.PushAlpha(0.5f);
    ImageStyle style;
    style.color = Color(1, 0, 0, 0.8f);
    canvas.DrawImage({0, 0, 10, 10}, style);
    TextStyle text;
    text.color = Color(1, 1, 1, 1);
    canvas.DrawText({0, 0, 100, 100}, "hi", text);
    // Leaves one 0.5 on the stack; the zero pushed next makes the product 0.
    canvas.PopAlpha();
    canvas.PushAlpha(0);
    canvas.DrawImage({0, 0, 10, 10}, style);  // invisible: dropped
    canvas.DrawText({0, 0, 100, 100}, "gone", text);

    const CanvasLayerCommands& layer = canvas.Commands(CanvasLayer::Screen);
    ASSERT_EQ(layer.images.size(), 1u);
    // 0.5 * 0.5 * 0.8 = 0.2 for the image. The text starts at alpha 1 and ends at 0.25, carried by
    // the colour of its run.
    EXPECT_FLOAT_EQ(layer.images[0].style.color.a, 0.2f);
    ASSERT_EQ(layer.texts.size(), 1u);
    EXPECT_FLOAT_EQ(layer.texts[0].block.runs[0].color.a, 0.25f);
}

TEST(Canvas2DImages, FillAmountIsClampedAndAnEmptyFillDrawsNothing) {
    Canvas2D canvas;
    canvas.BeginFrame({1080, 1920});
    ImageStyle style;
    style.filled = true;
    style.fillAmount = 0;
    canvas.DrawImage({0, 0, 10, 10}, style);
    // Clamped to 1 in the recorded command.
    style.fillAmount = 3;
    // The radius is limited to half the shorter side: for 10 x 20 that is 5.
    style.cornerRadius = 50;
    canvas.DrawImage({0, 0, 10, 20}, style);
    const auto& images = canvas.Commands(CanvasLayer::Screen).images;
    ASSERT_EQ(images.size(), 1u);
    EXPECT_FLOAT_EQ(images[0].style.fillAmount, 1);
    EXPECT_FLOAT_EQ(images[0].style.cornerRadius, 5);
}

TEST(Canvas2DLayers, CommandsGoToTheCurrentLayerInOrderAndBeginFrameClearsThem) {
    Canvas2D canvas;
    canvas.BeginFrame({1080, 1920});
    canvas.SetLayer(CanvasLayer::Popup);
    canvas.DrawImage({0, 0, 10, 10}, {});
    canvas.DrawText({0, 0, 100, 50}, "x", {});
    canvas.DrawImage({0, 0, 10, 10}, {});
    const CanvasLayerCommands& popup = canvas.Commands(CanvasLayer::Popup);
    // The order list is what keeps images and texts in drawing sequence, since they are stored in
    // separate lists.
    ASSERT_EQ(popup.order.size(), 3u);
    EXPECT_EQ(popup.order[0].kind, CanvasCommand::Kind::Image);
    EXPECT_EQ(popup.order[1].kind, CanvasCommand::Kind::Text);
    // The index counts within its own kind: the third command is the second image, hence 1.
    EXPECT_EQ(popup.order[2].index, 1u);
    EXPECT_TRUE(canvas.Commands(CanvasLayer::Screen).order.empty());

    canvas.BeginFrame({1080, 1920});
    EXPECT_TRUE(canvas.Commands(CanvasLayer::Popup).order.empty());
    // A new frame also goes back to the Screen layer, so a layer set in one frame does not carry
    // over to the next.
    EXPECT_EQ(canvas.layer(), CanvasLayer::Screen);
}

TEST(Canvas2DText, MeasureMatchesTheDrawnBlockAndUsesInstalledMetrics) {
    Canvas2D canvas;
    canvas.BeginFrame({1080, 1920});
    TextStyle style;
    style.fontSize = 40;
    const Vec2 measured = canvas.MeasureText("Hello", style);
    canvas.DrawText({0, 0, 500, 100}, "Hello", style);
    // Compared exactly, because measuring and drawing must lay the text out in the same way.
    EXPECT_EQ(canvas.Commands(CanvasLayer::Screen).texts[0].block.size, measured);
    // Without installed metrics the canvas falls back on the shared estimate.
    EXPECT_FLOAT_EQ(measured.x, EstimatedTextMetrics::Shared().RunWidth("Hello", 40, false, false));

    // Returns one width for whatever text it gets, so a result of 999 can come only from the
    // installed metrics. The overrides are private but are reached through the public base class.
    class Wide final : public TextMetrics {
        float RunWidth(std::string_view, float, bool, bool) const override { return 999; }
        float LineHeight(float size) const override { return size; }
        float Ascent(float size) const override { return size; }
    } wide;
    canvas.SetTextMetrics(&wide);
    EXPECT_FLOAT_EQ(canvas.MeasureText("Hello", style).x, 999);
}

}  // namespace
}  // namespace engine

/*
 * Checks how TextRasterizer measures and draws text with real fonts, and what it does when it has
 * none. The tests that need an installed font ask the rasterizer first and skip themselves if it
 * is absent, so their assertions hold for whichever face is found. Drawn pictures are judged by
 * counting pixels rather than against stored images. The last test changes the process environment
 * and puts it back before it asserts anything.
 */
#include "engine/render/TextLayout.h"
#include "platform/sdl/TextRasterizer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

TEST(TextRasterizer, MeasuresWithTheFontLinearlyInSize) {
    TextRasterizer text;
    if (!text.hasTextFont())
        GTEST_SKIP() << "no text font installed";
    const float small = text.RunWidth("Knockabout", 20, false, false);
    const float large = text.RunWidth("Knockabout", 40, false, false);
    EXPECT_GT(small, 0);
    // Doubling the size from 20 to 40 must double the width to within a thousandth, so widths
    // cannot be rounded to whole pixels at each size.
    EXPECT_NEAR(large, 2 * small, 1e-3f);
    EXPECT_GT(text.RunWidth("WWWW", 40, false, false), text.RunWidth("iiii", 40, false, false));
    EXPECT_GE(text.RunWidth("Knockabout", 40, true, false), large);
    EXPECT_GT(text.LineHeight(40), text.Ascent(40));
    EXPECT_GT(text.Ascent(40), 20);
}

TEST(TextRasterizer, WithoutFontsItMeasuresByEstimateAndDrawsNothing) {
    // With these paths no text font loads: widths then equal those of the shared estimator, and
    // both drawing calls return an empty result that callers have to check.
    TextRasterizer text(FontPaths{"/nonexistent/font.ttf", "", ""});
    EXPECT_FALSE(text.hasTextFont());
    EXPECT_FLOAT_EQ(text.RunWidth("abc", 30, false, false),
                    engine::EstimatedTextMetrics::Shared().RunWidth("abc", 30, false, false));
    EXPECT_FALSE(text.RenderRun("abc", 30, false, false, 2));
    EXPECT_FALSE(text.RenderEmoji("\U0001F34E", 64));
}

TEST(TextRasterizer, RunsAreWhiteCoverageInsideTheirPadding) {
    TextRasterizer text;
    if (!text.hasTextFont())
        GTEST_SKIP() << "no text font installed";
    const auto picture = text.RenderRun("Hi", 30, false, false, 4);
    ASSERT_TRUE(picture);
    const engine::Image& image = picture->image;
    // The picture reports the pixel size it was rasterized at, which RasterSize derives from the
    // requested 30 and which need not be 30 itself.
    EXPECT_EQ(picture->fontPixels, TextRasterizer::RasterSize(30));
    int ink = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = image.At(x, y);
            EXPECT_EQ(pixel[0], 255);
            // The 4 here is the padding passed to RenderRun above, so the two must change
            // together. Red stays 255 even in the padding, and only alpha tells ink from
            // background.
            const bool inPadding = x < 4 || y < 4 || x >= image.width - 4 || y >= image.height - 4;
            if (inPadding) {
                EXPECT_EQ(pixel[3], 0) << x << "," << y;
            }
            // Adds one for each pixel that is more than half covered, so faint antialiased edges
            // do not count as ink.
            ink += pixel[3] > 128;
        }
    }
    EXPECT_GT(ink, 30);
    EXPECT_GT(picture->ascent, 0);
    EXPECT_LT(picture->ascent, image.height);
}

TEST(TextRasterizer, EmojiComeInColourAndSquare) {
    TextRasterizer text;
    if (!text.hasEmojiFont())
        GTEST_SKIP() << "no emoji font installed";
    const auto apple = text.RenderEmoji("\U0001F34E", 96);
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->width, 96);
    EXPECT_EQ(apple->height, 96);
    int red = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            const std::uint8_t* pixel = apple->At(x, y);
            red += pixel[3] > 200 && pixel[0] > 150 && pixel[1] < 100;
        }
    }
    // 96 * 96 / 10 is 921, so at least 922 of the 9216 pixels must be nearly opaque and clearly
    // red; a white glyph mask would give none, as its green is too high.
    EXPECT_GT(red, 96 * 96 / 10);
    // A letter is no emoji: the font has no such picture.
    EXPECT_FALSE(text.RenderEmoji("A", 96));
    EXPECT_GT(text.RunWidth("\U0001F34E", 40, false, true), 30);
}

TEST(TextRasterizer, KnockFontOverridesTheFaceAndABadValueFallsBack) {
    const char* previous = std::getenv("KNOCK_FONT");
    // The value is copied before the first setenv, because changing the environment may invalidate
    // the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("KNOCK_FONT", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 1);
    const FontPaths chosen = TextRasterizer::FindFonts();
    setenv("KNOCK_FONT", "/nonexistent/face.ttf", 1);
    const FontPaths fallback = TextRasterizer::FindFonts();
    if (previous) {
        setenv("KNOCK_FONT", saved.c_str(), 1);
    } else {
        unsetenv("KNOCK_FONT");
    }
    // This lookup runs under the restored environment and gives the face that the bad path is
    // expected to fall back to.
    const FontPaths standard = TextRasterizer::FindFonts();
    EXPECT_EQ(chosen.text, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_EQ(fallback.text, standard.text);
}

}  // namespace
}  // namespace platform

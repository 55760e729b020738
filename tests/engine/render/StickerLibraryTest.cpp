/*
 * Checks how sticker pictures are made, compared and turned into textures. StickerLibrary takes a
 * picture from its emoji source if that can render the glyph and otherwise draws the sticker's
 * plain shape. With a backend set, Get and Emoji hand out sprites whose textures are cached.
 * SquareEmoji stands in for the emoji font and counts its calls, and the null backend counts live
 * textures, so the tests can see both when a picture is painted and how often.
 */
#include "engine/render/EmojiSource.h"
#include "engine/render/StickerLibrary.h"
#include "engine/render/StickerPicture.h"
#include "platform/headless/NullRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace engine {
namespace {

// Share of pixels whose alpha differs by more than a quarter.
float Difference(const Image& a, const Image& b) {
    // Walks the pixels of the first image and reads the second at the same places, so both must
    // have the same size.
    int differing = 0;
    for (int row = 0; row < a.height; ++row) {
        for (int column = 0; column < a.width; ++column) {
            const std::uint8_t* pa = a.At(column, row);
            const std::uint8_t* pb = b.At(column, row);
            // The widest gap among the four channels decides for the pixel. The limit is strict: a
            // gap of 64 out of 255 does not count, 65 does.
            int delta = 0;
            for (int channel = 0; channel < 4; ++channel)
                delta = std::max(delta, std::abs(pa[channel] - pb[channel]));
            if (delta > 64)
                ++differing;
        }
    }
    // The cast comes before the division, which would otherwise be done in integers and give 0 for
    // every share below one.
    return static_cast<float>(differing) / (a.width * a.height);
}

TEST(StickerLibrary, CatalogHasTwoDozenDistinctPicturesWithoutTheEmojiFont) {
    const auto& catalog = StickerLibrary::Catalog();
    EXPECT_GE(catalog.size(), 24u);
    std::set<std::string> ids;
    for (const StickerInfo& sticker : catalog)
        EXPECT_TRUE(ids.insert(sticker.id).second) << sticker.id;

    // Without an emoji source the library has to draw the shapes, so shape and colour alone must
    // keep the stickers apart.
    StickerLibrary library;
    std::vector<Image> pictures;
    for (const StickerInfo& sticker : catalog) {
        pictures.push_back(library.Picture(sticker));
        ASSERT_TRUE(pictures.back().IsValid());
        EXPECT_EQ(pictures.back().width, StickerLibrary::kPictureSize);
    }
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        // Starting b after a compares each pair once and never a picture with itself. More than 3
        // percent of the pixels must differ.
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_GT(Difference(pictures[a], pictures[b]), 0.03f)
                << catalog[a].id << " vs " << catalog[b].id;
        }
    }
}

TEST(StickerPicture, ShapesAreOpaqueInsideAndClearAtTheCorners) {
    // The loop counts up to Arrow, so an enumerator placed after it would not be visited.
    for (int shape = 0; shape <= static_cast<int>(StickerShape::Arrow); ++shape) {
        SCOPED_TRACE(shape);
        const Image image =
            StickerPicture::DrawShape(static_cast<StickerShape>(shape), Color(1, 0, 0, 1), 64);
        EXPECT_EQ(image.At(0, 0)[3], 0);
        EXPECT_EQ(image.At(63, 63)[3], 0);
        int opaque = 0;
        // Every fourth byte from index 3 is an alpha value, and each comparison adds 0 or 1.
        for (int index = 0; index < 64 * 64; ++index)
            opaque += image.pixels[index * 4 + 3] == 255;
        // An eighth of the 4096 pixels is 512, and more than that must be fully opaque.
        EXPECT_GT(opaque, 64 * 64 / 8);  // bold enough to read from afar
    }
}

// A source that draws every emoji as a filled square in the middle.
class SquareEmoji final : public EmojiSource {
public:
    std::optional<Image> RenderEmoji(std::string_view utf8, int pixelSize) const override {
        // Counted before the check for the missing glyph, so failed requests are included.
        ++calls;
        if (utf8 == "missing")
            return std::nullopt;
        Image image(pixelSize, pixelSize);
        // Fills the middle half in each direction: for a size of 64, rows and columns 16 to 47.
        for (int row = pixelSize / 4; row < pixelSize * 3 / 4; ++row) {
            for (int column = pixelSize / 4; column < pixelSize * 3 / 4; ++column) {
                std::uint8_t* pixel = image.At(column, row);
                pixel[0] = 200, pixel[1] = 0, pixel[2] = 0, pixel[3] = 255;
            }
        }
        return image;
    }
    // Mutable because RenderEmoji is const and still has to count.
    mutable int calls = 0;
};

// A library that paints its emoji from SquareEmoji into a backend that counts textures.
class StickerLibraryPainting : public ::testing::Test {
protected:
    void SetUp() override {
        library.SetBackend(&backend);
        library.SetEmojiSource(&emoji);
    }

    // The library holds pointers to the backend and the source. Declared last, it is destroyed
    // first, while both still exist.
    platform::NullRenderer backend;
    SquareEmoji emoji;
    StickerLibrary library;
};

TEST_F(StickerLibraryPainting, EmojiPicturesGetAWhiteBorderAndTexturesAreMadeOnce) {
    const Sprite apple = library.Get("apple");
    ASSERT_TRUE(apple);
    EXPECT_EQ(library.Get("apple"), apple);
    // Two calls to Get led to one rendering, so the second was answered from the cache.
    EXPECT_EQ(emoji.calls, 1);
    EXPECT_NE(library.Get("frog"), apple);
    EXPECT_EQ(backend.TextureSize(apple.texture), Vec2(StickerLibrary::kPictureSize));

    const Image picture = library.Picture(*StickerLibrary::Find("apple"));
    const int middle = StickerLibrary::kPictureSize / 2;
    const std::uint8_t* center = picture.At(middle, middle);
    EXPECT_EQ(center[0], 200);
    // Just outside the square: the white border; far outside: clear.
    const int edge = StickerLibrary::kPictureSize / 2 - (StickerLibrary::kPictureSize - 10) / 4 - 2;
    // The edge column takes the square to reach a quarter of (kPictureSize - 10) from the middle,
    // then goes 2 pixels further out. For a size of 128 that would be 64 - 29 - 2 = 33.
    EXPECT_EQ(picture.At(edge, middle)[0], 255);
    EXPECT_EQ(picture.At(edge, middle)[3], 255);
    EXPECT_EQ(picture.At(1, 1)[3], 0);

    // A glyph the font lacks falls back to the drawn shape.
    const Image fallback = library.Picture({"x", "missing", StickerShape::Star, Color(0, 0, 1, 1)});
    // The source returns nothing for this glyph, and the result must match the drawn shape at the
    // same size and colour.
    EXPECT_EQ(Difference(fallback, StickerPicture::DrawShape(StickerShape::Star, Color(0, 0, 1, 1),
                                                             StickerLibrary::kPictureSize)),
              0);

    // Changing the source drops the textures made from the old one.
    library.SetEmojiSource(nullptr);
    EXPECT_EQ(backend.liveTextures(), 0u);
    // With the source gone the sticker is still available, now made from its drawn shape.
    EXPECT_TRUE(library.Get("apple"));
}

TEST_F(StickerLibraryPainting, PicturesNobodyLooksAtArePaintedOnceTheyAreWanted) {
    library.SetPicturesWanted(false);

    // The sprites are complete in size and texture although nothing has been painted, so callers
    // can lay them out and keep them.
    const Sprite apple = library.Get("apple");
    const Sprite crown = library.Emoji("\U0001F451");
    ASSERT_TRUE(apple);
    ASSERT_TRUE(crown);
    EXPECT_EQ(emoji.calls, 0);
    EXPECT_EQ(apple.pixelWidth, StickerLibrary::kPictureSize);
    EXPECT_EQ(backend.TextureSize(apple.texture), Vec2(StickerLibrary::kPictureSize));

    // Painted into the textures the sprites already have, each once.
    library.SetPicturesWanted(true);
    EXPECT_EQ(emoji.calls, 2);
    // Painting keeps the texture, so sprites handed out earlier stay valid and show the picture.
    EXPECT_EQ(library.Get("apple"), apple);
    EXPECT_EQ(backend.liveTextures(), 2u);
    library.SetPicturesWanted(false);
    // Nothing is waiting any more, so switching off and on again paints nothing.
    library.SetPicturesWanted(true);
    EXPECT_EQ(emoji.calls, 2);

    // Textures dropped before they were wanted are not painted.
    library.SetPicturesWanted(false);
    library.Get("frog");
    // Changing the source drops the frog's texture together with its pending painting. The source
    // is put back so that a painting left over by mistake would show in the count.
    library.SetEmojiSource(nullptr);
    library.SetEmojiSource(&emoji);
    library.SetPicturesWanted(true);
    EXPECT_EQ(emoji.calls, 2);
}

TEST(StickerLibrary, UnknownIdsAndMissingBackendGiveEmptySprites) {
    StickerLibrary library;
    // A known id gives an empty sprite here because there is no backend yet to hold a texture.
    EXPECT_FALSE(library.Get("apple"));
    platform::NullRenderer backend;
    library.SetBackend(&backend);
    EXPECT_FALSE(library.Get("no such sticker"));
    EXPECT_EQ(StickerLibrary::Find("no such sticker"), nullptr);
    // No emoji source is set, yet a glyph outside the catalogue lookup still yields a sprite.
    EXPECT_TRUE(library.Emoji("\U0001F451"));
}

}  // namespace
}  // namespace engine

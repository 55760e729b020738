/*
 * Turns a sticker name or an emoji string into a sprite with a texture, made on first request and
 * served from a cache afterwards. Get and Emoji look in _sprites under prefixed keys and call
 * MakeSprite on a miss, which paints through Picture. While pictures are not wanted, textures are
 * made blank and noted in _blank, to be painted once they are. A change of backend or emoji source
 * destroys the textures, so sprites handed out earlier must then be asked for again.
 */
#include "engine/render/StickerLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/EmojiSource.h"
#include "engine/render/RenderBackend.h"

#include <algorithm>

namespace engine {

namespace {

// Left free on each side of the emoji, so that the border has room inside the picture.
constexpr int kBorderPixels = 5;

Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color::FromBytes(r, g, b);
}

}  // namespace

// The list is built on the first call and never changes, so the pointers Find returns stay valid.
const std::vector<StickerInfo>& StickerLibrary::Catalog() {
    using S = StickerShape;
    // Fallback shapes and colors are chosen so that no two stickers share both.
    static const std::vector<StickerInfo> catalog{
        {"apple", "\U0001F34E", S::Circle, Rgb(230, 40, 50)},
        {"banana", "\U0001F34C", S::Crescent, Rgb(255, 215, 40)},
        {"grapes", "\U0001F347", S::Flower, Rgb(140, 60, 200)},
        {"watermelon", "\U0001F349", S::Triangle, Rgb(60, 190, 80)},
        {"strawberry", "\U0001F353", S::Diamond, Rgb(230, 30, 60)},
        {"cherries", "\U0001F352", S::Ring, Rgb(200, 20, 40)},
        {"pineapple", "\U0001F34D", S::Hexagon, Rgb(250, 180, 30)},
        {"carrot", "\U0001F955", S::Arrow, Rgb(255, 130, 20)},
        {"dog", "\U0001F436", S::Square, Rgb(190, 130, 70)},
        {"cat", "\U0001F431", S::Hexagon, Rgb(110, 120, 230)},
        {"frog", "\U0001F438", S::Circle, Rgb(90, 200, 70)},
        {"pig", "\U0001F437", S::Heart, Rgb(255, 150, 190)},
        {"monkey", "\U0001F435", S::Circle, Rgb(150, 100, 60)},
        {"fox", "\U0001F98A", S::Diamond, Rgb(240, 110, 30)},
        {"panda", "\U0001F43C", S::Square, Rgb(60, 60, 70)},
        {"chick", "\U0001F424", S::Drop, Rgb(255, 225, 60)},
        {"octopus", "\U0001F419", S::Flower, Rgb(240, 90, 160)},
        {"unicorn", "\U0001F984", S::Star, Rgb(200, 120, 255)},
        {"ball", "\u26BD", S::Hexagon, Rgb(245, 245, 245)},
        {"balloon", "\U0001F388", S::Drop, Rgb(235, 40, 60)},
        {"gift", "\U0001F381", S::Square, Rgb(240, 60, 120)},
        {"car", "\U0001F697", S::Arrow, Rgb(40, 120, 240)},
        {"rocket", "\U0001F680", S::Bolt, Rgb(120, 140, 170)},
        {"star", "\u2B50", S::Star, Rgb(255, 205, 30)},
        {"heart", "\u2764\uFE0F", S::Heart, Rgb(225, 20, 40)},
        {"rainbow", "\U0001F308", S::Crescent, Rgb(60, 170, 255)},
        {"pizza", "\U0001F355", S::Triangle, Rgb(250, 170, 60)},
        {"donut", "\U0001F369", S::Ring, Rgb(240, 130, 180)},
        {"crown", "\U0001F451", S::Plus, Rgb(255, 190, 20)},
        {"lightning", "\u26A1", S::Bolt, Rgb(255, 220, 0)},
    };
    return catalog;
}

const StickerInfo* StickerLibrary::Find(std::string_view id) {
    const auto& catalog = Catalog();
    const auto it =
        std::find_if(catalog.begin(), catalog.end(), [id](const StickerInfo& info) { return info.id == id; });
    return it == catalog.end() ? nullptr : &*it;
}

void StickerLibrary::SetBackend(RenderBackend* backend) {
    // Setting the same backend again keeps the textures and the sprites already handed out.
    if (backend == _backend)
        return;
    // Must come before the assignment: textures have to go back to the backend that made them.
    DropTextures();
    _backend = backend;
}

void StickerLibrary::SetEmojiSource(const EmojiSource* source) {
    if (source == _emoji)
        return;
    // The cached pictures were painted with the old source, so they are made anew on the next
    // request.
    DropTextures();
    _emoji = source;
}

void StickerLibrary::SetPicturesWanted(bool wanted) {
    _picturesWanted = wanted;
    if (!wanted || !_backend)
        return;
    // Paints into the existing textures, so sprites handed out while blank show their picture
    // without being fetched again.
    for (const auto& [sprite, sticker] : _blank)
        _backend->UpdateTexture(sprite.texture, Picture(sticker));
    _blank.clear();
}

void StickerLibrary::DropTextures() {
    if (_backend) {
        for (auto& [key, sprite] : _sprites)
            _backend->DestroyTexture(sprite.texture);
    }
    _sprites.clear();
    // Cleared together with the cache, or SetPicturesWanted would later update textures that have
    // been destroyed.
    _blank.clear();
}

Image StickerLibrary::Picture(const StickerInfo& sticker) const {
    if (_emoji) {
        if (auto picture = _emoji->RenderEmoji(sticker.emoji, kPictureSize - 2 * kBorderPixels)) {
            Image padded(kPictureSize, kPictureSize);
            // Centres the emoji: one that is 10 pixels narrower than kPictureSize starts at column
            // 5. A picture larger than kPictureSize gets a negative offset.
            const int offsetX = (kPictureSize - picture->width) / 2;
            const int offsetY = (kPictureSize - picture->height) / 2;
            for (int row = 0; row < picture->height; ++row) {
                for (int column = 0; column < picture->width; ++column) {
                    const int x = column + offsetX;
                    const int y = row + offsetY;
                    // Crops what sticks out of an oversized picture, about equally on opposite
                    // sides.
                    if (x < 0 || y < 0 || x >= kPictureSize || y >= kPictureSize)
                        continue;
                    std::copy_n(picture->At(column, row), 4, padded.At(x, y));
                }
            }
            return StickerPicture::WithBorder(padded, kBorderPixels);
        }
    }
    // Reached without an emoji source, and also when the source has no picture for this emoji.
    return StickerPicture::DrawShape(sticker.fallbackShape, sticker.fallbackColor, kPictureSize);
}

Sprite StickerLibrary::Get(std::string_view id) {
    const StickerInfo* sticker = Find(id);
    if (!sticker) {
        // Warns once per unknown name, so that a caller asking every frame does not flood the log.
        if (std::find(_warned.begin(), _warned.end(), id) == _warned.end()) {
            _warned.emplace_back(id);
            Log::Warning("StickerLibrary: no sticker named '" + std::string(id) + "'");
        }
        return {};
    }
    const std::string key = "sticker:" + sticker->id;
    if (auto it = _sprites.find(key); it != _sprites.end())
        return it->second;
    // Nothing is cached here, so the same request succeeds once a backend is set.
    if (!_backend)
        return {};
    return MakeSprite(key, *sticker);
}

Sprite StickerLibrary::Emoji(std::string_view utf8, const Color& fallbackColor) {
    // The prefix keeps emoji apart from catalog stickers, which share the same map.
    const std::string key = "emoji:" + std::string(utf8);
    if (auto it = _sprites.find(key); it != _sprites.end())
        return it->second;
    if (!_backend)
        return {};
    // A makeshift catalog entry, so MakeSprite and the later painting of blanks treat both kinds
    // alike.
    StickerInfo info{std::string(utf8), std::string(utf8), StickerShape::Circle, fallbackColor};
    return MakeSprite(key, info);
}

// Callers must have checked _backend, which is used here without a test.
Sprite StickerLibrary::MakeSprite(const std::string& key, const StickerInfo& sticker) {
    // Every picture, emoji or drawn shape, is kPictureSize square.
    const Image picture = _picturesWanted ? Picture(sticker) : Image(kPictureSize, kPictureSize);
    Sprite sprite;
    sprite.texture = _backend->CreateTexture(picture, true);
    sprite.pixelWidth = picture.width;
    sprite.pixelHeight = picture.height;
    // A texture that could not be made is not cached, so the next request tries again.
    if (sprite.texture) {
        _sprites.emplace(key, sprite);
        // Only textures made blank are noted; SetPicturesWanted(true) paints them and empties the
        // list.
        if (!_picturesWanted)
            _blank.emplace_back(sprite, sticker);
    }
    return sprite;
}

}  // namespace engine

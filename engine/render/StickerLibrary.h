#pragma once

#include "engine/render/Color.h"
#include "engine/render/StickerPicture.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class EmojiSource;
class RenderBackend;

// One sticker picture the game can show: an emoji, and the bold shape drawn
// in its place when the emoji font is missing.
struct StickerInfo {
    std::string id;     // the name content refers to ("apple")
    std::string emoji;  // UTF-8
    StickerShape fallbackShape = StickerShape::Circle;
    Color fallbackColor = Color::White();
};

// Sticker pictures by id, made into textures on first use and kept. Emoji
// come from the emoji source when there is one (each given a white die-cut
// border), otherwise the fallback shapes; both are pictureSize pixels square.
class StickerLibrary {
public:
    static constexpr int kPictureSize = 128;

    // Every sticker, in a fixed order (fruits, animals, objects); ids are unique.
    static const std::vector<StickerInfo>& Catalog();
    static const StickerInfo* Find(std::string_view id);

    // Both not owned. A change drops the textures made so far (they are made
    // again on the next Get).
    void SetBackend(RenderBackend* backend);
    void SetEmojiSource(const EmojiSource* source);
    // Whether anyone looks at the pictures (default true). Without, a sprite
    // gets a texture of the picture's size left blank, and the picture is
    // painted into it once they are wanted again: painting a bordered emoji
    // takes milliseconds that a run drawing nothing need not spend.
    void SetPicturesWanted(bool wanted);

    // The sprite of a sticker; an empty sprite (and a warning once) for an
    // unknown id, and an empty sprite without a backend.
    Sprite Get(std::string_view id);
    // The sprite of any emoji (icons on the interface), made the same way;
    // without the emoji font a plain circle of fallbackColor.
    Sprite Emoji(std::string_view utf8, const Color& fallbackColor = Color::White());

    // The picture a sticker gets, without making a texture.
    Image Picture(const StickerInfo& sticker) const;
    // Whether pictures come from the emoji font.
    bool usesEmoji() const { return _emoji != nullptr; }

private:
    Sprite MakeSprite(const std::string& key, const StickerInfo& sticker);
    void DropTextures();

    RenderBackend* _backend = nullptr;
    const EmojiSource* _emoji = nullptr;
    bool _picturesWanted = true;
    std::unordered_map<std::string, Sprite> _sprites;
    std::vector<std::pair<Sprite, StickerInfo>> _blank;  // textures whose picture is still to be painted
    std::vector<std::string> _warned;
};

}  // namespace engine

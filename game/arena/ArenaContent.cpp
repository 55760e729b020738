/*
 * Checks the names in the loaded themes against the arena's own tables of scenery, plate materials
 * and sticker pictures. It walks the themes in order and stops at the first name a table lacks, so
 * later mistakes show only once that one is corrected. Nothing is built or changed.
 */
#include "game/arena/ArenaContent.h"

#include <string>

#include "engine/render/StickerLibrary.h"
#include "game/arena/ArenaMaterials.h"
#include "game/arena/SceneryTemplates.h"

namespace game {

std::optional<ContentError> CheckArenaContent(const GameContent& content) {
    auto unknown = [](const std::string& field, const std::string& name, const char* kind) {
        // The field is a path into the themes file, such as Themes[2].Stickers[0].Material, with
        // indices counted from 0.
        return ContentError{GameContent::kThemesFile, field,
                            "\"" + name + "\" is no " + kind + " of the arena"};
    };
    for (std::size_t index = 0; index < content.themes.size(); ++index) {
        const ThemeConfig& theme = *content.themes[index];
        const std::string field = "Themes[" + std::to_string(index) + "]";
        if (!SceneryTemplates::Find(theme.Background))
            return unknown(field + ".Background", theme.Background, "scenery");
        for (std::size_t sticker = 0; sticker < theme.Stickers.size(); ++sticker) {
            const ThemeConfig::Sticker& entry = theme.Stickers[sticker];
            const std::string stickerField = field + ".Stickers[" + std::to_string(sticker) + "]";
            if (!ArenaMaterials::Has(entry.Material))
                return unknown(stickerField + ".Material", entry.Material, "plate material");
            if (!engine::StickerLibrary::Find(entry.Sprite))
                return unknown(stickerField + ".Sprite", entry.Sprite, "sticker picture");
        }
    }
    // An empty theme list, or a theme without stickers, adds no sticker errors and can still end
    // here.
    return std::nullopt;
}

}  // namespace game

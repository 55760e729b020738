/*
 * Finds a prize's icon name by its id in the game configuration, with one shared search for skins
 * and backpacks.
 */
#include "game/meta/PrizePictures.h"

#include "game/core/ConfigManager.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiSprites.h"

namespace game::PrizePictures {

namespace {

// A view into the configuration, which lives for the run.
template <typename Entry, typename Id>
std::string_view IconOf(const std::vector<Entry>& entries, Id id) {
    // The first entry with the id decides; if its icon is unknown, later entries are not tried.
    for (const Entry& entry : entries) {
        if (entry.ID == id)
            return UiSprites::Knows(entry.Icon) ? std::string_view(entry.Icon) : UiIcons::Gift;
    }
    return UiIcons::Gift;
}

}  // namespace

std::string_view Skin(game::Skin id) {
    // Existing() can be null, in which case the gift stands in.
    const ConfigManager* config = ConfigManager::Existing();
    return config ? IconOf(config->Skins, id) : UiIcons::Gift;
}

std::string_view Backpack(BACKPACK id) {
    const ConfigManager* config = ConfigManager::Existing();
    return config ? IconOf(config->Backpacks, id) : UiIcons::Gift;
}

}  // namespace game::PrizePictures

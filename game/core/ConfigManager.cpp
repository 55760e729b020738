/*
 * Copies the shipped content into the manager's own fields when it wakes and answers lookups on
 * those copies, such as an icon by id or a layout by level number. Before Awake the lists are
 * empty, so these lookups find nothing. The picks of locked items work on the player's status
 * lists instead, reached through GameManager, and fall back to a fixed value when there is no
 * manager.
 */
#include "game/core/ConfigManager.h"

#include "game/core/GameContent.h"
#include "game/core/GameManager.h"
#include "game/util/Utils.h"

namespace game {

namespace {

// Values first..last (inclusive) whose status entry is 0.
std::vector<int> LockedValues(const std::vector<int>& status, int first, int last) {
    // With first 1, last 3 and status {1, 1, 0}, value 1 is unlocked, 2 is locked and 3 has no
    // entry, so the result is {2, 3}. The value is also the index into status, so first must not
    // be negative.
    std::vector<int> locked;
    for (int value = first; value <= last; ++value) {
        // A missing entry is a locked item, like the padding would make it.
        if (static_cast<std::size_t>(value) >= status.size() ||
            status[static_cast<std::size_t>(value)] == 0) {
            locked.push_back(value);
        }
    }
    return locked;
}

const UserData* PlayerData() {
    GameManager* manager = Singleton<GameManager>::Instance();
    return manager ? &manager->data.user : nullptr;
}

}  // namespace

void ConfigManager::Awake() {
    Singleton<ConfigManager>::Awake();
    const GameContent& content = ShippedContent::Get();
    audioCfg = content.audioCfg;
    gameCfg = content.gameCfg;
    uiConfig = content.uiConfig;
    Levels = content.levels;
    Skins = content.skins;
    Backpacks = content.backpacks;
}

std::optional<SpriteId> ConfigManager::GetSkinIcon(Skin id) const {
    for (const SkinConfig& skin : Skins) {
        if (skin.ID == id)
            return skin.Icon;
    }
    return std::nullopt;
}

std::optional<SpriteId> ConfigManager::GetBackpackIcon(BACKPACK id) const {
    for (const BackpackConfig& backpack : Backpacks) {
        if (backpack.ID == id)
            return backpack.Icon;
    }
    return std::nullopt;
}

Skin ConfigManager::GetRandomLockedSkin() const {
    const UserData* user = PlayerData();
    if (!user)
        return Skin::Default;
    auto locked =
        LockedValues(user->skinStatus1, static_cast<int>(Skin::Default), static_cast<int>(Skin::Skin17));
    // Default is itself in the range searched, so a caller cannot tell from the result whether
    // Default was picked, nothing was locked or the player's data was unavailable.
    if (locked.empty())
        return Skin::Default;
    return static_cast<Skin>(Utils::GetRandom(locked));
}

BACKPACK ConfigManager::GetRandomLockedBackpack() const {
    const UserData* user = PlayerData();
    if (!user)
        return BACKPACK::NONE;
    auto locked = LockedValues(user->backPackStatus1, static_cast<int>(BACKPACK::BACKPACK1),
                               static_cast<int>(BACKPACK::BACKPACK8));
    if (locked.empty())
        return BACKPACK::NONE;
    return static_cast<BACKPACK>(Utils::GetRandom(locked));
}

TypeSound ConfigManager::GetSkinSound(Skin id) const {
    if (static_cast<int>(id) < 10) {
        return Utils::PickRandom(
            std::vector{TypeSound::BoyScream1, TypeSound::BoyScream2, TypeSound::BoyScream3});
    }
    return Utils::PickRandom(
        std::vector{TypeSound::GirlScream1, TypeSound::GirlScream2, TypeSound::GirlScream3});
}

const LevelConfig* ConfigManager::GetLevelConfig(int level) const {
    if (Levels.empty())
        return nullptr;
    // The remainder of a negative number is negative in C++, hence the added count. With 5 levels,
    // level 6 gives index 0, while level 0 gives -1, then 4, the last layout.
    const int count = static_cast<int>(Levels.size());
    // Levels start at 1; anything lower wraps like the level before the first.
    const int index = ((level - 1) % count + count) % count;
    // Points into Levels, so it holds only as long as that list is not changed.
    return &Levels[static_cast<std::size_t>(index)];
}

}  // namespace game

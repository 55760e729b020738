#pragma once

#include <optional>
#include <vector>

#include "game/core/ConfigTypes.h"
#include "game/core/GameConfig.h"
#include "game/core/GameData.h"
#include "game/core/LevelConfig.h"
#include "game/core/Singleton.h"
#include "game/core/SkinConfig.h"
#include "game/core/SoundConfig.h"
#include "game/core/TypeSound.h"
#include "game/core/UiConfig.h"

namespace game {

// The configuration of the run, read-only: the shipped content
// (ShippedContent) copied in when the manager wakes.
class ConfigManager : public Singleton<ConfigManager> {
public:
    SoundConfig audioCfg;
    GameConfig gameCfg;
    UiConfig uiConfig;
    std::vector<LevelConfig> Levels;
    std::vector<SkinConfig> Skins;
    std::vector<BackpackConfig> Backpacks;

    void Awake() override;

    // Icon of the first Skins / Backpacks entry with that id; none if absent.
    std::optional<SpriteId> GetSkinIcon(Skin id) const;
    std::optional<SpriteId> GetBackpackIcon(BACKPACK id) const;

    // A uniformly chosen locked skin from Default to Skin17 (status 0 in the
    // player's data); Default when none is locked.
    Skin GetRandomLockedSkin() const;
    // A uniformly chosen locked backpack; NONE when none is locked.
    BACKPACK GetRandomLockedBackpack() const;

    // A scream for a character in that skin: a boy's below Skin10, else a girl's.
    TypeSound GetSkinSound(Skin id) const;

    // The layout of level number level (from 1): Levels[(level - 1) % count].
    // Null when there are no levels.
    const LevelConfig* GetLevelConfig(int level) const;
};

}  // namespace game

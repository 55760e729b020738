#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ContentReader.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelConfig.h"
#include "game/core/SkinConfig.h"
#include "game/core/SoundConfig.h"
#include "game/core/ThemeConfig.h"
#include "game/core/UiConfig.h"
#include "game/core/VLGameSetting.h"

namespace game {

// Every configuration asset the game ships, read-only for the run.
struct GameContent {
    VLGameSetting gameSetting;
    GameConfig gameCfg;
    SoundConfig audioCfg;
    UiConfig uiConfig;
    std::vector<std::shared_ptr<const ThemeConfig>> themes;
    std::vector<LevelConfig> levels;
    std::vector<SkinConfig> skins;
    std::vector<BackpackConfig> backpacks;
    std::vector<std::string> names;  // the names resource

    struct LoadResult;

    // Reads and checks every content file under root (config/*.json and the
    // names resource). Any missing file, wrong type, unknown field or value
    // the game cannot play with gives an error naming the file and the field.
    static LoadResult Load(const std::filesystem::path& root);

    // Content files, relative to the content root.
    static constexpr const char* kGameSettingFile = "config/VLGameSetting.json";
    static constexpr const char* kGameConfigFile = "config/GameConfig.json";
    static constexpr const char* kColorPlatformFile = "config/ColorPlatform.json";
    static constexpr const char* kThemesFile = "config/Themes.json";
    static constexpr const char* kLevelsFile = "config/Levels.json";
    static constexpr const char* kSkinsFile = "config/Skins.json";
    static constexpr const char* kBackpacksFile = "config/Backpacks.json";
    static constexpr const char* kUiFile = "config/Ui.json";
    static constexpr const char* kSoundFile = "config/Sound.json";
    static constexpr const char* kNamesFile = "Texts/NamesList.txt";
};

// A loaded content or the first problem found.
struct GameContent::LoadResult {
    std::optional<GameContent> content;
    std::optional<ContentError> error;
};

// The content the managers read: installed by the app after a successful
// GameContent::Load, or loaded from ContentPaths on first use (a failure is
// logged and leaves the asset defaults).
class ShippedContent {
public:
    static const GameContent& Get();
    static void Install(GameContent content);
    static bool IsInstalled();
    // Loads from ContentPaths::Root() and installs; the error if it failed.
    // engine::ProcessState::ResetAll forgets the installed content.
    static std::optional<ContentError> LoadFromContentPaths();
};

}  // namespace game

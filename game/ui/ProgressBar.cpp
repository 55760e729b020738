/*
 * Turns the saved level into two theme pictures and a fill amount. Init() wraps the level into the
 * configuration list, so levels past its end start over, and each image is optional.
 */
#include "game/ui/ProgressBar.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameManager.h"
#include "game/ui/UiSprites.h"

namespace game {

namespace {

// C++ keeps the dividend's sign in a remainder: -1 % 4 is -1, which becomes 3 here. The divisor
// must be positive; Init() returns early on an empty list for that reason.
int PositiveModulo(int value, int divisor) {
    int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

// The theme's picture; its first sticker where the theme names no picture the interface knows.
engine::Sprite ThemePicture(UiSprites& sprites, const LevelConfig& level) {
    if (!level.Theme)
        return {};
    if (UiSprites::Knows(level.Theme->Icon))
        return sprites.Get(level.Theme->Icon);
    if (!level.Theme->Stickers.empty())
        return sprites.Get(level.Theme->Stickers.front().Sprite);
    return {};
}

}  // namespace

void ProgressBar::Init() {
    GameManager* game = Gm();
    ConfigManager* config = Cfg();
    if (!game || !config || config->Levels.empty()) {
        engine::Log::Warning("[ProgressBar] No level configurations to show");
        return;
    }
    int level = game->data.user.level;
    int count = static_cast<int>(config->Levels.size());
    UiSprites& sprites = world().System<UiSprites>();
    if (engine::ui::Image* image = currentTheme.Get()) {
        image->sprite = ThemePicture(sprites, config->Levels[PositiveModulo(level - 1, count)]);
    }
    if (engine::ui::Image* image = nextTheme.Get()) {
        // level + 3 is the current index plus four: with 10 configurations, level 8 shows indexes
        // 7 and 1.
        image->sprite = ThemePicture(sprites, config->Levels[PositiveModulo(level + 3, count)]);
    }
    // Level 6 gives 5 mod 4 + 1 = 2 quarters, so 0.5; the bar is never empty.
    if (engine::ui::Image* fill = progress.Get())
        fill->SetFillAmount((PositiveModulo(level - 1, 4) + 1) * 0.25f);
}

}  // namespace game

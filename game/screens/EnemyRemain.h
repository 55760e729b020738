#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "game/core/GameBehaviour.h"

namespace engine::ui {
class Image;
}

namespace game {

// The strip of enemy icons of a falling-tiles level: the bots still in the
// arena on the left, the knocked-out ones on the right.
class EnemyRemain : public GameBehaviour {
public:
    std::vector<engine::Ref<engine::ui::Image>> enemyIcons;  // at least one per bot a level places
    engine::Sprite alive;
    engine::Sprite death;

    // Shows the first count icons, centred in the strip, and hides the
    // others, so the strip holds exactly the level's bots.
    void ShowIcons(int count);
    // Icon i shows alive when i < remaining (the bots left in the arena), else death.
    void UpdateStatus(int remaining);

    // While shown, the strip follows the level flow's count of the bots left.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

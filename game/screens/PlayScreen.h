#pragma once

#include "engine/core/Object.h"
#include "game/core/GameTypes.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}

namespace game {

class EnemyRemain;

// The screen shown while an arena level is played: the level caption, the
// rule hint of a bonus level and, in falling-tiles levels, the enemy strip.
class PlayScreen : public UIPanel {
public:
    engine::Ref<engine::ui::Label> levelLabel;
    engine::Ref<engine::ui::Label> bonusLevelText;
    engine::Ref<EnemyRemain> enemyRemain;

    // The open play screen, or null.
    static PlayScreen* Instance() { return _instance.Get(); }
    // Opens the screen through the panel manager for a level of that type;
    // null (logged by the manager) when the panel cannot be made.
    static PlayScreen* Show(LEVEL_TYPE levelType);
    // Caption and hint by level type; the enemy strip only for BONUS_FALL.
    void Init(LEVEL_TYPE levelType);

    UiPanelType GetId() const override { return UiPanelType::PlayScreen; }
    void OnDisappear() override;

    // Registers the "PlayScreen" template with the panel templates.
    static void RegisterTemplate();

private:
    static inline engine::Ref<PlayScreen> _instance;
};

}  // namespace game

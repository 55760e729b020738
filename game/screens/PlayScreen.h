#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/GameTypes.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}

namespace game {

class EnemyRemain;

// The screen shown while an arena level is played: the level caption, the
// rule hint of a bonus level, the button that hands the player the grab
// pack for the rest of the level (free the very first time, then for a
// rewarded ad), and in falling-tiles levels the enemy strip. It also holds
// the kill notice and the tutorial hint of the play field.
class PlayScreen : public UIPanel {
public:
    engine::Ref<engine::ui::Label> levelLabel;
    engine::Ref<engine::GameObject> getGrabPackButton;
    engine::Ref<engine::GameObject> grabPackAdsIcon;  // shown when the grab pack costs an ad
    engine::Ref<engine::ui::Label> bonusLevelText;
    engine::Ref<EnemyRemain> enemyRemain;

    // The key of the once-free grab pack in UserData::freeFirstTimeRewardMap.
    static constexpr const char* kFreeGrabPackKey = "GrabPack";

    // The open play screen, or null.
    static PlayScreen* Instance() { return _instance.Get(); }
    // Opens the screen for a level of that type, or a practice match played
    // as one (closing the screen shown before); null (logged by the panel
    // manager) when it cannot be made.
    static PlayScreen* Show(LEVEL_TYPE levelType, bool practice = false);
    // Caption, hint, grab-pack offer and enemy strip for the level type (a
    // practice match: "PRACTICE" and no offer); decides anew whether this
    // showing's grab pack is free.
    void Init(LEVEL_TYPE levelType, bool practice = false);
    // The grab-pack button: free, the pack at once; otherwise a rewarded ad
    // ("GetGrabPack"), the pack coming only with its reward.
    void GetGrabPack();
    bool isFreeGrabPack() const { return _isFreeGrabPack; }

    UiPanelType GetId() const override { return UiPanelType::PlayScreen; }
    void OnDisappear() override;

    // Registers the "PlayScreen" template with the panel templates.
    static void RegisterTemplate();

private:
    void OnReward();

    bool _isFreeGrabPack = false;

    static inline engine::Ref<PlayScreen> _instance;
};

}  // namespace game

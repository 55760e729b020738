#pragma once

#include "engine/core/Object.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}

namespace game {

// The screen after a lost level. This build shows the level's kills; the
// revive and retry come with the level-flow screens.
class DefeatScreen : public UIPanel {
public:
    engine::Ref<engine::ui::Label> killLabel;
    int killCount = 0;

    static DefeatScreen* Instance() { return _instance.Get(); }
    // Opens the screen through the panel manager with the player's kills;
    // null (logged by the manager) when the panel cannot be made.
    static DefeatScreen* Show(int killCount);
    void OnAppear(int levelKillCount);

    UiPanelType GetId() const override { return UiPanelType::DefeatScreen; }
    void OnDisappear() override;

    // Registers the "DefeatScreen" template with the panel templates.
    static void RegisterTemplate();

private:
    static inline engine::Ref<DefeatScreen> _instance;
};

}  // namespace game

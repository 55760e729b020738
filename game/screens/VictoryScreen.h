#pragma once

#include "engine/core/Object.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}

namespace game {

// The screen after a won level. This build shows the level's kills; the
// reward claim comes with the level-flow screens.
class VictoryScreen : public UIPanel {
public:
    engine::Ref<engine::ui::Label> killLabel;
    int killCount = 0;

    static VictoryScreen* Instance() { return _instance.Get(); }
    // Opens the screen through the panel manager with the level's kills;
    // null (logged by the manager) when the panel cannot be made.
    static VictoryScreen* Show(int killCount);
    void OnAppear(int levelKillCount);

    UiPanelType GetId() const override { return UiPanelType::VictoryScreen; }
    void OnDisappear() override;

    // Registers the "VictoryScreen" template with the panel templates.
    static void RegisterTemplate();

private:
    static inline engine::Ref<VictoryScreen> _instance;
};

}  // namespace game

#include "game/screens/VictoryScreen.h"

#include "engine/ui/Label.h"
#include "game/screens/ResultPanelLayout.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"

namespace game {

VictoryScreen* VictoryScreen::Show(int killCount) {
    GUIManager* gui = GUIManager::Instance();
    auto* panel = gui ? dynamic_cast<VictoryScreen*>(gui->NewPanel(UiPanelType::VictoryScreen)) : nullptr;
    if (!panel) return nullptr;
    _instance = panel;
    panel->OnAppear(killCount);
    return panel;
}

void VictoryScreen::OnAppear(int levelKillCount) {
    UIPanel::OnAppear();
    killCount = levelKillCount;
    if (killLabel) killLabel->text = KillCountText(levelKillCount);
}

void VictoryScreen::OnDisappear() {
    UIPanel::OnDisappear();
    if (_instance == this) _instance.Reset();
}

void VictoryScreen::RegisterTemplate() {
    PanelTemplates::Register("VictoryScreen", UiPanelType::VictoryScreen, [](engine::Transform* parent) {
        return BuildResultPanel<VictoryScreen>(parent, "VictoryScreen", "VICTORY!");
    });
}

}  // namespace game

#include "game/screens/DefeatScreen.h"

#include "engine/ui/Label.h"
#include "game/screens/ResultPanelLayout.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"

namespace game {

DefeatScreen* DefeatScreen::Show(int killCount) {
    GUIManager* gui = GUIManager::Instance();
    auto* panel = gui ? dynamic_cast<DefeatScreen*>(gui->NewPanel(UiPanelType::DefeatScreen)) : nullptr;
    if (!panel) return nullptr;
    _instance = panel;
    panel->OnAppear(killCount);
    return panel;
}

void DefeatScreen::OnAppear(int levelKillCount) {
    UIPanel::OnAppear();
    killCount = levelKillCount;
    if (killLabel) killLabel->text = KillCountText(levelKillCount);
}

void DefeatScreen::OnDisappear() {
    UIPanel::OnDisappear();
    if (_instance == this) _instance.Reset();
}

void DefeatScreen::RegisterTemplate() {
    PanelTemplates::Register("DefeatScreen", UiPanelType::DefeatScreen, [](engine::Transform* parent) {
        return BuildResultPanel<DefeatScreen>(parent, "DefeatScreen", "DEFEAT");
    });
}

}  // namespace game

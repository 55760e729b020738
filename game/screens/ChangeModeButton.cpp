/*
 * Draws one mode's entry from the loading manager's current scene and loads that mode on a press;
 * Init has to run again before label, marker and press state follow a change of scene.
 */
#include "game/screens/ChangeModeButton.h"

#include "engine/ui/Label.h"
#include "game/core/LoadingManager.h"
#include "game/screens/MainScreen.h"
#include "game/ui/VLButton.h"

namespace game {

std::string ChangeModeButton::ModeName(SceneIndex mode) {
    switch (mode) {
        case SceneIndex::Gameplay:
            return "Normal";
        case SceneIndex::ColorRace:
            return "Color Race";
        case SceneIndex::Challenge:
            return "Challenge";
        default:
            break;
    }
    return "";
}

void ChangeModeButton::Init() {
    LoadingManager* loading = LoadingManager::Instance();
    // Without a loading manager no mode counts as current, so the button stays pressable, but
    // ChangeMode then does nothing.
    const bool current = loading && loading->currentScene == mode;
    if (engine::ui::Label* label = modeNameText.Get())
        label->text = ModeName(mode) + (current ? " (Current)" : "");
    if (VLButton* button = btn.Get())
        button->interactable = !current;
    if (engine::GameObject* marker = selected.Get())
        marker->SetActive(current);
}

void ChangeModeButton::ChangeMode() {
    if (LoadingManager* loading = LoadingManager::Instance())
        loading->LoadScene(
            mode, [] { MainScreen::Show(LEVEL_TYPE::DEFAULT); }, false);
}

}  // namespace game

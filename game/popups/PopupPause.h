#pragma once

#include "engine/core/Object.h"
#include "game/ui/UIPanel.h"

namespace game {

// The pause menu of a level, opened by the pause button of every play screen
// (PauseButton) and by the back key during a level. While it is open the
// game stands still (the music plays on) and no ad is shown over it.
// - Resume ("PopupPause/Close", also the back key): the game goes on where
//   it stopped.
// - Settings ("PopupPause/OpenSetting"): the settings popup over it.
// - Home ("PopupPause/Home"): leaves the level for the main screen; leaving
//   counts as neither a win nor a loss and pays nothing.
class PopupPause : public UIPanel {
public:
    // Opens the popup; null when the panel manager has no template for it.
    static PopupPause* Show();
    // The open popup, or null.
    static PopupPause* Instance();
    // Makes the template "PopupPause" known to the panel manager.
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupPause; }
    bool WaitsForAnswer() const override { return true; }
    void OnAppear() override;
    void OnDisappear() override;
    void OnDisable() override;

    void Resume();
    void OpenSetting();
    void Home();

private:
    static inline engine::Ref<PopupPause> _instance;
};

}  // namespace game

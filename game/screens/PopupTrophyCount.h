#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}

namespace game {

// The trophy total of the color race or the challenge, shown after their
// victory or defeat screen; closing it runs the action it was given (the
// main screen after a win, a retry after a loss). The trophy itself is added
// by the racer at the finish: the popup only shows the total.
class PopupTrophyCount : public UIPanel {
public:
    engine::Ref<engine::ui::Label> trophyCountText;

    // The open popup, or null.
    static PopupTrophyCount* Instance() { return _instance.Get(); }
    // Opens the popup with the total and what to do once it closes; null
    // (logged by the manager) when the panel cannot be made.
    static PopupTrophyCount* Show(int trophyCount, std::function<void()> onClose);
    // The total with group separators.
    void Init();

    int trophyCount() const { return _trophyCount; }

    UiPanelType GetId() const override { return UiPanelType::PopupTrophyCount; }
    bool WaitsForAnswer() const override { return true; }
    // Closes, then runs the close action; once per showing.
    void Close() override;
    void OnDisappear() override;

    // Registers the "PopupTrophyCount" template.
    static void RegisterTemplate();

private:
    int _trophyCount = 0;
    std::function<void()> _onClose;
    bool _shown = false;

    static inline engine::Ref<PopupTrophyCount> _instance;
};

}  // namespace game

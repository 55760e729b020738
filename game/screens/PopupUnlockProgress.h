#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/core/GameData.h"
#include "game/core/SkinConfig.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

// The popup after an ordinary level that shows how far the player is
// towards the next skin earned by levels. OK closes it; closing dispatches
// OnClose (the arena opens the victory screen from there).
class PopupUnlockProgress : public UIPanel {
public:
    engine::Ref<engine::ui::Label> progressText;
    engine::Ref<engine::ui::Slider> progressBar;
    engine::Signal<> OnClose;

    static PopupUnlockProgress* Instance() { return _instance.Get(); }
    // Opens the popup for the skin with progress in 0...1; null (logged by
    // the manager) when the panel cannot be made.
    static PopupUnlockProgress* Show(const SkinConfig& skin, float progress);
    void Init(const SkinConfig& skin, float progress);

    Skin skinId() const { return _skinId; }
    float progress() const { return _progress; }

    UiPanelType GetId() const override { return UiPanelType::PopupUnlockProgress; }
    void OnDisappear() override;

    // Registers the "PopupUnlockProgress" template with the panel templates.
    static void RegisterTemplate();

private:
    static inline engine::Ref<PopupUnlockProgress> _instance;
    float _progress = 0;
    Skin _skinId = Skin::Default;
};

}  // namespace game

#pragma once

#include "engine/core/Object.h"
#include "game/flow/PracticeMatch.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

// The practice match's set-up card, opened from the mode popup: the arena
// theme, the number of bots (1 to 15), the hazard and the grab pack. START
// plays it at once in the arena (loading the arena's scene first from a
// side mode). It starts the last practice's options again.
class PopupPractice : public UIPanel {
public:
    engine::Ref<engine::ui::Label> themeWord;
    engine::Ref<engine::ui::Label> botsWord;
    engine::Ref<engine::ui::Label> hazardWord;
    engine::Ref<engine::ui::Label> grabPackWord;
    PracticeOptions options;  // as the card shows them

    static PopupPractice* Show();
    static PopupPractice* Instance() { return _instance.Get(); }
    static void RegisterTemplate();

    UiPanelType GetId() const override { return UiPanelType::PopupPractice; }
    void OnAppear() override;
    void OnDisappear() override;

    void PreviousTheme();
    void NextTheme();
    void FewerBots();
    void MoreBots();
    void SwitchHazard();
    void SwitchGrabPack();
    // Closes the card and plays the match.
    void StartMatch();

private:
    void Refresh();
    void StepTheme(int step);

    static inline engine::Ref<PopupPractice> _instance;
};

}  // namespace game

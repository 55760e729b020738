#pragma once

#include "engine/core/Object.h"
#include "game/flow/PracticeMatch.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

// The card that ends a practice match: won or lost, the knock-outs and the
// time. AGAIN plays the same match once more; HOME goes back to the main
// screen and the player's next real level.
class PopupPracticeResult : public UIPanel {
public:
    engine::Ref<engine::ui::Label> verdictText;
    engine::Ref<engine::ui::Label> figuresText;

    static PopupPracticeResult* Show(const PracticeResult& result);
    static PopupPracticeResult* Instance() { return _instance.Get(); }
    static void RegisterTemplate();
    // The card's verdict ("YOU WON" / "YOU LOST") and figures lines.
    static std::string VerdictOf(const PracticeResult& result);
    static std::string FiguresOf(const PracticeResult& result);

    UiPanelType GetId() const override { return UiPanelType::PopupPracticeResult; }
    void OnDisappear() override;

    void Again();
    void Home();

private:
    static inline engine::Ref<PopupPracticeResult> _instance;
};

}  // namespace game

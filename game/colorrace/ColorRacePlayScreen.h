#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/ColorPlatformConfig.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

// The screen shown while a color race runs: the start count-down that ends
// in "GO!" with a whistle, and for every called color a panel with the
// color's name, its symbol, a swatch of its tint and the seconds left until
// the other colors drop. It listens to the race controller while it is
// shown (when there is one).
class ColorRacePlayScreen : public UIPanel {
public:
    engine::Ref<engine::ui::Label> startTimer;           // the start count-down
    engine::Ref<engine::GameObject> countDown;           // the drop count-down panel
    engine::Ref<engine::ui::Label> countDownText;        // its number
    engine::Ref<engine::ui::Label> platformColorText;    // the color's name
    engine::Ref<engine::ui::Image> platformColorImage;   // the swatch, tinted with the color
    engine::Ref<engine::ui::Image> platformSymbolImage;  // the color's symbol beside its name

    static constexpr float kPopTime = 0.25f;

    // The open screen, or null.
    static ColorRacePlayScreen* Instance() { return _instance.Get(); }
    // Opens the screen (closing the screen shown before) with the drop
    // count-down hidden; null (logged by the panel manager) when it cannot
    // be made.
    static ColorRacePlayScreen* Show();
    // Registers the "ColorRacePlayScreen" template with the panel templates.
    static void RegisterTemplate();

    void Init();
    // The start count-down from startDelay: a number a second, then "GO!".
    void OnGameStart(int startDelay);
    // A color is called: whatever count-down shows gives way at once to
    // this color's, from countDownTime to 0 with a tick a second.
    void OnStartCountDown(int countDownTime, const ColorPlatformConfig* color);

    UiPanelType GetId() const override { return UiPanelType::ColorRacePlayScreen; }
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void OnDisappear() override;

private:
    engine::Routine StartCountDown(int startDelay);
    engine::Routine DropCountDown(int countDownTime);
    void PopIn(const std::string& text);

    bool _listening = false;
    static inline engine::Ref<ColorRacePlayScreen> _instance;
};

}  // namespace game

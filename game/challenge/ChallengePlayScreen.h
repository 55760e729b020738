#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

class ChallengePlayer;

// The screen shown while the course is run: a progress bar from start to
// finish, the lives left, and until the first checkpoint is reached (once
// per installation) the tutorial hint. The top right corner stays free for
// the pause button.
class ChallengePlayScreen : public UIPanel {
public:
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Label> healthText;
    engine::Ref<engine::GameObject> tut;

    static ChallengePlayScreen* Instance() { return _instance.Get(); }
    // Opens the screen for the player (closing the screen shown before);
    // null (logged by the panel manager) when it cannot be made.
    static ChallengePlayScreen* Show(ChallengePlayer* player);

    void Init();
    void UpdateHealth();
    void UpdateProgress();

    UiPanelType GetId() const override { return UiPanelType::ChallengePlayScreen; }
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void OnDisappear() override;

    static void RegisterTemplate();

private:
    void HideTut();

    engine::Ref<ChallengePlayer> _player;
    static inline engine::Ref<ChallengePlayScreen> _instance;
};

}  // namespace game

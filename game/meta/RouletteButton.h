#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/meta/SecondTicker.h"

namespace engine::ui {
class Label;
}

namespace game {

// The main screen's wheel button: the countdown to the next free spin and a
// badge once it is ready. It keeps GameManager::freeSpin up to date, once a
// second of real time while it is active.
class RouletteButton : public SecondTicker {
public:
    engine::Ref<engine::GameObject> notif;
    engine::Ref<engine::ui::Label> timeText;

    // Reads the wait, sets freeSpin, the badge and the countdown.
    void UpdateTime() override;

    // A remaining wait as the countdowns show it: "" at 0 or less, "59s",
    // "01m 01s", "25h 00m".
    static std::string SecondToTime(std::int64_t seconds);

    // Adds the button's badge, countdown and this component to a button holder.
    static RouletteButton* Attach(engine::GameObject& holder);

    void OnEnable() override;
};

}  // namespace game

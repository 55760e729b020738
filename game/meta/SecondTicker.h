#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "game/core/GameBehaviour.h"
#include "game/meta/ButtonBadge.h"

namespace game {

// Base of the main screen's meta-game buttons: while active, UpdateTime runs
// at once and then every second of real time (menus keep counting when the
// game's time scale is changed).
class SecondTicker : public GameBehaviour {
public:
    virtual void UpdateTime() = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Adds a Button to holder with the marks it has fields for: the countdown
    // (timeText) and the badge (notif).
    template <typename Button>
    static Button* AttachTo(engine::GameObject& holder) {
        engine::ui::Label* time = nullptr;
        if constexpr (requires(Button & button) { button.timeText; })
            time = ButtonBadge::BuildTimeText(holder.transform());
        engine::GameObject* badge = ButtonBadge::BuildNotif(holder.transform());
        auto* button = holder.AddComponent<Button>();
        if constexpr (requires(Button & b) { b.timeText; })
            button->timeText = time;
        button->notif = badge;
        // Its first tick ran as it was added, before it had anything to show.
        if (holder.activeInHierarchy())
            button->UpdateTime();
        return button;
    }

private:
    engine::Routine Tick();
};

}  // namespace game

#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/GameBehaviour.h"

namespace game {

// The main screen's level bar: it fills in quarters over blocks of four
// levels, between the theme picture of the current level and the one four
// levels on.
class ProgressBar : public GameBehaviour {
public:
    engine::Ref<engine::ui::Image> currentTheme;
    engine::Ref<engine::ui::Image> nextTheme;
    engine::Ref<engine::ui::Image> progress;

    // Shows the saved level's place: with L the level and N the level
    // configurations, the themes of configurations (L - 1) mod N and
    // (L + 3) mod N, and a fill of ((L - 1) mod 4 + 1) / 4. Without level
    // configurations the pictures stay as they are.
    void Init();
};

}  // namespace game

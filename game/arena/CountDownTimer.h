#pragma once

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine::ui {
class Label;
}

namespace game {

// The big 3-2-1 number of a sticker round, on the interface.
class CountDownTimer : public GameBehaviour {
public:
    engine::Ref<engine::ui::Label> text;

    // Plays Tick, shows n, and pops the number in: scale 0 to 1 over 0.3 s
    // with a sine ease-in.
    void SetTimer(int n);
};

}  // namespace game

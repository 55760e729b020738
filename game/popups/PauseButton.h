#pragma once

namespace game {

class UIPanel;
class VLButton;

// The pause button every play screen carries: a round button in the top
// right corner that opens the pause menu (PopupPause). It is registered as
// "<Screen>/Pause", the name the back key taps on a screen, so Escape during
// a level pauses too. Call it from the screen's template.
class PauseButton {
public:
    static VLButton* AddTo(UIPanel& playScreen);
};

}  // namespace game

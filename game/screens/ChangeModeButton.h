#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"
#include "game/core/GameTypes.h"

namespace engine::ui {
class Label;
}

namespace game {

class VLButton;

// One mode of the mode popup. The current mode is marked and cannot be
// chosen; choosing another loads that mode's scene and opens its main screen.
class ChangeModeButton : public GameBehaviour {
public:
    engine::Ref<engine::ui::Label> modeNameText;
    SceneIndex mode = SceneIndex::None;
    engine::Ref<VLButton> btn;
    engine::Ref<engine::GameObject> selected;  // marker of the current mode

    // "Normal", "Color Race" or "Challenge" (empty for any other scene).
    static std::string ModeName(SceneIndex mode);

    // Name, with " (Current)" for the scene now loaded; only the other modes can be pressed.
    void Init();
    // Loads the mode's scene; once it has loaded, the main screen opens for an ordinary level.
    void ChangeMode();
};

}  // namespace game

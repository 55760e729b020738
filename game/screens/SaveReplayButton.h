#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameTypes.h"
#include "game/ui/UiPanelType.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Label;
}

namespace game {

class VLButton;

// The level-end screens' "SAVE REPLAY" button, top left, and the notice
// under it: a press writes the run so far, the level just ended included, to
// the data folder (ReplaySaver) and says under which name, or why not. One
// file per showing: once saved the button rests.
class SaveReplayButton : public engine::Component {
public:
    static constexpr const char* kCaption = "SAVE REPLAY";

    engine::Ref<VLButton> button;
    engine::Ref<engine::ui::Label> notice;

    // Builds it on a screen's root; the button is pressable as "<panel>/saveReplayButton".
    static SaveReplayButton* Build(engine::Transform& root, UiPanelType panel);

    // A new showing, for the level that ended in scene: the file's name
    // tells it ("level-12", "bonus-level-13", "color-race", "challenge").
    void Prepare(SceneIndex scene, int level, LEVEL_TYPE levelType);
    void Save();

    // What the name tells of the level.
    static std::string Describe(SceneIndex scene, int level, LEVEL_TYPE levelType);

private:
    std::string _what;
};

}  // namespace game

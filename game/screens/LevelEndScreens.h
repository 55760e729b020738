#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/GameTypes.h"
#include "game/ui/UiStyle.h"

namespace game {

// Wires the screens that end a level into the game: registers the templates
// of the victory and defeat screens, the unlock-progress, trophy and
// kill-rank popups, and installs the kill leaderboard's curve from
// content/config/RankCurve.json. Called once by the composition root.
// Returns why the game cannot start (a missing or malformed curve file,
// naming the file and the field), or nothing.
std::optional<std::string> RegisterLevelEndScreens();

// What the end-of-level screens share.
namespace LevelEnd {

// The scene last loaded; None without a loading manager.
SceneIndex CurrentScene();
// The arena's level type in play; DEFAULT without an arena.
LEVEL_TYPE ArenaLevelType();
// In the color race and the challenge: opens the trophy popup with that
// mode's saved total and onClose as its close action, and returns true.
// False (nothing opened) in any other scene.
bool ShowTrophyTotal(SceneIndex scene, std::function<void()> onClose);

// Runs action on the panel when the button is clicked (while the panel
// lives), and registers the button for automation as "<panel>/<field>" and
// "<panel>/<handler>".
template <typename Panel, typename Action>
void BindButton(Panel& panel, engine::ui::Button& button, const char* field, const char* handler,
                Action action) {
    engine::Ref<Panel> self(&panel);
    button.onClick.AddListener(handler, [self, action] {
        if (self)
            std::invoke(action, *self.Get());
    });
    UiStyle::RegisterButton(panel.GetId(), field, button);
    UiStyle::RegisterButton(panel.GetId(), handler, button);
}

}  // namespace LevelEnd

}  // namespace game

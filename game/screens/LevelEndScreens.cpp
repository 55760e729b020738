/*
 * Registers the closing popups and then loads the rank curve, the one step here that reports
 * failure. The LevelEnd helpers give the end screens the loaded scene, the arena's level type and
 * the saved trophy totals.
 */
#include "game/screens/LevelEndScreens.h"

#include "game/core/GameLinks.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/meta/PopupRank.h"
#include "game/meta/RankCurveConfig.h"
#include "game/screens/LevelPanelLinks.h"
#include "game/screens/PopupTrophyCount.h"

namespace game {

std::optional<std::string> RegisterLevelEndScreens() {
    LinkLevelPanels();
    PopupTrophyCount::RegisterTemplate();
    PopupRank::RegisterTemplate();
    RankCurveConfig::ReadResult curve = RankCurveConfig::Load();
    // The error is read only when config is empty, so Load has to fill one of the two.
    if (!curve.config)
        return curve.error->Message();
    RankCurveConfig::Install(std::move(*curve.config));
    return std::nullopt;
}

namespace LevelEnd {

SceneIndex CurrentScene() {
    LoadingManager* loading = LoadingManager::Instance();
    return loading ? loading->currentScene : SceneIndex::None;
}

LEVEL_TYPE ArenaLevelType() {
    const GameLinks& links = GameLinks::Current();
    // The link may be unset, and is tested before the call.
    return links.currentLevelType ? links.currentLevelType() : LEVEL_TYPE::DEFAULT;
}

bool ShowTrophyTotal(SceneIndex scene, std::function<void()> onClose) {
    GameManager* manager = GameManager::Instance();
    const UserData* user = manager ? &manager->data.user : nullptr;
    switch (scene) {
        case SceneIndex::ColorRace:
            // Without a game manager the popup still opens, with a total of 0. onClose is moved
            // only where a popup takes it.
            PopupTrophyCount::Show(user ? user->colorRaceTrophyCount : 0, std::move(onClose));
            return true;
        case SceneIndex::Challenge:
            PopupTrophyCount::Show(user ? user->challengeTrophyCount : 0, std::move(onClose));
            return true;
        default:
            return false;
    }
}

}  // namespace LevelEnd

}  // namespace game

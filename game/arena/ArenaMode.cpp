/*
 * Connects the level flow to the arena by filling the callbacks of the Gameplay scene's mode. The
 * callbacks capture nothing and look the controller up on every call, so they stay valid when the
 * scene is loaded again. With no controller, commands do nothing and queries give DEFAULT or 0.
 */
#include "game/arena/ArenaMode.h"

#include "game/arena/GameController.h"
#include "game/arena/Player.h"
#include "game/flow/LevelFlow.h"

namespace game {

void InstallArenaMode() {
    GameMode& mode = LevelFlow::Mode(SceneIndex::Gameplay);
    mode.loaded = [] { return GameController::Existing() != nullptr; };
    mode.init = [](int level, LEVEL_TYPE levelType) {
        if (GameController* arena = GameController::Existing())
            arena->Init(level, levelType);
    };
    mode.startGame = [] {
        if (GameController* arena = GameController::Existing())
            arena->StartGame();
    };
    // The flag is ignored: the arena revives the same way for either value.
    mode.revive = [](bool) {
        if (GameController* arena = GameController::Existing())
            arena->Revive();
    };
    mode.levelType = [] {
        GameController* arena = GameController::Existing();
        return arena ? arena->ProgressLevelType() : LEVEL_TYPE::DEFAULT;
    };
    mode.setLevelType = [](LEVEL_TYPE levelType) {
        if (GameController* arena = GameController::Existing())
            arena->currentLevelType = levelType;
    };
    mode.botsRemaining = [] {
        GameController* arena = GameController::Existing();
        return arena ? static_cast<int>(arena->GetBots().size()) : 0;
    };
    mode.initPractice = [](const PracticeOptions& options) {
        GameController* arena = GameController::Existing();
        return arena ? arena->InitPractice(options) : LEVEL_TYPE::DEFAULT;
    };
    // Goes straight to the current player, not through the controller, and does nothing between
    // players.
    mode.giveGrabPack = [] {
        if (Player* player = Player::Instance.Get())
            player->EnableGrabPack();
    };
}

}  // namespace game

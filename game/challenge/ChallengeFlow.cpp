#include "game/challenge/ChallengeFlow.h"

#include "engine/core/Object.h"
#include "game/challenge/ChallengeGameController.h"
#include "game/core/GameTypes.h"
#include "game/screens/DefeatScreen.h"
#include "game/screens/SideModes.h"
#include "game/screens/VictoryScreen.h"

namespace game::ChallengeFlow {

void Install(ChallengeGameController& controller) {
    engine::Ref<ChallengeGameController> course(&controller);
    SideModeController& mode = SideModes::Of(SceneIndex::Challenge);
    mode.init = [course] {
        if (course)
            course->Init();
    };
    mode.focusPlayer = [course](float blend) {
        if (course)
            course->FocusPlayer(blend);
    };
    mode.startGame = [course] {
        if (course)
            course->StartGame();
    };
    DefeatScreen::reviveChallenge = [course](bool fullHealth) {
        if (course)
            course->Revive(fullHealth);
    };
}

void Uninstall() {
    SideModes::Of(SceneIndex::Challenge) = {};
    DefeatScreen::reviveChallenge = nullptr;
}

void ShowVictory(int killCount) {
    VictoryScreen::Show(killCount);
}

void ShowDefeat(int killCount) {
    DefeatScreen::Show(killCount);
}

}  // namespace game::ChallengeFlow

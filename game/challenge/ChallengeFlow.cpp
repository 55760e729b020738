/*
 * Fills the level flow's Challenge slot with four callbacks into the controller and passes the
 * course's result back. Install and Uninstall write the same slot, so the later call decides what
 * it holds.
 */
#include "game/challenge/ChallengeFlow.h"

#include "engine/core/Object.h"
#include "game/challenge/ChallengeGameController.h"
#include "game/core/GameTypes.h"
#include "game/flow/LevelFlow.h"

namespace game::ChallengeFlow {

void Install(ChallengeGameController& controller) {
    // Captured as a Ref so that the callbacks can test for the controller at each call, which a
    // plain reference would not allow.
    engine::Ref<ChallengeGameController> course(&controller);
    GameMode& mode = LevelFlow::Mode(SceneIndex::Challenge);
    mode.init = [course](int, LEVEL_TYPE) {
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
    mode.revive = [course](bool fullHealth) {
        if (course)
            course->Revive(fullHealth);
    };
}

void Uninstall() {
    LevelFlow::Mode(SceneIndex::Challenge) = {};
}

void ReportWon(int killCount) {
    LevelFlow::ReportWon({.mode = SceneIndex::Challenge, .kills = killCount});
}

void ReportLost(int killCount) {
    LevelFlow::ReportLost({.mode = SceneIndex::Challenge, .kills = killCount});
}

}  // namespace game::ChallengeFlow

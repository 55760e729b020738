#pragma once

#include <functional>

#include "game/core/GameTypes.h"
#include "game/flow/PracticeMatch.h"

namespace game {

// What a mode (the arena, the color race, the challenge) gives the level
// flow. The mode installs its entry in LevelFlow::Mode(scene) when its scene
// is built; its calls find the mode's controller in the loaded scene. A mode
// without init and startGame is one still to come (the main screen says
// so). Modes never open screens: they report how a level ended through
// LevelFlow::ReportWon / ReportLost.
struct GameMode {
    // Whether the mode's controller is loaded; empty: always.
    std::function<bool()> loaded;
    // Builds the next game of level `level` (from 1) and the given type
    // behind the main screen (side modes ignore both).
    std::function<void(int level, LEVEL_TYPE levelType)> init;
    // Side modes: turns to the close camera over blend seconds, during the
    // main screen's intro.
    std::function<void(float blend)> focusPlayer;
    // Starts the game init built. A side mode opens its own play screen here;
    // the arena's is opened by the flow first.
    std::function<void()> startGame;
    // Continues a lost game after the revive ad (fullHealth: the challenge's
    // revive restores every life).
    std::function<void(bool fullHealth)> revive;

    // The arena only: the type of the player's next level (read and set by
    // the game manager), its live bots, and the grab pack that its play
    // screen offers.
    std::function<LEVEL_TYPE()> levelType;
    std::function<void(LEVEL_TYPE)> setLevelType;
    std::function<int()> botsRemaining;
    std::function<void()> giveGrabPack;
    // Builds a practice match of those options in place of the next level
    // and returns the type of level it plays as; levelType goes on answering
    // the type of the player's next real level.
    std::function<LEVEL_TYPE(const PracticeOptions& options)> initPractice;

    bool playable() const { return init && startGame; }
};

}  // namespace game

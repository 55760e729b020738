#pragma once

#include "engine/core/Signal.h"
#include "game/core/GameTypes.h"
#include "game/flow/GameMode.h"
#include "game/flow/LevelPanels.h"
#include "game/flow/LevelResult.h"
#include "game/flow/PracticeMatch.h"

namespace game {

// The one owner of a level's road: it builds and starts the game of the
// current mode (the main screen's opening and tap, the app's --start-level,
// the revive after the defeat screen's ad) and reacts to how a mode's level
// ended by opening the level-end panels in their order. It stands between
// the modes and the screens: modes install a GameMode and report, screens
// install the LevelPanels and ask; neither includes the other.
//
// Main thread only. The mode table, the panels and the signals are
// process-wide (engine::ProcessState::ResetAll empties them).
class LevelFlow {
public:
    // The entry of the Gameplay, ColorRace or Challenge mode; a shared empty
    // entry for any other scene.
    static GameMode& Mode(SceneIndex scene);
    static LevelPanels& Panels();

    // --- building and starting --------------------------------------------
    // Prepares the next game of the scene's mode behind the main screen: the
    // arena builds the saved level with the given type, a side mode sets up.
    // False when the mode cannot be played here (a side mode still to come;
    // an arena scene without its controller, logged).
    static bool PrepareGame(SceneIndex scene, LEVEL_TYPE levelType);
    // Starts the prepared game: in the arena the play screen opens first; a
    // side mode's start opens its own and logs "PlayColorRace" / "PlayChallenge".
    // False when nothing could start.
    static bool StartGame(SceneIndex scene);
    // Builds and starts arena level `level` of that type at once, without
    // the main screen (the app's --start-level); the saved level becomes
    // `level`. False (logged) for a level below 1 or without a loaded arena.
    static bool StartLevelDirectly(int level, LEVEL_TYPE levelType = LEVEL_TYPE::DEFAULT);
    // Builds and starts a practice match in the loaded arena at once (its
    // play screen opens first) and keeps the options for PracticeAgain.
    // False (logged) without a loaded arena.
    static bool StartPractice(const PracticeOptions& options);
    // The same practice match once more: the options StartPractice last took.
    static bool PracticeAgain();
    static const PracticeOptions& LastPractice();
    // Continues the scene's lost game after the revive ad; in the arena the
    // play screen opens again.
    static void Revive(SceneIndex scene);

    // --- what the screens read and ask of the arena ------------------------
    // The built arena level's type; DEFAULT without an arena.
    static LEVEL_TYPE ArenaLevelType();
    static void SetArenaLevelType(LEVEL_TYPE levelType);
    // The arena's live bots; 0 without an arena.
    static int BotsRemaining();
    // The play screen's grab pack for the arena's player.
    static void GiveGrabPack();

    // --- what modes report --------------------------------------------------
    // A won level: an ordinary arena level shows the skin-unlock progress
    // first (while a skin remains to be won by levels), then the victory screen.
    static void ReportWon(const LevelResult& result);
    // A lost level: the defeat screen.
    static void ReportLost(const LevelResult& result);
    // A practice match ended: its results card.
    static void ReportPracticeEnd(const PracticeResult& result);
    // A knock-out credited to the player, with its kill count after it.
    static inline engine::Signal<int> OnKnockOut;
    // A bot left a falling-tiles level; the count still in it.
    static inline engine::Signal<int> OnBotsRemaining;

private:
    static void ShowUnlockProgress(const LevelResult& result);
};

}  // namespace game

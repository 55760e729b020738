#pragma once

namespace game {

// Where an arena level stands. One level goes Built -> Running -> Won or
// Lost; Lost goes back to Running when the player is revived, and the next
// GameController::Init starts over at Built. A level can also end before its
// match starts (the player walks off its platform while the main screen
// waits): it is then ended but not started, and a tap still wakes the match.
enum class MatchPhase {
    // Init has placed the map, the scenery, the player and the sleeping bots;
    // the close-up camera shows the arena while the main screen waits for a tap.
    Built,
    // StartGame: the bots are awake, the level type's hazard routine runs and
    // the in-session interstitial counts the play time.
    Running,
    // LevelPass: no bot is left; the hazards have stopped, the player dances
    // and the level-end panels follow. A loss no longer counts.
    Won,
    // LevelFail: the player touched the ground or was bombed; the hazards have
    // stopped and the defeat screen may Revive the level (back to Running). A
    // win no longer counts.
    Lost,
    // LevelPass before StartGame: ended, not started. StartGame wakes the
    // match into Won; a revive goes back to Built.
    WonBeforeStart,
    // LevelFail before StartGame (the player left its platform while the main
    // screen waited): ended, not started. StartGame wakes the match into Lost;
    // a revive goes back to Built.
    LostBeforeStart,
};

}  // namespace game

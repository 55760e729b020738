#pragma once

#include <functional>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "game/core/ColorPlatformConfig.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

class ColorRaceBot;
class ColorRacePlatformController;
class ColorRacePlayer;

// What the race tells the level flow around it: the player crossed the
// finish (won) or fell (lost), each a second after it happened, with the
// kill count the level-end screens take. Installed by the scene's flow
// links; empty, nothing opens.
struct ColorRaceOutcome {
    std::function<void(int killCount)> won;
    std::function<void(int killCount)> lost;
};

// The conductor of the color race: sets a race up (Init), starts it
// (StartGame), calls a color every 8 s and drops the other colors 4 s later
// for 2 s, and puts a fallen player back on the track (Revive). Owns the
// player's racer under playerSpawn and one bot under each bot spawn.
class ColorRaceGameController : public GameBehaviour {
public:
    // --- editor data (set by the scene factory) ---------------------------
    engine::Ref<engine::VirtualCamera> vCam;        // follows the player during the race
    engine::Ref<engine::VirtualCamera> closeVCam;   // close on the player, the intro
    engine::Ref<engine::VirtualCamera> finishVCam;  // the overview while a race is set up
    engine::Ref<ColorRacePlatformController> platformController;
    engine::Template playerTemplate;  // makes a ColorRacePlayer
    engine::Template botTemplate;     // makes a ColorRaceBot
    engine::Ref<engine::Transform> playerSpawn;
    std::vector<engine::Ref<engine::Transform>> botSpawns;
    engine::Ref<engine::Transform> finishLine;  // where the finish trigger stands

    // --- timeline, in game seconds ------------------------------------------
    static constexpr int kStartDelay = 3;           // the start count-down; then the player steers
    static constexpr float kBotsAfter = 1;          // the bots run this long after the player may
    static constexpr float kBeforeAnnounce = 2;     // after each restore
    static constexpr int kCountDown = 4;            // from the call of a color to its drop
    static constexpr float kDropTime = 2;           // the other colors stay down this long
    static constexpr float kBotsFollowCall = 0.9f;  // share of bots that head for the called color
    static constexpr float kCameraBlend = 0.5f;
    static constexpr int kWinKillCount = 10;  // what a finish is worth on the victory screen

    // --- run-time state ---------------------------------------------------
    bool isPlatformFalling = false;   // the other colors are down; bots stand still
    engine::Signal<int> onStartGame;  // the start count-down begins, with its length in seconds
    engine::Signal<int, const ColorPlatformConfig*> onStartCountDown;  // a color is called

    // The controller of the loaded race, or null.
    static inline engine::Ref<ColorRaceGameController> Instance;
    static inline ColorRaceOutcome outcome;

    void Awake() override;

    // A fresh race: routines stopped, the overview camera, a new racer
    // (turned to face the cameras) and new inactive bots, every platform up.
    void Init();
    // The close camera over time seconds.
    void FocusPlayer(float time);
    // Starts the race: every bot active (fallen ones stay limp where they
    // lie) and the timeline from the start count-down.
    void StartGame();
    // After the revive ad: the timeline stopped and every platform up, the
    // bots held, a new racer on the track at the fallen one's z, the play
    // screen, and the whole timeline again.
    void Revive();
    // The grid's GetRandomForwardPlatformPos.
    engine::Vec3 GetRandomForwardPlatformPos(const engine::Vec3& currentPos, float minVerticalDistance,
                                             float maxVerticalDistance) const;

    // The player's racer crossed the finish / fell: the level flow hears it
    // (outcome) after realSeconds of real time. Called by the racer.
    void ReportWin(float realSeconds);
    void ReportLoss(float realSeconds);

    // --- read access for the rest of the race, automation and tests --------
    ColorRacePlayer* player() const { return _player.Get(); }
    const std::vector<engine::Ref<ColorRaceBot>>& bots() const { return _bots; }
    // The color called and not yet restored, or null.
    const ColorPlatformConfig* announcedColor() const { return _announced; }
    bool isRaceRunning() const { return _raceRunning; }
    // The world z of the finish line (0 without one).
    float finishZ() const;

private:
    ColorRacePlayer* CreatePlayer(const engine::Vec3* worldPosition);
    void SetActiveCam(engine::VirtualCamera* camera, float blend);
    engine::Routine RaceRoutine();
    engine::Routine Report(float realSeconds, bool won);

    engine::RoutineHandle _race;
    bool _raceRunning = false;
    const ColorPlatformConfig* _announced = nullptr;
    engine::Ref<ColorRacePlayer> _player;
    std::vector<engine::Ref<ColorRaceBot>> _bots;
};

}  // namespace game

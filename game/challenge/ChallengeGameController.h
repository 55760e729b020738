#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "game/challenge/ChallengeCourse.h"
#include "game/challenge/CourseGeometry.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game {

class ChallengeCheckPoint;
class ChallengePlayer;
class MovingPlatform;
class RotatePlatform;

// One platform of the built course, as the built-in player reads it.
struct CoursePiece {
    ChallengeCourse::Piece data;
    engine::Ref<MovingPlatform> mover;
    engine::Ref<RotatePlatform> turner;

    // Where its top is now.
    CourseGeometry::Footprint Now() const;
    // Where its top will be `ahead` seconds from now.
    CourseGeometry::Footprint After(double ahead) const;
};

// The conductor of the "Challenge" scene: sets the course up (Init: a new
// player at the start, the overview camera, progress and checkpoints
// cleared), hands over control (StartGame), keeps the last checkpoint
// reached and the progress (which never goes back during a course), and
// puts the player back after a lost life or the defeat screen's revive.
class ChallengeGameController : public GameBehaviour {
public:
    // --- editor data (set by the scene factory) ---------------------------
    engine::Ref<engine::VirtualCamera> vCam;        // play camera, follows the player
    engine::Ref<engine::VirtualCamera> closeVCam;   // close on the player, for the intro
    engine::Ref<engine::VirtualCamera> finishVCam;  // overview while the course is set up
    engine::Template playerTemplate;
    engine::Ref<engine::Transform> playerSpawn;
    engine::Ref<engine::Transform> start;                       // progress 0
    engine::Ref<engine::Transform> end;                         // progress 1
    std::vector<CoursePiece> coursePieces;                      // in the order they are crossed
    std::vector<engine::Ref<ChallengeCheckPoint>> checkPoints;  // in course order

    static inline engine::Ref<ChallengeGameController> Instance;

    engine::Signal<> onUpdateProgress;
    engine::Signal<> onInit;
    engine::Signal<> onSetCheckpoint;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void FocusPlayer(float time);
    void StartGame();
    void SetCheckpoint(ChallengeCheckPoint* checkPoint);
    void SetProgress(float progress);
    void Revive(bool resetPlayerHealth);

    float Progress() const { return _progress; }
    ChallengePlayer* player() const { return _player.Get(); }
    ChallengeCheckPoint* currentCheckPoint() const { return _currentCheckPoint.Get(); }
    // The index of the last checkpoint reached in checkPoints, or -1.
    int CurrentCheckPointIndex() const;

private:
    void SetActiveCam(engine::VirtualCamera* camera, float blend);
    void FollowPlayer(bool follow);
    void OnPlayerDead();

    engine::Ref<ChallengeCheckPoint> _currentCheckPoint;
    engine::Ref<ChallengePlayer> _player;
    float _progress = 0;
};

}  // namespace game

/*
 * Takes a course from set-up through play to the next life. The level flow calls Init,
 * FocusPlayer, StartGame and Revive, while the player, through the static Instance, reports
 * checkpoints and progress and asks for its own revive. Init has to come first, since it makes the
 * player, and StartGame and Revive do nothing without one. Changes go out through the signals,
 * which the play screen follows for its bar and hint.
 */
#include "game/challenge/ChallengeGameController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/arena/VCamController.h"
#include "game/challenge/ChallengeCheckPoint.h"
#include "game/challenge/ChallengeFlow.h"
#include "game/challenge/ChallengePlayScreen.h"
#include "game/challenge/ChallengePlayer.h"
#include "game/challenge/MovingPlatform.h"
#include "game/challenge/RotatePlatform.h"

namespace game {

namespace {
constexpr float kPlayBlend = 0.5f;
}  // namespace

CourseGeometry::Footprint CoursePiece::Now() const {
    return After(0);
}

// Taken from the platform's own clock and not from its transform, so present and future come from
// one formula: with 4 seconds elapsed, After(0.5) gives the footprint at 4.5. A piece with neither
// mover nor turner counts from 0.
CourseGeometry::Footprint CoursePiece::After(double ahead) const {
    double elapsed = 0;
    if (mover)
        elapsed = mover->elapsed();
    else if (turner)
        elapsed = turner->elapsed();
    return CourseGeometry::FootprintAt(data, elapsed + ahead);
}

void ChallengeGameController::Awake() {
    Instance = this;
}

void ChallengeGameController::OnDestroy() {
    // A newer course (the scene loaded again) has installed its own calls.
    if (Instance == this)
        ChallengeFlow::Uninstall();
}

void ChallengeGameController::SetActiveCam(engine::VirtualCamera* camera, float blend) {
    if (VCamController* cameras = VCamController::Instance())
        cameras->SetActiveCam(camera, blend);
}

void ChallengeGameController::FollowPlayer(bool follow) {
    engine::Transform* target = follow && _player ? &_player->transform() : nullptr;
    for (engine::VirtualCamera* camera : {vCam.Get(), closeVCam.Get()}) {
        if (camera)
            camera->follow = target;
    }
}

void ChallengeGameController::Init() {
    StopAllRoutines();
    if (VCamController* cameras = VCamController::Instance()) {
        for (engine::VirtualCamera* camera : {vCam.Get(), closeVCam.Get(), finishVCam.Get()})
            cameras->Add(camera);
    }
    SetActiveCam(finishVCam.Get(), 0);
    // Written directly because SetProgress refuses to go back.
    _progress = 0;
    onUpdateProgress.Dispatch();
    SetCheckpoint(nullptr);

    if (_player) {
        // Switched off first, so the old player is out of play before the new one is made,
        // whenever the destruction takes effect.
        _player->gameObject().SetActive(false);
        world().Destroy(&_player->gameObject());
        _player.Reset();
    }
    if (!playerTemplate || !playerSpawn) {
        engine::Log::Error("ChallengeGameController: no player template or spawn point");
    } else {
        engine::GameObject* object = world().Instantiate(playerTemplate, nullptr);
        _player = object ? object->GetComponent<ChallengePlayer>() : nullptr;
        if (!_player) {
            engine::Log::Error("ChallengeGameController: the player template makes no ChallengePlayer");
        } else {
            object->transform().SetPositionAndRotation(playerSpawn->position(),
                                                       engine::Quaternion::Euler(0, 180, 0));
            FollowPlayer(true);
            _player->onPlayerDead.Add(this, &ChallengeGameController::OnPlayerDead);
        }
    }
    // Drops what listeners of the last run left, such as the screen's hint; it comes before onInit
    // so that those called there can subscribe afresh.
    onSetCheckpoint.RemoveAll();
    onInit.Dispatch();
}

void ChallengeGameController::OnPlayerDead() {
    // The cameras hold their place while the player falls.
    FollowPlayer(false);
}

void ChallengeGameController::FocusPlayer(float time) {
    SetActiveCam(closeVCam.Get(), time);
}

void ChallengeGameController::StartGame() {
    if (!_player)
        return;
    _player->controlAllow = true;
    SetActiveCam(vCam.Get(), kPlayBlend);
    ChallengePlayScreen::Show(_player.Get());
}

// Null clears the checkpoint without a signal. Otherwise progress is the spawn point's share of
// the way along z: from 0 to 200, a spawn at 50 gives 0.25. Equal ends would divide by zero and
// are skipped.
void ChallengeGameController::SetCheckpoint(ChallengeCheckPoint* checkPoint) {
    _currentCheckPoint = checkPoint;
    if (!checkPoint)
        return;
    if (start && end) {
        const float from = start->position().z;
        const float to = end->position().z;
        if (to != from)
            SetProgress((checkPoint->SpawnPoint()->position().z - from) / (to - from));
    }
    onSetCheckpoint.Dispatch();
}

void ChallengeGameController::SetProgress(float progress) {
    // Written this way round so that NaN is refused too, along with equal and smaller values.
    if (!(progress > _progress))
        return;
    _progress = progress;
    onUpdateProgress.Dispatch();
}

int ChallengeGameController::CurrentCheckPointIndex() const {
    for (std::size_t index = 0; index < checkPoints.size(); ++index) {
        if (_currentCheckPoint && checkPoints[index] == _currentCheckPoint)
            return static_cast<int>(index);
    }
    return -1;
}

void ChallengeGameController::Revive(bool resetPlayerHealth) {
    StopAllRoutines();
    if (!_player)
        return;
    // Before the first checkpoint the next life begins at the spawn point.
    engine::Transform* respawn = _currentCheckPoint ? _currentCheckPoint->SpawnPoint() : playerSpawn.Get();
    if (respawn)
        _player->PlaceAt(respawn->position());
    FollowPlayer(true);
    _player->Revive();
    if (resetPlayerHealth)
        _player->ResetHealth();
    ChallengePlayScreen::Show(_player.Get());
    StartGame();
}

}  // namespace game

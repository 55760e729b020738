/*
 * Sets up the color race, runs its rounds and passes on the result. Init builds a fresh player and
 * inactive bots; StartGame wakes the bots and starts RaceRoutine, which repeats until it is
 * stopped: all platforms up, a color announced, some bots sent to it, the other colors dropped.
 * Bots and the routine share isPlatformFalling, which halts the bots' steering during a drop.
 * Revive replaces the player and restarts the routine with the same bots, and Report hands the
 * outcome to a hook after a delay.
 */
#include "game/colorrace/ColorRaceGameController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/VCamController.h"
#include "game/colorrace/ColorRaceBot.h"
#include "game/colorrace/ColorRacePlatformController.h"
#include "game/colorrace/ColorRacePlayScreen.h"
#include "game/colorrace/ColorRacePlayer.h"

namespace game {

namespace {

// Deactivates at once (colliders leave the physics world, routines stop) and
// destroys at the end of the frame: an old racer never answers a query of
// the race being set up in the same frame.
void TearDownChildren(engine::Transform* parent) {
    if (!parent)
        return;
    // Walks a copy, so changes to the parent's own list during the loop can't upset it.
    for (engine::Transform* child : std::vector<engine::Transform*>(parent->children())) {
        child->gameObject().SetActive(false);
        child->gameObject().world().Destroy(&child->gameObject());
    }
}

// Initialising this constant is what registers the reset; both members are static and would
// otherwise outlive the controller that used them.
[[maybe_unused]] const bool kHooksReset = engine::ProcessState::Register([] {
    ColorRaceGameController::Instance.Reset();
    ColorRaceGameController::outcome = {};
});

}  // namespace

void ColorRaceGameController::Awake() {
    Instance = this;
}

void ColorRaceGameController::SetActiveCam(engine::VirtualCamera* camera, float blend) {
    VCamController* cameras = VCamController::Instance();
    if (!cameras)
        return;
    for (engine::VirtualCamera* known : {vCam.Get(), closeVCam.Get(), finishVCam.Get()})
        cameras->Add(known);
    cameras->SetActiveCam(camera, blend);
}

ColorRacePlayer* ColorRaceGameController::CreatePlayer(const engine::Vec3* worldPosition) {
    // The old player goes first, so a failure below leaves no player at all rather than a stale
    // one.
    TearDownChildren(playerSpawn.Get());
    _player.Reset();
    if (!playerTemplate || !playerSpawn) {
        engine::Log::Error("ColorRaceGameController: no player template or player spawn");
        return nullptr;
    }
    engine::GameObject* object = world().Instantiate(playerTemplate, playerSpawn.Get());
    ColorRacePlayer* racer = object ? object->GetComponent<ColorRacePlayer>() : nullptr;
    if (!racer) {
        engine::Log::Error("ColorRaceGameController: the player template makes no ColorRacePlayer");
        return nullptr;
    }
    if (worldPosition) {
        racer->transform().SetPosition(*worldPosition);
        racer->transform().SetRotation(engine::Quaternion::identity);
    } else {
        racer->transform().SetLocalPosition(engine::Vec3(0, 0, 0));
        racer->transform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    }
    // Each player is a new object, so the cameras that track it must be pointed at the new
    // transform; finishVCam isn't changed here.
    for (engine::VirtualCamera* camera : {vCam.Get(), closeVCam.Get()}) {
        if (camera)
            camera->follow = &racer->transform();
    }
    _player = racer;
    return racer;
}

void ColorRaceGameController::Init() {
    // This also cancels a Report still waiting, so an old result can't reach the race being set
    // up.
    StopAllRoutines();
    _race = {};
    _raceRunning = false;
    _announced = nullptr;
    SetActiveCam(finishVCam.Get(), 0);
    CreatePlayer(nullptr);

    _bots.clear();
    for (const auto& spawn : botSpawns) {
        TearDownChildren(spawn.Get());
        if (!spawn || !botTemplate)
            continue;
        engine::GameObject* object = world().Instantiate(botTemplate, spawn.Get());
        ColorRaceBot* bot = object ? object->GetComponent<ColorRaceBot>() : nullptr;
        if (!bot) {
            engine::Log::Error("ColorRaceGameController: the bot template makes no ColorRaceBot");
            continue;
        }
        // Bots wait inactive until StartGame, so they don't run during the camera intro.
        object->SetActive(false);
        _bots.emplace_back(bot);
    }
    if (platformController)
        platformController->EnableAllPlatform();
    isPlatformFalling = false;
}

void ColorRaceGameController::FocusPlayer(float time) {
    SetActiveCam(closeVCam.Get(), time);
}

void ColorRaceGameController::StartGame() {
    isPlatformFalling = false;
    for (const auto& bot : _bots) {
        if (bot)
            bot->gameObject().SetActive(true);
    }
    // Two routines at once would call colors and drop platforms against each other.
    if (_race)
        StopRoutine(_race);
    _race = StartRoutine(RaceRoutine());
}

engine::Routine ColorRaceGameController::RaceRoutine() {
    _raceRunning = true;
    SetActiveCam(vCam.Get(), kCameraBlend);
    onStartGame.Dispatch(kStartDelay);
    co_await engine::WaitForSeconds{static_cast<float>(kStartDelay)};
    // The player is looked up after the wait, since it may have gone in the meantime.
    if (ColorRacePlayer* racer = _player.Get())
        racer->controlAllow = true;
    co_await engine::WaitForSeconds{kBotsAfter};
    for (const auto& bot : _bots) {
        if (bot)
            bot->moveAllow = true;
    }
    const std::vector<const ColorPlatformConfig*> colors =
        platformController ? platformController->Colors() : std::vector<const ColorPlatformConfig*>{};
    // A null platformController ends here too, so the loop below can use it without a test.
    if (colors.empty()) {
        engine::Log::Error("ColorRaceGameController: no colors to call; the race runs without drops");
        co_return;
    }
    engine::Random& random = engine::Random::Shared();
    for (;;) {
        platformController->EnableAllPlatform();
        for (const auto& bot : _bots) {
            if (bot)
                bot->SetRandomDestination();
        }
        co_await engine::WaitForSeconds{kBeforeAnnounce};

        // Relies on the integer range leaving out its upper bound: four colors give indexes 0 to
        // 3.
        const ColorPlatformConfig* color = colors[random.Range(0, static_cast<int>(colors.size()))];
        _announced = color;
        onStartCountDown.Dispatch(kCountDown, color);
        co_await engine::WaitForSeconds{kCountDown * 0.5f};

        for (const auto& bot : _bots) {
            // Each bot rolls for itself, so the share sent varies by round; those not sent keep
            // hopping until the drop halts them.
            if (random.Range(0.0f, 1.0f) < kBotsFollowCall && bot)
                bot->SetDestination(
                    platformController->GetNearestPlatformPos(bot->transform().position(), color));
        }
        co_await engine::WaitForSeconds{kCountDown * 0.5f};

        platformController->SetActivePlatform(color);
        isPlatformFalling = true;
        CameraJuice::Shake(0.3f);
        co_await engine::WaitForSeconds{kDropTime};

        // Nothing waits between here and EnableAllPlatform at the loop's top, so bots take no step
        // with the flag cleared and the platforms still dropped.
        isPlatformFalling = false;
        _announced = nullptr;
    }
}

void ColorRaceGameController::Revive() {
    if (_race)
        StopRoutine(_race);
    _race = {};
    _raceRunning = false;
    _announced = nullptr;
    if (platformController)
        platformController->EnableAllPlatform();
    // The bots are kept but held until the new routine has passed the start delay and kBotsAfter
    // again.
    for (const auto& bot : _bots) {
        if (bot)
            bot->moveAllow = false;
    }
    // Read before CreatePlayer removes the old player. Just z survives: a fall at (3, -8, 120)
    // puts the new one at (0, 0, 120).
    const float z =
        _player ? _player->transform().position().z : (playerSpawn ? playerSpawn->position().z : 0.0f);
    const engine::Vec3 at(0, 0, z);
    CreatePlayer(&at);
    ColorRacePlayScreen::Show();
    StartGame();
}

engine::Vec3 ColorRaceGameController::GetRandomForwardPlatformPos(const engine::Vec3& currentPos,
                                                                  float minVerticalDistance,
                                                                  float maxVerticalDistance) const {
    if (!platformController)
        return currentPos;
    return platformController->GetRandomForwardPlatformPos(currentPos, minVerticalDistance,
                                                           maxVerticalDistance);
}

float ColorRaceGameController::finishZ() const {
    return finishLine ? finishLine->position().z : 0.0f;
}

void ColorRaceGameController::ReportWin(float realSeconds) {
    StartRoutine(Report(realSeconds, true));
}

void ColorRaceGameController::ReportLoss(float realSeconds) {
    StartRoutine(Report(realSeconds, false));
}

// Real seconds pass even when game time is slowed or paused. The hook is picked after the wait and
// may be empty, in which case nothing is reported.
engine::Routine ColorRaceGameController::Report(float realSeconds, bool won) {
    co_await engine::WaitForSecondsRealtime{realSeconds};
    const auto& tell = won ? outcome.won : outcome.lost;
    if (tell)
        tell(won ? kWinKillCount : 0);
}

}  // namespace game

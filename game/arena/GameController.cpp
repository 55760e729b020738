#include "game/arena/GameController.h"

#include <algorithm>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdManager.h"
#include "game/arena/Bot.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/CountDownTimer.h"
#include "game/arena/Map.h"
#include "game/arena/Name.h"
#include "game/arena/Platform.h"
#include "game/arena/Player.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameManager.h"
#include "game/flow/LevelFlow.h"
#include "game/services/RemoteConfigManager.h"

namespace game {

namespace {

constexpr float kInterInSessionSeconds = 25;
constexpr int kFallingTilesVictoryValue = 4;

bool IsKnownLevelType(LEVEL_TYPE levelType) {
    switch (levelType) {
        case LEVEL_TYPE::DEFAULT:
        case LEVEL_TYPE::BONUS:
        case LEVEL_TYPE::BONUS_BOMB:
        case LEVEL_TYPE::BONUS_FALL:
            return true;
    }
    return false;
}

}  // namespace

void GameController::TearDown(engine::GameObject* object) {
    if (!object)
        return;
    object->SetActive(false);
    object->world().Destroy(object);
}

int GameController::CurrentLevel() const {
    GameManager* manager = GameManager::Existing();
    return manager ? manager->data.user.level : _builtLevel;
}

std::vector<Platform*> GameController::LivePlatforms() const {
    Map* built = _builder.map();
    return built ? built->LivePlatforms() : std::vector<Platform*>{};
}

// --- cameras -----------------------------------------------------------------

engine::FramingTransposer* GameController::vCamFT() const {
    return vCam ? &vCam->framingTransposer() : nullptr;
}

engine::FramingTransposer* GameController::closeVCamFT() const {
    return closeVCam ? &closeVCam->framingTransposer() : nullptr;
}

void GameController::SetCameraDistanceFactor(float factor) {
    RecordCameraDistances();
    if (auto* body = vCamFT())
        body->cameraDistance = vCamInitDistance * factor;
    if (auto* body = closeVCamFT())
        body->cameraDistance = closeVCamInitDistance * factor;
}

void GameController::RecordCameraDistances() {
    if (_cameraDistancesRecorded)
        return;
    if (auto* body = vCamFT())
        vCamInitDistance = body->cameraDistance;
    if (auto* body = closeVCamFT())
        closeVCamInitDistance = body->cameraDistance;
    _cameraDistancesRecorded = vCam || closeVCam;
}

void GameController::StopHazards() {
    StopAllRoutines();
    if (countDownTimer)
        countDownTimer->gameObject().SetActive(false);
}

void GameController::SetCloseCamera(bool active) {
    if (closeVCam)
        closeVCam->gameObject().SetActive(active);
}

void GameController::Start() {
    RecordCameraDistances();
}

void GameController::Update() {
    if (_phase != MatchPhase::Running)
        return;
    _playTime += engine::Time::deltaTime();
    if (_playTime <= kInterInSessionSeconds || currentLevelType == LEVEL_TYPE::BONUS_FALL)
        return;
    RemoteConfigManager* remote = RemoteConfigManager::Existing();
    if (remote && !remote->ShowInterInSession)
        return;
    if (AdManager* ads = AdManager::Instance())
        ads->TryShowInterstitialAd("InterInSession", true);
    _playTime = 0;
}

// --- level set-up ------------------------------------------------------------

void GameController::Init(int level, LEVEL_TYPE levelType) {
    if (indicator)
        indicator->gameObject().SetActive(false);
    if (!IsKnownLevelType(levelType)) {
        engine::Log::Warning("GameController: no level of type " +
                             std::to_string(static_cast<int>(levelType)));
        return;
    }
    currentLevelType = levelType;
    _phase = MatchPhase::Built;
    const LevelConfig* config = PrepareLevel(level);
    if (!config)
        return;
    if (levelType == LEVEL_TYPE::BONUS_FALL) {
        _builder.BuildFallingTiles(*config);
        _rounds.SetStickers({});
        return;
    }
    _builder.BuildArena(*config, levelType != LEVEL_TYPE::DEFAULT);
    _rounds.SetStickers(config->Theme ? config->Theme->Stickers : std::vector<ThemeConfig::Sticker>{});
}

const LevelConfig* GameController::PrepareLevel(int level) {
    _builder.TearDownLevel();
    _rounds.platformsFalling = false;
    _builtLevel = level;

    ConfigManager* config = ConfigManager::Instance();
    const LevelConfig* levelConfig = config ? config->GetLevelConfig(level) : nullptr;
    if (!levelConfig)
        engine::Log::Error("GameController: no level configuration to build level " + std::to_string(level));

    SetCloseCamera(true);
    SetCameraDistanceFactor(1);
    StopHazards();
    _rounds.Reset();
    return levelConfig;
}

// --- match -------------------------------------------------------------------

void GameController::StartGame() {
    if (isGameStart())
        return;
    Player* player = Player::Instance.Get();
    if (player && player->nickName)
        player->nickName->gameObject().SetActive(true);
    if (player && currentLevelType == LEVEL_TYPE::BONUS)
        player->EnableGrabPack();
    // A level lost before its start stays lost: the match wakes ended.
    switch (_phase) {
        case MatchPhase::WonBeforeStart:
            _phase = MatchPhase::Won;
            break;
        case MatchPhase::LostBeforeStart:
            _phase = MatchPhase::Lost;
            break;
        default:
            _phase = MatchPhase::Running;
            break;
    }
    _playTime = 0;
    SetCloseCamera(false);
    for (const auto& bot : _bots) {
        if (bot)
            bot->gameObject().SetActive(true);
    }
    if (currentLevelType == LEVEL_TYPE::DEFAULT)
        StartRoutine(_rounds.Routine());
    if (currentLevelType == LEVEL_TYPE::BONUS_BOMB)
        StartRoutine(_bombs.Routine());
}

void GameController::RemoveBot(Bot* bot) {
    std::erase_if(_bots, [bot](const engine::Ref<Bot>& entry) { return !entry || entry == bot; });
    if (currentLevelType == LEVEL_TYPE::BONUS_FALL)
        LevelFlow::OnBotsRemaining.Dispatch(static_cast<int>(_bots.size()));
    CheckBot();
}

void GameController::IncreasePlayerSize() {
    if (Player* player = Player::Instance.Get())
        player->IncreaseSize();
}

bool GameController::CheckBot() {
    // A bot destroyed without leaving the list would keep the level from
    // ever being won.
    std::erase_if(_bots, [](const engine::Ref<Bot>& entry) { return !entry; });
    if (_bots.empty())
        OnKillAllBot.Dispatch();
    return !_bots.empty();
}

engine::Routine GameController::LevelPass(int killCount) {
    // Runs on the player: stopping the controller's routines below leaves it running.
    engine::Ref<GameController> self(this);
    if (isLevelPass())
        co_return;
    _phase = EndedPhase(true);
    // The last knock-out plays out slowly while the close camera takes over.
    CameraJuice::SlowMotion();
    const int victoryKills =
        currentLevelType == LEVEL_TYPE::BONUS_FALL ? kFallingTilesVictoryValue : killCount;
    // A won level was survived, so the first level's guide has done its work
    // (kept by the win's save). The level can no longer be lost: the win is kept whatever happens on its
    // screens.
    StickerRounds::GuideLearned();
    if (GameManager* manager = GameManager::Existing())
        manager->LevelWon(GameManager::PlainWinReward(victoryKills), true,
                          {.mode = SceneIndex::Gameplay, .levelType = currentLevelType, .kills = killCount});
    SetCloseCamera(true);
    StopHazards();
    AudioAssistant::Shot(TypeSound::Win);
    co_await engine::WaitForSeconds{1};
    if (!self)
        co_return;
    LevelFlow::ReportWon(Result(victoryKills));
}

LevelResult GameController::Result(int kills) const {
    LevelResult result;
    result.mode = SceneIndex::Gameplay;
    result.levelType = currentLevelType;
    result.level = std::max(1, CurrentLevel());
    result.kills = kills;
    return result;
}

MatchPhase GameController::EndedPhase(bool won) const {
    if (_phase == MatchPhase::Built)
        return won ? MatchPhase::WonBeforeStart : MatchPhase::LostBeforeStart;
    return won ? MatchPhase::Won : MatchPhase::Lost;
}

void GameController::LevelFail() {
    if (isLevelPass())
        return;
    _phase = EndedPhase(false);
    SetCloseCamera(true);
    StopHazards();
    const Player* player = Player::Instance.Get();
    LevelFlow::ReportLost(Result(player ? player->killCount : 0));
}

void GameController::Revive() {
    Player* old = Player::Instance.Get();
    const int killCount = old ? old->killCount : 0;
    if (old)
        TearDown(&old->gameObject());
    _builder.CreatePlayer(killCount);
    SetCloseCamera(false);

    if (isLevelPass())
        _phase = isGameStart() ? MatchPhase::Running : MatchPhase::Built;
    _playTime = 0;
    _rounds.platformsFalling = false;
    // A round cut short by the loss left its stickers up and its safe
    // platforms marked: the next round must start from a clean board.
    _rounds.ClearRound();
    if (indicator)
        indicator->gameObject().SetActive(false);
    for (Platform* platform : LivePlatforms()) {
        platform->Show();
        platform->SetHighlight(false);
    }
    if (CheckBot()) {
        for (const auto& bot : _bots)
            bot->SetRandomDestination();
        StartRoutine(_rounds.Routine());
    }
}

}  // namespace game

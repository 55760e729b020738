/*
 * Runs one arena match from build to end. Init or InitPractice resets the last level, builds a new
 * one through _builder and hands the stickers to _rounds; StartGame then wakes the bots and starts
 * the hazard routine that fits currentLevelType. LevelPass and LevelFail end the match, stop the
 * hazards and report to LevelFlow, and Revive puts a lost match back in play with a new player.
 * _phase ties these together: it records whether the match is built, running or ended, and whether
 * it ended before its start.
 */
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
constexpr int kPracticeBotsPerSmallMap = 8;

// The level type decides which builder runs and which hazard routine StartGame starts. None
// becomes BONUS, which is built as an arena and starts neither the sticker rounds nor the bombs.
LEVEL_TYPE PracticeLevelType(PracticeHazard hazard) {
    switch (hazard) {
        case PracticeHazard::StickerRounds:
            return LEVEL_TYPE::DEFAULT;
        case PracticeHazard::CrumblingTiles:
            return LEVEL_TYPE::BONUS_FALL;
        case PracticeHazard::BombRain:
            return LEVEL_TYPE::BONUS_BOMB;
        case PracticeHazard::None:
            break;
    }
    return LEVEL_TYPE::BONUS;
}

MapType LargeForm(MapType type) {
    switch (type) {
        case MapType::Square3X3:
            return MapType::Square4X4;
        case MapType::Hexagon3X3:
            return MapType::Hexagon4X4;
        default:
            return type;
    }
}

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

// Scales the recorded starting distances and not the current ones, so calls do not add up: with a
// start of 20, a factor of 1.5 gives 30 and a later 1 gives 20 again.
void GameController::SetCameraDistanceFactor(float factor) {
    RecordCameraDistances();
    if (auto* body = vCamFT())
        body->cameraDistance = vCamInitDistance * factor;
    if (auto* body = closeVCamFT())
        body->cameraDistance = closeVCamInitDistance * factor;
}

// Must run before the first scaling, or a scaled distance would become the base. Without either
// camera the flag stays false and the next call tries again.
void GameController::RecordCameraDistances() {
    if (_cameraDistancesRecorded)
        return;
    if (auto* body = vCamFT())
        vCamInitDistance = body->cameraDistance;
    if (auto* body = closeVCamFT())
        closeVCamInitDistance = body->cameraDistance;
    _cameraDistancesRecorded = vCam || closeVCam;
}

// The sticker and bomb routines run on this component, so stopping its routines ends both. The
// countdown is hidden here because a stopped round can no longer do it.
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
    // Time keeps counting through these returns, so an ad held back by the remote setting is tried
    // in the first running frame after it is allowed. The count restarts after a try whether or
    // not an ad was shown.
    if (_playTime <= kInterInSessionSeconds || currentLevelType == LEVEL_TYPE::BONUS_FALL || practicing())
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
    _practice.reset();
    _phase = MatchPhase::Built;
    const LevelConfig* config = PrepareLevel(level);
    if (!config)
        return;
    if (levelType == LEVEL_TYPE::BONUS_FALL) {
        _builder.BuildFallingTiles(*config, ArenaLevelBuilder::kBonusBotCount);
        _rounds.SetStickers({});
        return;
    }
    const bool bonus = levelType != LEVEL_TYPE::DEFAULT;
    _builder.BuildArena(*config, bonus, bonus ? ArenaLevelBuilder::kBonusBotCount : config->BotAmount);
    _rounds.SetStickers(config->Theme ? config->Theme->Stickers : std::vector<ThemeConfig::Sticker>{});
}

LEVEL_TYPE GameController::InitPractice(const PracticeOptions& options) {
    if (indicator)
        indicator->gameObject().SetActive(false);
    // Recorded only when no practice is on yet; a second practice in a row would otherwise store
    // the practice's own type over the one to remember.
    if (!_practice)
        _levelTypeBeforePractice = currentLevelType;
    _practice = options;
    currentLevelType = PracticeLevelType(options.hazard);
    _phase = MatchPhase::Built;
    ResetForBuild();
    const std::optional<LevelConfig> level = PracticeLevel(options);
    if (!level) {
        engine::Log::Error("GameController: no level of a theme to build a practice match in");
        return currentLevelType;
    }
    if (currentLevelType == LEVEL_TYPE::BONUS_FALL) {
        _builder.BuildFallingTiles(*level, options.bots);
        _rounds.SetStickers({});
    } else {
        _builder.BuildArena(*level, currentLevelType != LEVEL_TYPE::DEFAULT, options.bots);
        _rounds.SetStickers(level->Theme ? level->Theme->Stickers : std::vector<ThemeConfig::Sticker>{});
    }
    return currentLevelType;
}

// Takes the last level in the list that uses the chosen theme. The result is a copy, because the
// bot count and map type are changed below and the shared configuration must keep its own. Gives
// nothing without a ConfigManager, a theme or a matching level.
std::optional<LevelConfig> GameController::PracticeLevel(const PracticeOptions& options) {
    const ConfigManager* config = ConfigManager::Instance();
    const std::vector<std::string> themes = PracticeThemes();
    if (!config || themes.empty())
        return std::nullopt;
    // The index is clamped into the list: with 5 themes, 9 becomes 4 and -1 becomes 0. The empty
    // check above has to come first, since the upper bound would be -1.
    const std::string& theme =
        themes[static_cast<std::size_t>(std::clamp(options.theme, 0, static_cast<int>(themes.size()) - 1))];
    std::optional<LevelConfig> found;
    for (const LevelConfig& level : config->Levels) {
        if (level.Theme && level.Theme->name == theme)
            found = level;
    }
    if (found) {
        found->BotAmount = options.bots;
        if (options.bots > kPracticeBotsPerSmallMap)
            found->MapType = LargeForm(found->MapType);
    }
    return found;
}

const LevelConfig* GameController::PrepareLevel(int level) {
    ResetForBuild();
    _builtLevel = level;
    ConfigManager* config = ConfigManager::Instance();
    const LevelConfig* levelConfig = config ? config->GetLevelConfig(level) : nullptr;
    if (!levelConfig)
        engine::Log::Error("GameController: no level configuration to build level " + std::to_string(level));
    return levelConfig;
}

// The routines are stopped before the rounds are reset, so no round goes on over cleared state. A
// distance factor of 1 puts the recorded camera distances back.
void GameController::ResetForBuild() {
    _builder.TearDownLevel();
    _rounds.platformsFalling = false;
    SetCloseCamera(true);
    SetCameraDistanceFactor(1);
    StopHazards();
    _rounds.Reset();
}

// --- match -------------------------------------------------------------------

void GameController::StartGame() {
    if (isGameStart())
        return;
    Player* player = Player::Instance.Get();
    if (player && player->nickName)
        player->nickName->gameObject().SetActive(true);
    if (player && (_practice ? _practice->grabPack : currentLevelType == LEVEL_TYPE::BONUS))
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
    _startedAt = world().time().time;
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

// Drops the bot and any entries whose bot is already gone, so the count sent on leaves those out.
// CheckBot comes last and dispatches OnKillAllBot if the list is now empty.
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

// Returns whether bots remain. With an empty list each call dispatches OnKillAllBot again, not
// just the first.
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
    // Set before anything waits, so that a second LevelPass or a LevelFail during the wait returns
    // at once.
    _phase = EndedPhase(true);
    // The last knock-out plays out slowly while the close camera takes over.
    CameraJuice::SlowMotion();
    if (_practice) {
        SetCloseCamera(true);
        StopHazards();
        AudioAssistant::Shot(TypeSound::Win);
        co_await engine::WaitForSeconds{1};
        if (self)
            EndPractice(true, killCount);
        co_return;
    }
    // The reward and the reported result use this value, while the record passed to LevelWon keeps
    // the real count: falling tiles with 1 knock-out give 4 and 1.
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
    // The controller may be destroyed during the second's wait while the player's routine goes on,
    // so members are touched only if the reference still holds.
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

// Keeps apart the matches that end while still Built. A loss then gives LostBeforeStart, which
// StartGame turns into Lost; a loss while Running gives Lost directly.
MatchPhase GameController::EndedPhase(bool won) const {
    if (_phase == MatchPhase::Built)
        return won ? MatchPhase::WonBeforeStart : MatchPhase::LostBeforeStart;
    return won ? MatchPhase::Won : MatchPhase::Lost;
}

// Ends the match as lost unless it has already ended. Unlike LevelPass it does not wait and
// reports in the same call; a practice goes to EndPractice and is not reported as a lost level.
void GameController::LevelFail() {
    if (isLevelPass())
        return;
    _phase = EndedPhase(false);
    SetCloseCamera(true);
    StopHazards();
    const Player* player = Player::Instance.Get();
    if (_practice) {
        EndPractice(false, player ? player->killCount : 0);
        return;
    }
    LevelFlow::ReportLost(Result(player ? player->killCount : 0));
}

void GameController::EndPractice(bool won, int knockOuts) {
    const double seconds = isGameStart() ? world().time().time - _startedAt : 0;
    LevelFlow::ReportPracticeEnd(
        {.won = won, .knockOuts = knockOuts, .seconds = static_cast<float>(seconds)});
}

void GameController::Revive() {
    Player* old = Player::Instance.Get();
    // Read before the old player is torn down; the new one carries the count on.
    const int killCount = old ? old->killCount : 0;
    if (old)
        TearDown(&old->gameObject());
    _builder.CreatePlayer(killCount);
    SetCloseCamera(false);

    // A match lost while running goes on as Running; one lost before its start returns to Built
    // and still waits for StartGame.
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
    // CheckBot has just removed the empty references, so the loop can use each bot without a test.
    if (CheckBot()) {
        for (const auto& bot : _bots)
            bot->SetRandomDestination();
        StartRoutine(_rounds.Routine());
    }
}

}  // namespace game

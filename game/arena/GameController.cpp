#include "game/arena/GameController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ads/AdManager.h"
#include "game/arena/ArenaMaterials.h"
#include "game/arena/Background.h"
#include "game/arena/Bomb.h"
#include "game/arena/Bot.h"
#include "game/arena/CountDownTimer.h"
#include "game/arena/IKController.h"
#include "game/arena/Map.h"
#include "game/arena/MapBonusFall.h"
#include "game/arena/Name.h"
#include "game/arena/Platform.h"
#include "game/arena/Player.h"
#include "game/arena/SceneryTemplates.h"
#include "game/audio/AudioAssistant.h"
#include "game/core/ConfigManager.h"
#include "game/core/GameManager.h"
#include "game/flow/LevelFlow.h"
#include "game/services/RemoteConfigManager.h"

namespace game {

namespace {

constexpr float kInterInSessionSeconds = 25;
constexpr int kBonusBotCount = 15;
constexpr float kPlayerClearance = 2;  // no bot starts this close to the player
constexpr float kBotClearance = 0.5f;  // nor this close to another bot
constexpr float kSpawnLift = 0.15f;    // falling-tiles start points are lifted off the tile
constexpr engine::Vec3 kFirstBotCandidate{0, 0, 1};

constexpr float kBeforeAnnounce = 2;      // sticker round: seconds before the sticker is shown
constexpr float kBeforeCountDown = 1.5f;  // then before the count-down
constexpr int kCountDownFrom = 3;
constexpr float kDropTime = 2;           // seconds the doomed platforms stay away
constexpr int kHighlightBelowLevel = 4;  // safe platforms glow in levels 1 to 3
constexpr int kDoomedOrderAbove = 5;     // a bot's draw above this sends it to a doomed platform

constexpr float kBombInterval = 2;
constexpr float kBombDuration = 1;
constexpr float kBombDelay = 1;
constexpr float kBombRadius = 1.5f;
constexpr float kBombStrength = 35;
constexpr float kBombUpward = 1;
constexpr float kBombPull = 0.5f;  // the blast point lies this much towards the platform

constexpr int kFallingTilesVictoryValue = 4;

// Deactivates at once (colliders leave the physics world, routines stop),
// destroys at the end of the frame: a torn-down level never answers a query
// of the level being built in the same frame.
void TearDown(engine::GameObject* object) {
    if (!object)
        return;
    object->SetActive(false);
    object->world().Destroy(object);
}

int UserLevel(int fallback) {
    GameManager* manager = GameManager::Existing();
    return manager ? manager->data.user.level : fallback;
}

}  // namespace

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
    if (!isGameStart || isLevelPass)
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
    switch (levelType) {
        case LEVEL_TYPE::DEFAULT:
            Init(level, false, false);
            break;
        case LEVEL_TYPE::BONUS:
            Init(level, true, false);
            break;
        case LEVEL_TYPE::BONUS_BOMB:
            Init(level, true, true);
            break;
        case LEVEL_TYPE::BONUS_FALL:
            InitBonusFall(level);
            break;
        default:
            engine::Log::Warning("GameController: no level of type " +
                                 std::to_string(static_cast<int>(levelType)));
            break;
    }
}

const LevelConfig* GameController::PrepareLevel(int level) {
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().children())) {
        TearDown(&child->gameObject());
    }
    // Bombs still falling belong to the old level too, though they hang from nothing.
    for (Bomb* bomb : world().FindObjectsOfType<Bomb>())
        TearDown(&bomb->gameObject());
    _bots.clear();
    isPlatformFalling = false;
    _builtLevel = level;

    ConfigManager* config = ConfigManager::Instance();
    const LevelConfig* levelConfig = config ? config->GetLevelConfig(level) : nullptr;
    if (!levelConfig)
        engine::Log::Error("GameController: no level configuration to build level " + std::to_string(level));

    SetCloseCamera(true);
    SetCameraDistanceFactor(1);
    StopHazards();
    _stickerRoundCount = 0;
    return levelConfig;
}

Player* GameController::CreatePlayer(int killCount) {
    if (!playerTemplate) {
        engine::Log::Error("GameController: no player template");
        return nullptr;
    }
    engine::GameObject* object = world().Instantiate(playerTemplate, &transform());
    Player* player = object ? object->GetComponent<Player>() : nullptr;
    if (!player) {
        engine::Log::Error("GameController: the player template makes no Player");
        TearDown(object);
        return nullptr;
    }
    player->killCount = killCount;
    if (vCam)
        vCam->follow = &player->transform();
    if (closeVCam)
        closeVCam->follow = &player->transform();
    player->Init();
    return player;
}

template <typename MapType>
MapType* GameController::ReplaceMap(const engine::Template& factory) {
    if (_map)
        TearDown(&_map->gameObject());
    _map.Reset();
    if (!factory) {
        engine::Log::Error("GameController: no map template for this level");
        return nullptr;
    }
    engine::GameObject* object = world().Instantiate(factory);
    auto* map = object ? object->GetComponent<MapType>() : nullptr;
    if (!map) {
        engine::Log::Error("GameController: the map template makes no map of the right kind");
        TearDown(object);
        return nullptr;
    }
    _map = map;
    return map;
}

void GameController::ReplaceScenery(const TemplateId& background, bool showBoard) {
    if (_background)
        TearDown(&_background->gameObject());
    _background.Reset();
    _boardBgRend.Reset();
    _boardStickerRend.Reset();
    const engine::Template* factory = SceneryTemplates::Find(background);
    engine::GameObject* object = factory ? world().Instantiate(*factory) : nullptr;
    Background* scenery = object ? object->GetComponent<Background>() : nullptr;
    if (!scenery) {
        engine::Log::Error("GameController: no scenery \"" + background + "\"");
        TearDown(object);
        return;
    }
    _background = scenery;
    if (!showBoard) {
        if (scenery->boardContainer)
            scenery->boardContainer->SetActive(false);
        return;
    }
    _boardBgRend = scenery->boardBgRend;
    _boardStickerRend = scenery->boardStickerRend;
    ClearSticker(_boardBgRend.Get(), _boardStickerRend.Get(), blankMat);
}

void GameController::SetFog(const Color& color) {
    world().System<engine::RenderSystem>().environment().fogColor = color;
}

void GameController::Init(int level, bool isBonusLevel, bool bomb) {
    currentLevelType =
        bomb ? LEVEL_TYPE::BONUS_BOMB : (isBonusLevel ? LEVEL_TYPE::BONUS : LEVEL_TYPE::DEFAULT);
    isLevelPass = false;
    isGameStart = false;
    const LevelConfig* config = PrepareLevel(level);
    if (!config)
        return;

    Player* player = CreatePlayer(0);
    const auto mapIndex =
        isBonusLevel ? static_cast<std::size_t>(MapType::Bonus) : static_cast<std::size_t>(config->MapType);
    Map* map = ReplaceMap<Map>(mapIndex < mapTemplates.size() ? mapTemplates[mapIndex] : engine::Template{});
    if (map)
        map->SetRandomPlatformsColor();

    if (config->Theme) {
        ReplaceScenery(config->Theme->Background, !isBonusLevel);
        SetFog(config->Theme->FogColor);
    }
    if (_background && _background->ikController && player) {
        _background->ikController->lookObj = &player->transform();
        _background->ikController->ikActive = true;
    }

    const int botCount = isBonusLevel ? kBonusBotCount : config->BotAmount;
    const engine::Vec3 start =
        (player ? player->transform().position() : engine::Vector3::zero) + kFirstBotCandidate;
    for (int botIndex = 0; botIndex < botCount && map; ++botIndex)
        CreateBot(FindBotPlace(start));
    for (const auto& bot : _bots)
        bot->gameObject().SetActive(false);

    _stickers.clear();
    if (config->Theme)
        _stickers = config->Theme->Stickers;
}

void GameController::InitBonusFall(int level) {
    isLevelPass = false;
    isGameStart = false;
    currentLevelType = LEVEL_TYPE::BONUS_FALL;
    const LevelConfig* config = PrepareLevel(level);
    if (!config)
        return;

    Player* player = CreatePlayer(0);
    auto* map = ReplaceMap<MapBonusFall>(mapBonusFall);
    if (map && player && map->playerSpawnTrans) {
        player->transform().SetPosition(map->playerSpawnTrans->position() + engine::Vec3(0, kSpawnLift, 0));
    }
    if (config->Theme) {
        ReplaceScenery(config->Theme->Background, false);
        SetFog(config->Theme->FogColor);
    }
    if (map) {
        for (const auto& spawn : map->botSpawnTransList) {
            if (spawn)
                CreateBot(spawn->position() + engine::Vec3(0, kSpawnLift, 0));
        }
    }
    for (const auto& bot : _bots)
        bot->gameObject().SetActive(false);
    _stickers.clear();
}

bool GameController::PlaceIsFree(const engine::Vec3& candidate) const {
    auto& physics = world().System<engine::PhysicsWorld>();
    return !physics.CheckSphere(candidate, kPlayerClearance, playerLayer) &&
           !physics.CheckSphere(candidate, kBotClearance, botLayer);
}

engine::Vec3 GameController::FindBotPlace(const engine::Vec3& start) const {
    // The clearance of a point measured by distances, for the fallback: how
    // close it comes to breaking either rule (above 1: both kept).
    const Player* player = Player::Instance.Get();
    auto clearance = [&](const engine::Vec3& point) {
        float score = std::numeric_limits<float>::max();
        if (player)
            score = glm::distance(point, player->transform().position()) / kPlayerClearance;
        for (const auto& bot : _bots) {
            if (bot)
                score = std::min(score, glm::distance(point, bot->transform().position()) / kBotClearance);
        }
        return score;
    };
    engine::Vec3 candidate = start;
    engine::Vec3 best = start;
    float bestClearance = -1;
    for (int attempt = 0; attempt < kMaxPlacementTries; ++attempt) {
        if (PlaceIsFree(candidate))
            return candidate;
        if (const float score = clearance(candidate); score > bestClearance) {
            bestClearance = score;
            best = candidate;
        }
        candidate = GetRandomPos();
    }
    engine::Log::Warning("GameController: no free place for a bot after " +
                         std::to_string(kMaxPlacementTries) + " tries; it starts at the freest point found");
    return best;
}

Bot* GameController::CreateBot(const engine::Vec3& position) {
    if (!botTemplate) {
        engine::Log::Error("GameController: no bot template");
        return nullptr;
    }
    engine::GameObject* object =
        world().Instantiate(botTemplate, position, engine::Quaternion::identity, &transform());
    Bot* bot = object ? object->GetComponent<Bot>() : nullptr;
    if (!bot) {
        engine::Log::Error("GameController: the bot template makes no Bot");
        TearDown(object);
        return nullptr;
    }
    _bots.emplace_back(bot);
    return bot;
}

// --- position queries ----------------------------------------------------------

engine::Vec3 GameController::GetRandomPos() const {
    const std::vector<Platform*> platforms = LivePlatforms();
    const Player* player = Player::Instance.Get();
    const float height = player ? player->transform().position().y : 0;
    if (platforms.empty())
        return {0, height, 0};

    engine::Random& random = engine::Random::Shared();
    const Platform* platform = platforms[random.Range(0, static_cast<int>(platforms.size()))];
    const auto* collider = platform->GetComponent<engine::Collider>();
    const engine::Bounds bounds = collider ? collider->bounds() : engine::Bounds::Empty();
    if (bounds.IsEmpty()) {
        const engine::Vec3 at = platform->transform().position();
        return {at.x, height, at.z};
    }
    const float x = random.Range(bounds.center.x - bounds.extents.x, bounds.center.x + bounds.extents.x);
    const float z = random.Range(bounds.center.z - bounds.extents.z, bounds.center.z + bounds.extents.z);
    return {x, height, z};
}

engine::Vec3 GameController::GetRandomPlatformPos(bool willPlatformFall) const {
    const std::vector<Platform*> platforms = LivePlatforms();
    std::vector<const Platform*> group;
    for (const Platform* platform : platforms) {
        if (platform->willFall == willPlatformFall)
            group.push_back(platform);
    }
    // Between rounds every platform will fall, yet a bot that gets stuck
    // still asks for a staying one: any platform will do then.
    if (group.empty())
        group.assign(platforms.begin(), platforms.end());
    if (group.empty())
        return engine::Vector3::zero;
    return group[engine::Random::Shared().Range(0, static_cast<int>(group.size()))]->transform().position();
}

std::vector<Bot*> GameController::GetNearbyBots(const engine::Vec3& pos, float radius) const {
    std::vector<Bot*> found;
    for (engine::Collider* collider :
         world().System<engine::PhysicsWorld>().OverlapSphere(pos, radius, botLayer)) {
        Bot* bot = collider->gameObject().GetComponentInParent<Bot>();
        if (bot && std::find(found.begin(), found.end(), bot) == found.end())
            found.push_back(bot);
    }
    return found;
}

bool GameController::CheckPlayer(const engine::Vec3& pos, float radius) const {
    return world().System<engine::PhysicsWorld>().CheckSphere(pos, radius, playerLayer);
}

Map* GameController::map() const {
    return _map.Get();
}

std::vector<Platform*> GameController::LivePlatforms() const {
    return _map ? _map->LivePlatforms() : std::vector<Platform*>{};
}

Background* GameController::background() const {
    return _background.Get();
}

// --- match -------------------------------------------------------------------

void GameController::StartGame() {
    if (isGameStart)
        return;
    Player* player = Player::Instance.Get();
    if (player && player->nickName)
        player->nickName->gameObject().SetActive(true);
    if (player && currentLevelType == LEVEL_TYPE::BONUS)
        player->EnableGrabPack();
    isGameStart = true;
    _playTime = 0;
    SetCloseCamera(false);
    for (const auto& bot : _bots) {
        if (bot)
            bot->gameObject().SetActive(true);
    }
    if (currentLevelType == LEVEL_TYPE::DEFAULT)
        StartRoutine(StickerRoutine());
    if (currentLevelType == LEVEL_TYPE::BONUS_BOMB)
        StartRoutine(BombRoutine());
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
    if (isLevelPass)
        co_return;
    isLevelPass = true;
    const int victoryKills =
        currentLevelType == LEVEL_TYPE::BONUS_FALL ? kFallingTilesVictoryValue : killCount;
    // The level can no longer be lost: the win is kept whatever happens on its screens.
    if (GameManager* manager = GameManager::Existing())
        manager->LevelWon(GameManager::PlainWinReward(victoryKills), true);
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
    result.level = std::max(1, UserLevel(_builtLevel));
    result.kills = kills;
    return result;
}

void GameController::LevelFail() {
    if (isLevelPass)
        return;
    isLevelPass = true;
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
    CreatePlayer(killCount);
    SetCloseCamera(false);

    isLevelPass = false;
    _playTime = 0;
    isPlatformFalling = false;
    // A round cut short by the loss left its stickers up and its safe
    // platforms marked: the next round must start from a clean board.
    ClearRound();
    if (indicator)
        indicator->gameObject().SetActive(false);
    for (Platform* platform : LivePlatforms()) {
        platform->Show();
        platform->SetHighlight(false);
    }
    if (CheckBot()) {
        for (const auto& bot : _bots)
            bot->SetRandomDestination();
        StartRoutine(StickerRoutine());
    }
}

// --- sticker rounds ------------------------------------------------------------

engine::Routine GameController::StickerRoutine() {
    if (_stickers.empty() || !_map) {
        engine::Log::Error("GameController: a sticker round needs a map and at least one sticker");
        co_return;
    }
    for (;;) {
        const int level = UserLevel(_builtLevel);
        const bool highlightSafe = level < kHighlightBelowLevel;
        for (Platform* platform : LivePlatforms())
            platform->SetHighlight(false);
        co_await engine::WaitForSeconds{kBeforeAnnounce};

        AnnounceSticker(highlightSafe);
        if (level == 1)
            ShowIndicator();
        co_await engine::WaitForSeconds{kBeforeCountDown};

        OrderBots();
        for (int count = kCountDownFrom; count >= 1; --count) {
            if (countDownTimer) {
                countDownTimer->gameObject().SetActive(true);
                countDownTimer->SetTimer(count);
            }
            co_await engine::WaitForSeconds{1};
        }
        if (countDownTimer)
            countDownTimer->gameObject().SetActive(false);

        for (Platform* platform : LivePlatforms()) {
            if (platform->willFall)
                platform->Fall();
        }
        if (level == 1 && indicator)
            indicator->gameObject().SetActive(false);
        isPlatformFalling = true;
        CheckBot();
        co_await engine::WaitForSeconds{kDropTime};

        RestorePlatforms();
    }
}

int GameController::SafePlatformCount(int platformCount, int round) {
    const int side = static_cast<int>(std::floor(std::sqrt(static_cast<double>(platformCount))));
    const int pressure = round < 3 ? 1 : round;
    return engine::Random::Shared().Range(std::max(side - pressure, 1), side + 1);
}

int GameController::DecoyCount(int safeCount) {
    return safeCount < 2 ? 2 : static_cast<int>(std::floor(safeCount * 1.5));
}

void GameController::AnnounceSticker(bool highlightSafe) {
    ++_stickerRoundCount;
    std::vector<Platform*> work = LivePlatforms();
    std::vector<ThemeConfig::Sticker> stickerList = _stickers;
    engine::Random& random = engine::Random::Shared();

    const int announcedIndex = random.Range(0, static_cast<int>(stickerList.size()));
    const ThemeConfig::Sticker announced = stickerList[announcedIndex];
    ShowSticker(_boardBgRend.Get(), _boardStickerRend.Get(), announced.Material, announced.Sprite);

    auto takePlatform = [&]() {
        const int index = random.Range(0, static_cast<int>(work.size()));
        Platform* platform = work[index];
        work.erase(work.begin() + index);
        return platform;
    };

    const int safeCount = SafePlatformCount(static_cast<int>(work.size()), _stickerRoundCount);
    const int decoyCount = DecoyCount(safeCount);
    for (int safe = 0; safe < safeCount && !work.empty(); ++safe) {
        Platform* platform = takePlatform();
        ShowSticker(platform->stickerBgRend.Get(), platform->stickerRend.Get(), announced.Material,
                    announced.Sprite);
        platform->willFall = false;
        if (highlightSafe)
            platform->SetHighlight(true);
    }

    stickerList.erase(stickerList.begin() + announcedIndex);
    for (int decoy = 0; decoy < decoyCount && !stickerList.empty() && !work.empty(); ++decoy) {
        const ThemeConfig::Sticker& sticker =
            stickerList[random.Range(0, static_cast<int>(stickerList.size()))];
        Platform* platform = takePlatform();
        ShowSticker(platform->stickerBgRend.Get(), platform->stickerRend.Get(), sticker.Material,
                    sticker.Sprite);
        platform->willFall = true;
    }
}

Platform* GameController::NearestSafePlatform() const {
    const Player* player = Player::Instance.Get();
    if (!player)
        return nullptr;
    const engine::Vec3 from = player->transform().position();
    Platform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Platform* platform : LivePlatforms()) {
        if (platform->willFall)
            continue;
        const float distance = glm::distance(platform->transform().position(), from);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = platform;
        }
    }
    return nearest;
}

void GameController::ShowIndicator() {
    if (!indicator)
        return;
    const Platform* nearest = NearestSafePlatform();
    indicator->SetPosition(nearest ? nearest->transform().position() : engine::Vector3::zero);
    indicator->gameObject().SetActive(true);
}

void GameController::OrderBots() {
    engine::Random& random = engine::Random::Shared();
    for (const auto& bot : _bots) {
        if (!bot)
            continue;
        const int draw = random.Range(0, _stickerRoundCount + 2);
        bot->SetDestination(GetRandomPlatformPos(draw > kDoomedOrderAbove));
    }
}

void GameController::ClearRound() {
    ClearSticker(_boardBgRend.Get(), _boardStickerRend.Get(), blankMat);
    for (Platform* platform : LivePlatforms()) {
        ClearSticker(platform->stickerBgRend.Get(), platform->stickerRend.Get(), blankMat);
        platform->willFall = true;
    }
}

void GameController::RestorePlatforms() {
    ClearRound();
    for (Platform* platform : LivePlatforms()) {
        if (!platform->isShow)
            platform->Show();
    }
    for (const auto& bot : _bots) {
        if (bot)
            bot->SetRandomDestination();
    }
    isPlatformFalling = false;
}

// --- bombs ---------------------------------------------------------------------

engine::Routine GameController::BombRoutine() {
    std::vector<engine::Ref<Platform>> work;
    for (Platform* platform : LivePlatforms())
        work.emplace_back(platform);
    engine::Ref<GameController> self(this);
    for (;;) {
        co_await engine::WaitForSeconds{kBombInterval};
        if (work.empty())
            co_return;
        const int index = engine::Random::Shared().Range(0, static_cast<int>(work.size()));
        const engine::Ref<Platform> target = work[index];
        work.erase(work.begin() + index);
        if (!target || !bombTemplate)
            continue;
        engine::GameObject* object =
            world().Instantiate(bombTemplate, target->transform().position(), engine::Quaternion::identity);
        Bomb* bomb = object ? object->GetComponent<Bomb>() : nullptr;
        if (!bomb) {
            engine::Log::Error("GameController: the bomb template makes no Bomb");
            TearDown(object);
            continue;
        }
        bomb->BombFall(kBombDuration, kBombDelay, [self, target] {
            if (self && target)
                self->BombLanded(*target);
        });
    }
}

void GameController::BombLanded(Platform& platform) {
    platform.Fall();
    const engine::Vec3 center = platform.transform().position();
    // The blast point lies a fixed step from the character towards the
    // platform (past its centre for one standing closer; none at the centre).
    auto blastPoint = [&center](const engine::Vec3& at) {
        return at + engine::Vector3::Normalized(center - at) * kBombPull;
    };
    for (Bot* bot : GetNearbyBots(center, kBombRadius)) {
        const engine::Vec3 blast = blastPoint(bot->transform().position());
        StartRoutine(bot->Hit(kBombStrength, blast, kBombUpward, blast, true));
    }
    // A bomb that lands after the level was won must not knock the dancing winner down.
    Player* player = Player::Instance.Get();
    if (player && !isLevelPass && CheckPlayer(center, kBombRadius))
        player->Hit(kBombStrength, blastPoint(player->transform().position()), kBombUpward);
}

}  // namespace game

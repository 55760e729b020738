/*
 * Drives the player's data from load to save. Awake loads and pads it, Start runs the consent step
 * whose completion loads the arena scene, and the level, money and settings methods then work on
 * the data in place. Saves go through SaveNow, which writes a settled copy, not the live data. The
 * pending win ties these together: LevelWon sets it, AddMoney pays it down, SettledData adds what
 * is left to the copy, and NextLevel or Retry drops it. Outward calls use GameLinks entries, each
 * tested for being empty first.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/core/ConfigManager.h"
#include "game/core/Database.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameHost.h"
#include "game/core/GameLinks.h"
#include "game/core/LoadingManager.h"

namespace game {

namespace {

constexpr int kBonusTypeCount = 3;
constexpr float kOnlineGiftPeriod = 600;

// The second operand is 64-bit so that callers can negate or multiply an int without overflow
// before the result is clamped. INT_MAX plus 1 stays INT_MAX instead of wrapping to a negative
// balance or level.
int SaturatingAdd(int a, long long b) {
    long long sum = a + b;
    if (sum > INT_MAX)
        return INT_MAX;
    if (sum < INT_MIN)
        return INT_MIN;
    return static_cast<int>(sum);
}

void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) {
    if (const auto& log = GameLinks::Current().logEvent)
        log(name, parameters);
}

void ShowMainScreen(LEVEL_TYPE type) {
    if (const auto& show = GameLinks::Current().showMainScreen)
        show(type);
}

LEVEL_TYPE ArenaLevelType() {
    const auto& current = GameLinks::Current().currentLevelType;
    return current ? current() : LEVEL_TYPE::DEFAULT;
}

// Null when there is no ConfigManager, so callers need a fallback. The pointer refers into the
// manager and is not owned.
const GameConfig* LoadedGameConfig() {
    ConfigManager* config = Singleton<ConfigManager>::Instance();
    return config ? &config->gameCfg : nullptr;
}

// Where a won arena level leads: the next level, or (every interval-th
// ordinary level) a bonus level of the same number.
struct LevelAdvance {
    int level = 1;
    LEVEL_TYPE bonus = LEVEL_TYPE::DEFAULT;
};

// With an interval of 5, winning ordinary level 5 keeps the number 5 and gives type 1 (BONUS),
// level 10 gives 2, level 15 gives 3 and level 20 gives 1 again. Winning the bonus level finds a
// type other than DEFAULT and moves on to 6. The result depends on the arena's current type, so
// call this before changing that type.
LevelAdvance AdvanceAfterWin(int level) {
    const GameConfig* config = LoadedGameConfig();
    int interval = config ? config->UnlockSkinInterval : 0;
    if (interval <= 0) {
        // A loaded configuration never holds this; play on without bonus levels.
        interval = INT_MAX;
    }
    if (level % interval != 0 || ArenaLevelType() != LEVEL_TYPE::DEFAULT)
        return {SaturatingAdd(level, 1), LEVEL_TYPE::DEFAULT};
    return {level, static_cast<LEVEL_TYPE>((level / interval - 1) % kBonusTypeCount + 1)};
}

}  // namespace

void GameManager::Awake() {
    // No call to the base wake handler: Instance finds this manager on first read.
    gameSetting = ShippedContent::Get().gameSetting;
    // Has to come before the notification set-up, which reads the loaded settings and may save:
    // saving earlier would overwrite the stored data with defaults.
    LoadGameData();
    SetupPushNotification();
    if (const auto& initPanels = GameLinks::Current().initPanels)
        initPanels();
    levelPlaytime = 0;
    rewardTime = kOnlineGiftPeriod;
}

void GameManager::LoadGameData() {
    auto loaded = Database::LoadData();
    const bool firstRun = !loaded.has_value();
    data = firstRun ? GameData{} : std::move(*loaded);
    auto& skins = data.user.skinStatus1;
    // Extends a short list without touching the entries it has. An empty list becomes 1, 0, 0 and
    // so on, so a new player owns the first skin; the backpacks below are padded with 0 only.
    while (skins.size() < static_cast<std::size_t>(kSkinValueCount))
        skins.push_back(skins.empty() ? 1 : 0);
    auto& backpacks = data.user.backPackStatus1;
    while (backpacks.size() < static_cast<std::size_t>(kBackpackValueCount))
        backpacks.push_back(0);
    // Padded before the first save, so no stored text ever lacks the unlock lists.
    if (firstRun)
        SaveNow();
    // EnableAds answers false until this is set.
    _dataLoaded = true;
}

void GameManager::SetupPushNotification() {
    const GameConfig* config = LoadedGameConfig();
    const int minutes = config ? config->maxOfflineRemindMinute : GameConfig{}.maxOfflineRemindMinute;
    // Half an hour is added to the configured minutes: 60 minutes give 3600 + 1800 = 5400 seconds.
    // The comparison comes before the multiplication because minutes * 60 could overflow an int.
    secondToRemindComeback = SaturatingAdd(minutes > INT_MAX / 60 ? INT_MAX : minutes * 60, 1800);
    if (data.setting.requestedPn) {
        SetupOfflinePN();
    } else if (const auto& startRequest = GameLinks::Current().startNotificationRequest) {
        startRequest();
    }
}

void GameManager::SetupOfflinePN() {
    const GameLinks& links = GameLinks::Current();
    // The earlier reminder is cancelled first so that the new one replaces it instead of joining
    // it.
    if (links.cancelNotification)
        links.cancelNotification(PushNotificationType::RemindComeback);
    if (links.scheduleNotification) {
        links.scheduleNotification(PushNotificationType::RemindComeback, kComebackReminderText,
                                   secondToRemindComeback);
    }
    SaveNow();
}

void GameManager::OnEnable() {
    if (EventGlobalManager* hub = Singleton<EventGlobalManager>::Instance()) {
        hub->OnUpdateSetting.Add(this, &GameManager::UpdateGraphicSetting);
    }
}

void GameManager::Start() {
    if (const auto& initServices = GameLinks::Current().initServices)
        initServices();
    // Relies on OnEnable having subscribed UpdateGraphicSetting; this dispatch is what applies the
    // loaded settings at start-up.
    if (EventGlobalManager* hub = Singleton<EventGlobalManager>::Instance())
        hub->OnUpdateSetting.Dispatch();
    // The consent step may finish after this manager is gone. The callback therefore holds a
    // reference that it checks, not a bare this pointer.
    engine::Ref<GameManager> self(this);
    auto onDone = [self] {
        if (GameManager* manager = self.Get())
            manager->OnConsentDone();
    };
    if (const auto& initConsent = GameLinks::Current().initConsent) {
        initConsent(onDone);
    } else {
        onDone();
    }
}

void GameManager::OnConsentDone() {
    // The consent SDK promises one call; a second one must not load the scene again.
    if (_consentDone)
        return;
    _consentDone = true;
    // LoadingManager keeps the action given here, so a later load of Gameplay without an action
    // opens the main screen and starts the music again.
    if (LoadingManager* loading = Singleton<LoadingManager>::Instance()) {
        loading->LoadScene(
            SceneIndex::Gameplay,
            [] {
                ShowMainScreen(LEVEL_TYPE::DEFAULT);
                if (const auto& playMusic = GameLinks::Current().playMusic)
                    playMusic("Background", 0.3f, 0.0f);
            },
            false);
    }
    if (const auto& initAds = GameLinks::Current().initAds)
        initAds();
}

void GameManager::Update() {
    // Unscaled time keeps both counters running while game time is slowed or stopped, unlike the
    // seconds LevelWon measures in game time.
    const float dt = engine::Time::unscaledDeltaTime();
    levelPlaytime += dt;
    data.user.playTime += dt;
}

void GameManager::NextLevel() {
    // Listeners run before anything changes, so they still see the finished level's number, its
    // records and its pending win.
    onLevelEnded.Dispatch(true);
    lastBest = {};
    // What the claim still owes is no longer owed: the player moved on without it.
    _pendingWin.reset();
    // Must run before setType below, because it reads the type of the level just won.
    const LevelAdvance advance = AdvanceAfterWin(data.user.level);
    data.user.level = advance.level;
    // Only a bonus level is written to the arena here; for an ordinary level DEFAULT is just
    // passed to the main screen.
    if (advance.bonus != LEVEL_TYPE::DEFAULT) {
        if (const auto& setType = GameLinks::Current().setCurrentLevelType)
            setType(advance.bonus);
    }
    const LEVEL_TYPE next = advance.bonus;
    ShowMainScreen(next);
    if (data.user.level == 5) {
        if (const auto& showRate = GameLinks::Current().showRatePopup)
            showRate();
    }
    LogEvent("LevelPass", {{"level", std::to_string(data.user.level - 1)}});
    // Whole seconds only, 42.9 being sent as 42, and reported before the counter is cleared.
    LogEvent("LevelPlayTime", {{"time", std::to_string(static_cast<long long>(levelPlaytime))}});
    levelPlaytime = 0;
    // The live data now holds the advance and the pending win is gone. Were it still set,
    // SettledData would advance the saved level a second time.
    SaveNow();
}

void GameManager::LeaveLevel() {
    levelPlaytime = 0;
    lastBest = {};
    LoadingManager* loading = Singleton<LoadingManager>::Instance();
    // The arena's level type is used only while the Gameplay scene is current; the other scenes
    // open as DEFAULT. Nothing is saved here and a pending win is left as it is.
    const bool arena = loading && loading->currentScene == SceneIndex::Gameplay;
    ShowMainScreen(arena ? ArenaLevelType() : LEVEL_TYPE::DEFAULT);
}

void GameManager::Retry() {
    // The pending win is dropped after this dispatch and before the save, so the level is stored
    // without an advance and without any reward still owed.
    onLevelEnded.Dispatch(false);
    lastBest = {};
    _pendingWin.reset();
    levelPlaytime = 0;
    LoadingManager* loading = Singleton<LoadingManager>::Instance();
    const SceneIndex scene = loading ? loading->currentScene : SceneIndex::Splash;
    if (scene == SceneIndex::Gameplay) {
        ShowMainScreen(ArenaLevelType());
        LogEvent("Retry", {{"level", std::to_string(data.user.level)}});
    } else {
        // Outside the arena the scene name becomes part of the event name, such as
        // "RetryColorRace", and no level is sent.
        ShowMainScreen(LEVEL_TYPE::DEFAULT);
        LogEvent("Retry" + std::string(SceneIndexName(scene)));
    }
    SaveNow();
}

void GameManager::LevelWon(int plainReward, bool advancesLevel, LevelFigures figures) {
    // Overwrites any seconds the caller filled in. The time has to be set before Record compares
    // the figures, and Record has to run before SaveNow for the new bests to be stored.
    figures.seconds = static_cast<float>(gameObject().world().time().time - _levelStartedAt);
    lastBest = PersonalBests::Record(data.user, figures);
    _pendingWin = PendingWin{advancesLevel, std::max(0, plainReward)};
    SaveNow();
}

void GameManager::LevelStarted() {
    // The start time is taken before the dispatch, so time spent in listeners cannot shift it.
    // LevelWon subtracts it later.
    _levelStartedAt = gameObject().world().time().time;
    lastBest = {};
    onLevelStarted.Dispatch();
}

int GameManager::PlainWinReward(int kills) {
    // The product is 64-bit, so a huge kill count saturates instead of overflowing. 3 kills pay
    // 130; a negative count pays 100.
    return SaturatingAdd(100, 10LL * std::max(0, kills));
}

GameData GameManager::SettledData() const {
    // Works on a copy, leaving the live level and money for NextLevel and AddMoney to change. With
    // an ordinary level 7, 50 money, 130 owed and a bonus interval of 5, the copy holds level 8
    // and 180 money. Only the level number is taken from the advance; a bonus type is not saved.
    GameData saved = data;
    if (_pendingWin) {
        if (_pendingWin->advancesLevel)
            saved.user.level = AdvanceAfterWin(saved.user.level).level;
        saved.user.money = SaturatingAdd(saved.user.money, _pendingWin->rewardOwed);
    }
    return saved;
}

bool GameManager::SaveNow(int moneyStillLanding) {
    GameData saved = SettledData();
    // Zero or negative amounts add nothing. The extra money goes into the saved copy only, so the
    // live balance still waits for AddMoney.
    if (moneyStillLanding > 0)
        saved.user.money = SaturatingAdd(saved.user.money, moneyStillLanding);
    return Database::SaveData(saved);
}

void GameManager::AddMoney(int value) {
    data.user.money = SaturatingAdd(data.user.money, value);
    if (_pendingWin) {
        // What is paid moves from owed to balance, so a save counts it once: of 130 owed, paying
        // 50 leaves 80. Paying more than is owed stops at 0, and a negative value does not raise
        // the debt.
        _pendingWin->rewardOwed = std::max(0, _pendingWin->rewardOwed - std::max(0, value));
        // A fully paid win stays pending while its level advance is still to come, since saves
        // must go on including that advance.
        if (_pendingWin->rewardOwed == 0 && !_pendingWin->advancesLevel)
            _pendingWin.reset();
    }
    if (EventGlobalManager* hub = Singleton<EventGlobalManager>::Instance())
        hub->OnMoneyChange.Dispatch(true);
}

bool GameManager::FreeFirstTimeAvailable(const std::string& key) {
    // try_emplace leaves an existing entry alone, so asking never resets a spent use. It does
    // insert a missing key, which makes this query a change to the data.
    auto [entry, added] = data.user.freeFirstTimeRewardMap.try_emplace(key, false);
    return added || !entry->second;
}

void GameManager::SpendFreeFirstTime(const std::string& key) {
    data.user.freeFirstTimeRewardMap[key] = true;
}

int GameManager::AddKills(int kills) {
    data.user.killCount += kills;
    return data.user.killCount;
}

bool GameManager::SpendMoney(int value) {
    const bool paid = data.user.money >= value;
    if (paid)
        data.user.money = SaturatingAdd(data.user.money, -static_cast<long long>(value));
    // Sent for a refused payment too, with false. Spending leaves the pending win alone, so the
    // reward still owed stays the same.
    if (EventGlobalManager* hub = Singleton<EventGlobalManager>::Instance())
        hub->OnMoneyChange.Dispatch(paid);
    return paid;
}

void GameManager::UpdateGraphicSetting() {
    // Scaled from the display's size, not from the resolution in use, so repeated calls do not
    // shrink the picture further. A 1080x1920 display at 30 fps and quality 1 gives 0.5 * 0.75 =
    // 0.375, that is 405x720.
    const GameHost::ScreenSize display = GameHost::Display();
    engine::World& world = gameObject().world();
    const SettingData& setting = data.setting;
    const bool fullRate = setting.highPerformance == 1;
    world.application().targetFrameRate = fullRate ? 60 : 30;
    const GraphicsDetail detail = GraphicsDetailOf(setting.quality);
    const float scale = (fullRate ? 1.0f : 0.5f) * detail.resolution;
    GameHost::SetResolution(static_cast<int>(display.width * scale), static_cast<int>(display.height * scale),
                            true);
    if (auto* render = world.FindSystem<engine::RenderSystem>())
        render->SetDetail(detail.shadows, detail.particleStride);
    if (auto* input = world.FindSystem<engine::InputSystem>()) {
        // Starts from the current settings so that the other input values survive. The radius is
        // computed from the default one, since scaling the current radius would compound with each
        // call.
        engine::InputSettings controls = input->settings();
        controls.joystick.radius = engine::FloatingJoystickSettings{}.radius *
                                   std::clamp(setting.joystickSize, kJoystickSizeMin, kJoystickSizeMax);
        controls.joystick.floating = setting.joystickFloating;
        input->SetSettings(controls);
    }
}

GameManager::GraphicsDetail GameManager::GraphicsDetailOf(int quality) {
    // A negative quality draws as level 0 and one that is too high as the top level, which the
    // default case handles.
    switch (std::clamp(quality, 0, kQualityLevels - 1)) {
        case 0:
            return {0.5f, false, 3};
        case 1:
            return {0.75f, true, 2};
        default:
            return {1.0f, true, 1};
    }
}

bool GameManager::EnableAds() {
    const auto& remoteSwitch = GameLinks::Current().shouldShowAds;
    // Three outcomes: an explicit false blocks ads, while true and no value both go on to the data
    // check.
    const std::optional<bool> remote = remoteSwitch ? remoteSwitch() : std::nullopt;
    if (remote.has_value() && !*remote)
        return false;
    GameManager* manager = Singleton<GameManager>::Existing();
    return manager && manager->_dataLoaded;
}

bool GameManager::NetworkAvailable() {
    return GameHost::InternetReachable();
}

std::string GameManager::GameVersion() const {
    return gameSetting.gameVersion + "." + std::to_string(gameSetting.bundleVersion) + "." +
           std::to_string(gameSetting.buildVersion);
}

void GameManager::Logout() {
    // Stamped before the save so that the save contains it. Losing focus and pausing may both come
    // here; the later stamp replaces the earlier one.
    data.user.lastTimeLogOut = LocalDateTime::Now(GameHost::DeviceClock());
    SaveNow();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        Logout();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused)
        Logout();
}

void GameManager::OnApplicationQuit() {
    Logout();
    // This override hides the base handler, so it has to be called by name once the data is saved.
    Singleton<GameManager>::OnApplicationQuit();
}

void GameManager::OnDestroy() {
    // Unsubscribes so that the hub cannot call a destroyed manager.
    if (EventGlobalManager* hub = Singleton<EventGlobalManager>::Existing()) {
        hub->OnUpdateSetting.Remove(this, &GameManager::UpdateGraphicSetting);
    }
}

}  // namespace game

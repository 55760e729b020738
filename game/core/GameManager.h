#pragma once

#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "game/core/GameData.h"
#include "game/core/PersonalBests.h"
#include "game/core/GameTypes.h"
#include "game/core/Singleton.h"
#include "game/core/VLGameSetting.h"

namespace game {

// The application's root object: owns the player's data for the run, runs
// the start-up sequence that ends in the arena's main screen, advances levels
// (with the bonus schedule), changes money, keeps the play-time counters and
// saves when the application loses focus, pauses or quits. Lives in the
// first scene and survives every scene load.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr const char* kComebackReminderText = "More funny challenges ahead. Play now!";

    GameData data;
    VLGameSetting gameSetting;       // the shipped settings asset, copied in at wake-up
    bool claimGift = false;          // the online gift can be claimed now
    bool freeSpin = false;           // a free roulette spin is available
    bool claimDailyReward = false;   // the daily reward can be claimed
    float levelPlaytime = 0;         // real seconds since the last NextLevel or Retry
    float rewardTime = 0;            // seconds of one online-gift period (600)
    int secondToRemindComeback = 0;  // delay of the come-back reminder

    // After a won level: raises the level or schedules a bonus level, reopens
    // the main screen, offers the rate popup at level 5, reports "LevelPass"
    // and "LevelPlayTime", and saves.
    void NextLevel();
    // Dispatched as NextLevel (true) or Retry (false) begins: a level has
    // ended and the game moves on. Automation counts levels with it.
    engine::Signal<bool> onLevelEnded;
    // After a lost level: reopens the main screen for the same level (a lost
    // bonus level keeps its type), reports the retry and saves.
    void Retry();
    // The player left a level from the pause menu: neither a win nor a loss,
    // so nothing is paid, reported or counted, and onLevelEnded stays
    // silent. The main screen opens for the same level (of the same type).
    void LeaveLevel();
    // A level has been won and can no longer be lost: from now on every save
    // holds the level as NextLevel will leave it (when advancesLevel: the
    // arena) and at least plainReward more money, of which whatever AddMoney
    // pays meanwhile is counted as paid. Saves at once, so quitting or dying
    // on the level-end screens keeps the win. NextLevel, Retry or the next
    // LevelWon ends it. The level's figures (figures.seconds is measured here,
    // from LevelStarted) go to the personal bests first, so the same save
    // keeps a record beaten; what was beaten is in lastBest until the level is left.
    void LevelWon(int plainReward, bool advancesLevel, LevelFigures figures = {});
    // A level's play begins (the flow's StartGame): its time counts from here, in game seconds.
    void LevelStarted();
    // Dispatched by LevelStarted (a replay viewer marks the levels on its timeline).
    engine::Signal<> onLevelStarted;
    // The records the level just won beat (none once NextLevel, Retry or LeaveLevel runs).
    BestNews lastBest;
    // The money a won level pays without the multiplier: 100 + 10 x kills.
    static int PlainWinReward(int kills);
    // Writes the player's data to the store now: the one way the game saves.
    // A won level whose screens are still open is saved as settled (see
    // LevelWon). moneyStillLanding is money a claim has granted whose coins
    // are still flying in (MoneyClaimFx pays as they land): the save counts it
    // as paid, so a crash during the flight keeps it. False when the store
    // could not take it (logged).
    bool SaveNow(int moneyStillLanding = 0);
    // The data as a save holds it at this moment (see LevelWon).
    GameData SettledData() const;
    // Adds value to the balance (saturating at the int range) and dispatches
    // OnMoneyChange(true). Callers pass positive amounts. While a won level's
    // reward is owed (LevelWon), the amount counts towards it.
    void AddMoney(int value);
    // Pays value when the balance covers it; dispatches OnMoneyChange with
    // the result. Never makes the balance negative.
    bool SpendMoney(int value);
    // Whether the once-free use under key (UserData::freeFirstTimeRewardMap:
    // "GrabPack", "VictoryScreen") is still unspent; a key seen for the first
    // time is added as unspent.
    bool FreeFirstTimeAvailable(const std::string& key);
    // Marks the once-free use under key as spent (saved with the next save).
    void SpendFreeFirstTime(const std::string& key);
    // Adds a level's claimed kills to the lifetime count (the kill rank's
    // claim is the only place it grows); returns the new count.
    int AddKills(int kills);
    // Moves the come-back reminder to secondToRemindComeback from now, then saves.
    void SetupOfflinePN();
    // Applies the graphics and control settings: 60 fps at the display's size,
    // or 30 fps at half of it, times the quality level's resolution share; the
    // quality's shadows and particles; the joystick's size and whether it
    // floats. Listens to OnUpdateSetting.
    void UpdateGraphicSetting();
    // What a quality level (0 low ... 2 high) draws.
    struct GraphicsDetail {
        float resolution;    // share of the frame-rate setting's resolution
        bool shadows;        // characters' blob shadows
        int particleStride;  // one particle drawn in so many
    };
    static GraphicsDetail GraphicsDetailOf(int quality);

    // Ads may be shown: the remote switch is on (or no remote configuration
    // can be had), a game manager exists and its data is loaded.
    static bool EnableAds();
    // False only when the platform reports no internet at all.
    static bool NetworkAvailable();
    // "gameVersion.bundleVersion.buildVersion", e.g. "1.0.1.0".
    std::string GameVersion() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void LoadGameData();
    void SetupPushNotification();
    // Stamps the logout time and saves.
    void Logout();
    // What the consent step continues with, once.
    void OnConsentDone();

    // A won level whose reward and level advance are not yet in data.
    struct PendingWin {
        bool advancesLevel = true;
        int rewardOwed = 0;
    };

    bool _dataLoaded = false;
    bool _consentDone = false;
    std::optional<PendingWin> _pendingWin;
    double _levelStartedAt = 0;  // game seconds
};

}  // namespace game

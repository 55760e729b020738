/*
 * Drives the game manager from start-up to quit and checks what it leaves in the save, in the
 * recorded outgoing calls and in the engine's settings. Most tests about levels get a manager from
 * ManagerAt, with links.arenaType standing in for the arena on screen, then call LevelWon,
 * NextLevel or Retry. The results are read from three places: the manager's live data, the save as
 * StoredData parses it, and the lists in links. Live data and save are compared apart because a
 * win is saved before the live level moves. The recorder outlives the managers made in a loop, so
 * cases that count its entries reset them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Database.h"
#include "game/core/GameDataJson.h"
#include "tests/game/core/CoreTestSupport.h"

namespace game::testing {
namespace {

class GameManagerTest : public CoreTest {
protected:
    // The hooks go in before a test creates its manager, so calls made during creation are
    // recorded too.
    GameManagerTest() { links.Install(); }

    // A manager whose player stands at level, with the arena showing arenaType.
    GameManager* ManagerAt(int level, LEVEL_TYPE arenaType, int interval = 5) {
        // The level is set on the live data after creation, so the save does not hold it until the
        // manager next saves. The interval goes into the shared ConfigManager and stays in force
        // until it is set again.
        GameManager* manager = CreateGameManager();
        manager->data.user.level = level;
        links.arenaType = arenaType;
        Singleton<ConfigManager>::Instance()->gameCfg.UnlockSkinInterval = interval;
        return manager;
    }

    GameData StoredData() {
        // Parses the save text itself instead of asking the manager, so a value that was changed
        // but never saved shows up as a difference. A non-void function cannot use ASSERT, so a
        // bad status is reported and the test carries on with whatever read.data holds.
        auto read = GameDataJson::Read(StoredSave(), [this](std::int64_t) { return deviceClock.offset; });
        EXPECT_EQ(read.status, GameDataJson::Status::Data) << read.problem;
        return read.data;
    }

    // Both output and input: it keeps the calls the manager makes, while arenaType is the answer
    // the manager gets about the level on screen.
    LinkRecorder links;
};

// Nothing is called between creation and reading, so creation itself must have written the save.
// The lists are stored at their full lengths, 19 skins with only the first owned and 9 backpacks
// with none.
TEST_F(GameManagerTest, FirstRunWritesPaddedDefaultsBeforeAnythingElse) {
    CreateGameManager();
    const GameData stored = StoredData();
    std::vector<int> skins(19, 0);
    skins[0] = 1;
    EXPECT_EQ(stored.user.skinStatus1, skins);
    EXPECT_EQ(stored.user.backPackStatus1, std::vector<int>(9, 0));
    EXPECT_EQ(stored.user.level, 1);
    EXPECT_EQ(stored.user.currentBackpack, BACKPACK::NONE);
}

// Padding appends zeros and leaves existing entries at their index: {0, 1} becomes nine entries
// with the 1 still second.
TEST_F(GameManagerTest, OlderSaveIsPaddedKeepingItsEntries) {
    GameData old;
    old.user.skinStatus1 = {1, 1};
    old.user.backPackStatus1 = {0, 1};
    Database::SaveData(old);
    GameManager* manager = CreateGameManager();
    std::vector<int> skins(19, 0);
    skins[0] = skins[1] = 1;
    EXPECT_EQ(manager->data.user.skinStatus1, skins);
    EXPECT_EQ(manager->data.user.backPackStatus1, (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0}));

    // A list already longer than the padded length is not cut back: 25 entries stay 25.
    GameData longer;
    longer.user.skinStatus1 = std::vector<int>(25, 1);
    Database::SaveData(longer);
    EXPECT_EQ(CreateGameManager()->data.user.skinStatus1.size(), 25u);
}

TEST_F(GameManagerTest, StartUpLoadsTheArenaAndOpensTheMainScreenWithMusic) {
    GameManager* manager = CreateGameManager();
    EXPECT_EQ(manager->rewardTime, 600);
    // The two spans bracket the wait: nothing is open after 0.5 seconds, and the main screen is
    // there by 7.5 seconds in total.
    RunSeconds(0.5);
    EXPECT_TRUE(links.mainScreens.empty()) << "the arena waits for the first app-open ad";
    RunSeconds(7);
    EXPECT_EQ(links.mainScreens, (std::vector<LEVEL_TYPE>{LEVEL_TYPE::DEFAULT}));
    EXPECT_EQ(links.music, (std::vector<std::string>{"Background/0.3/0.0"}));
    EXPECT_EQ(Singleton<LoadingManager>::Instance()->currentScene, SceneIndex::Gameplay);
}

TEST_F(GameManagerTest, ConsentStepGatesTheStartAndItsSecondCallIsIgnored) {
    std::function<void()> continuation;
    int adsStarted = 0;
    // Keeps the continuation instead of running it, which holds the start at the consent step
    // until the test calls it.
    GameLinks::Current().initConsent = [&](std::function<void()> onDone) {
        continuation = std::move(onDone);
    };
    GameLinks::Current().initAds = [&] { ++adsStarted; };
    // With ads switched off there is no app-open ad to wait for, so two seconds after consent are
    // enough for the main screen.
    GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
    int loads = 0;
    Singleton<EventGlobalManager>::Instance()->OnStartLoadScene.Add(&links, 1, [&] { ++loads; });
    CreateGameManager();
    RunSeconds(2);
    // Has to be fatal: calling an empty std::function would throw below.
    ASSERT_TRUE(continuation);
    EXPECT_EQ(loads, 0);
    // Two calls stand for a consent step that reports back twice. Scene load and ads start must
    // each still happen once.
    continuation();
    continuation();
    RunSeconds(2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(adsStarted, 1);
    EXPECT_EQ(links.mainScreens, (std::vector<LEVEL_TYPE>{LEVEL_TYPE::DEFAULT}));
}

// A level divisible by the interval is played twice, first as an ordinary level and then as a
// bonus, and the number moves on only after the bonus. With interval 5, winning ordinary level 5
// keeps 5 and opens BONUS, and winning that gives 6. The types rotate by level / interval: 5 gives
// BONUS, 10 BONUS_FALL, 15 BONUS_BOMB and 20 BONUS again.
TEST_F(GameManagerTest, NextLevelFollowsTheBonusSchedule) {
    struct Case {
        int interval;
        int level;
        LEVEL_TYPE won;
        int nextLevel;
        LEVEL_TYPE next;
    };
    // Winning level 4 gives an ordinary 5, since the bonus follows that level and does not replace
    // it. With interval 1 every level tested has its bonus. The last row checks that the level
    // stays at INT_MAX instead of overflowing.
    const Case cases[] = {
        {5, 4, LEVEL_TYPE::DEFAULT, 5, LEVEL_TYPE::DEFAULT},
        {5, 5, LEVEL_TYPE::DEFAULT, 5, LEVEL_TYPE::BONUS},
        {5, 5, LEVEL_TYPE::BONUS, 6, LEVEL_TYPE::DEFAULT},
        {5, 10, LEVEL_TYPE::DEFAULT, 10, LEVEL_TYPE::BONUS_FALL},
        {5, 10, LEVEL_TYPE::BONUS_FALL, 11, LEVEL_TYPE::DEFAULT},
        {5, 15, LEVEL_TYPE::DEFAULT, 15, LEVEL_TYPE::BONUS_BOMB},
        {5, 20, LEVEL_TYPE::DEFAULT, 20, LEVEL_TYPE::BONUS},
        {1, 1, LEVEL_TYPE::DEFAULT, 1, LEVEL_TYPE::BONUS},
        {1, 1, LEVEL_TYPE::BONUS, 2, LEVEL_TYPE::DEFAULT},
        {1, 2, LEVEL_TYPE::DEFAULT, 2, LEVEL_TYPE::BONUS_FALL},
        {3, INT_MAX, LEVEL_TYPE::BONUS, INT_MAX, LEVEL_TYPE::DEFAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.interval) + " level " + std::to_string(c.level) +
                     " type " + std::to_string(static_cast<int>(c.won)));
        // Each case expects exactly one screen, so those of the case before must go.
        links.mainScreens.clear();
        GameManager* manager = ManagerAt(c.level, c.won, c.interval);
        // The win already writes the level that NextLevel will reach, so quitting on the victory
        // screen loses no progress. The live level waits for NextLevel.
        manager->LevelWon(130, true);
        // Reading a save brings a level past the counter limit back to it.
        const int storedNext = std::min(c.nextLevel, GameDataJson::kMaxCounter);
        EXPECT_EQ(StoredData().user.level, storedNext) << "the won level is saved as NextLevel leaves it";
        EXPECT_EQ(manager->data.user.level, c.level) << "the screens still show the level played";
        manager->NextLevel();
        EXPECT_EQ(manager->data.user.level, c.nextLevel);
        EXPECT_EQ(StoredData().user.level, storedNext);
        EXPECT_EQ(links.mainScreens, (std::vector<LEVEL_TYPE>{c.next}));
        // ManagerAt left arenaType at the type just won, so a match here means NextLevel wrote the
        // bonus type itself.
        if (c.next != LEVEL_TYPE::DEFAULT) {
            EXPECT_EQ(links.arenaType, c.next) << "stored in the arena at once";
        }
    }
}

// The reward of a won level is in every save from the win on, once: what the
// claim has paid so far counts towards it, a multiplied claim beyond it.
TEST_F(GameManagerTest, AWonLevelsRewardIsSavedOnceWhateverTheClaimHasPaid) {
    GameManager* manager = ManagerAt(3, LEVEL_TYPE::DEFAULT);
    manager->data.user.money = 1000;
    manager->LevelWon(GameManager::PlainWinReward(3), true);
    EXPECT_EQ(GameManager::PlainWinReward(3), 130);
    EXPECT_EQ(StoredData().user.money, 1130);
    // The steps add up, so their order matters. The save holds the live money plus whatever part
    // of the 130 is still owed: after 50 that is 1050 + 80 = 1130, after 80 more it is 1130 + 0.
    // From there nothing is owed, so a further 130 gives 1260 and 1 more gives 1261.
    const struct {
        int paid;
        int stored;
    } steps[] = {{50, 1130}, {80, 1130}, {130, 1260}, {1, 1261}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.paid);
        manager->AddMoney(step.paid);
        manager->SaveNow();
        EXPECT_EQ(StoredData().user.money, step.stored);
    }
    manager->NextLevel();
    EXPECT_EQ(StoredData().user.money, 1261);
    EXPECT_EQ(StoredData().user.level, 4);

    // A side mode's win pays without moving the arena's level.
    manager->LevelWon(100, false);
    // The false passed to LevelWon keeps the saved level at 4, while the 100 still owed lifts the
    // saved money from 1261 to 1361.
    EXPECT_EQ(StoredData().user.level, 4);
    EXPECT_EQ(StoredData().user.money, 1361);
    // None of the 100 was paid through AddMoney, so the live money is still 1261. Retry drops the
    // debt and saves, which takes the stored figure back down.
    manager->Retry();
    EXPECT_EQ(StoredData().user.money, 1261) << "a level retried owes nothing";
}

TEST_F(GameManagerTest, WinningEveryLevelPlaysTheBonusTypesInTurn) {
    GameManager* manager = ManagerAt(1, LEVEL_TYPE::DEFAULT);
    std::vector<std::pair<int, LEVEL_TYPE>> bonuses;
    // A level with a bonus takes two rounds: ordinary 5 stays at 5 and opens BONUS, then BONUS
    // moves to 6. The loop ends on reaching 21, after the bonus of level 20 has been noted.
    while (manager->data.user.level <= 20) {
        links.mainScreens.clear();
        manager->NextLevel();
        links.arenaType = links.mainScreens.back();  // the main screen builds the arena with that type
        if (links.arenaType != LEVEL_TYPE::DEFAULT)
            bonuses.emplace_back(manager->data.user.level, links.arenaType);
    }
    EXPECT_EQ(bonuses, (std::vector<std::pair<int, LEVEL_TYPE>>{{5, LEVEL_TYPE::BONUS},
                                                                {10, LEVEL_TYPE::BONUS_FALL},
                                                                {15, LEVEL_TYPE::BONUS_BOMB},
                                                                {20, LEVEL_TYPE::BONUS}}));
}

TEST_F(GameManagerTest, LevelPassReportsTheSavedLevelMinusOne) {
    struct Case {
        int level;
        LEVEL_TYPE won;
        const char* reported;
    };
    // The figure is taken after the level has moved, minus one. Winning 7 saves 8 and reports 7.
    // Winning ordinary level 10 stays at 10 for its bonus and reports 9, and only the bonus win,
    // which saves 11, reports 10.
    const Case cases[] = {
        {7, LEVEL_TYPE::DEFAULT, "7"},
        {10, LEVEL_TYPE::DEFAULT, "9"},
        {10, LEVEL_TYPE::BONUS_FALL, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ManagerAt(c.level, c.won)->NextLevel();
        EXPECT_EQ(links.LastParameter("LevelPass", "level"), c.reported);
    }
}

// What counts is the level after NextLevel, not the one won. With interval 5 the popup therefore
// opens twice in a run: when 4 leads to 5, and when ordinary 5 stays at 5 for its bonus. Winning
// that bonus leaves 6 and opens nothing.
TEST_F(GameManagerTest, RatePopupOpensWheneverTheLevelIsLeftAtFive) {
    struct Case {
        int interval;
        int level;
        LEVEL_TYPE won;
        bool opens;
    };
    const Case cases[] = {
        {5, 4, LEVEL_TYPE::DEFAULT, true},  {5, 5, LEVEL_TYPE::DEFAULT, true},
        {5, 5, LEVEL_TYPE::BONUS, false},   {5, 3, LEVEL_TYPE::DEFAULT, false},
        {5, 6, LEVEL_TYPE::DEFAULT, false}, {1, 5, LEVEL_TYPE::DEFAULT, true},
        {1, 4, LEVEL_TYPE::BONUS, true},    {1, 5, LEVEL_TYPE::BONUS, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.interval) + " level " + std::to_string(c.level));
        links.ratePopups = 0;
        ManagerAt(c.level, c.won, c.interval)->NextLevel();
        EXPECT_EQ(links.ratePopups, c.opens ? 1 : 0);
    }
}

TEST_F(GameManagerTest, PlayCountersRunOnRealTimeAndLevelTimeIsReportedInWholeSeconds) {
    GameManager* manager = ManagerAt(3, LEVEL_TYPE::DEFAULT);
    manager->data.user.playTime = 10;
    // Game time stands still from here, so counters that still advance must be running on unscaled
    // time.
    engine::Time::SetTimeScale(0);
    RunSeconds(2.75, 0.05);
    // The tolerance is just over the 0.05 passed to RunSeconds, so being off by one step still
    // passes.
    EXPECT_NEAR(manager->levelPlaytime, 2.75, 0.06);
    EXPECT_NEAR(manager->data.user.playTime, 12.75, 0.06);
    manager->NextLevel();
    // The fraction is cut, not rounded: 2.75 seconds would round to 3. The counter is read for the
    // event before it is reset, and Retry resets it as well.
    EXPECT_EQ(links.LastParameter("LevelPlayTime", "time"), "2");
    EXPECT_EQ(manager->levelPlaytime, 0);
    RunSeconds(1, 0.05);
    manager->Retry();
    EXPECT_EQ(manager->levelPlaytime, 0);
}

TEST_F(GameManagerTest, RetryReopensTheLevelOfTheSceneInPlay) {
    struct Case {
        SceneIndex scene;
        LEVEL_TYPE arena;
        LEVEL_TYPE shown;
        const char* event;
        bool hasLevel;
    };
    const Case cases[] = {
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS_FALL, LEVEL_TYPE::BONUS_FALL, "Retry", true},
        {SceneIndex::Gameplay, LEVEL_TYPE::DEFAULT, LEVEL_TYPE::DEFAULT, "Retry", true},
        {SceneIndex::ColorRace, LEVEL_TYPE::BONUS, LEVEL_TYPE::DEFAULT, "RetryColorRace", false},
        {SceneIndex::Challenge, LEVEL_TYPE::DEFAULT, LEVEL_TYPE::DEFAULT, "RetryChallenge", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        links.mainScreens.clear();
        links.events.clear();
        GameManager* manager = ManagerAt(8, c.arena);
        Singleton<LoadingManager>::Instance()->currentScene = c.scene;
        manager->Retry();
        // Retry keeps the level number whatever the scene.
        EXPECT_EQ(manager->data.user.level, 8);
        EXPECT_EQ(links.mainScreens, (std::vector<LEVEL_TYPE>{c.shown}));
        ASSERT_EQ(links.events.size(), 1u);
        EXPECT_EQ(links.events[0].name, c.event);
        EXPECT_EQ(links.LastParameter(c.event, "level"), c.hasLevel ? "8" : "<none>");
    }
}

TEST_F(GameManagerTest, SpendingPaysOnlyWhatTheBalanceCoversAndAlwaysSignals) {
    struct Case {
        int money;
        int price;
        bool paid;
        int left;
    };
    // A price equal to the balance is covered, one above it is refused and leaves the money alone.
    // A negative price adds money: 5 - INT_MIN lies beyond int, so the result is held at INT_MAX.
    const Case cases[] = {{100, 0, true, 100}, {100, 100, true, 0},         {100, 101, false, 100},
                          {0, 1, false, 0},    {INT_MAX, INT_MAX, true, 0}, {5, INT_MIN, true, INT_MAX}};
    GameManager* manager = CreateGameManager();
    std::vector<bool> heard;
    // The signal carries whether the balance was changed, so a refused purchase is heard as false
    // and not as silence. The listener is added once and heard is cleared for each case.
    Singleton<EventGlobalManager>::Instance()->OnMoneyChange.Add(
        &links, 1, [&](bool changed) { heard.push_back(changed); });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " - " + std::to_string(c.price));
        heard.clear();
        manager->data.user.money = c.money;
        EXPECT_EQ(manager->SpendMoney(c.price), c.paid);
        EXPECT_EQ(manager->data.user.money, c.left);
        EXPECT_EQ(heard, std::vector<bool>{c.paid});
    }
    heard.clear();
    manager->data.user.money = INT_MAX - 5;
    manager->AddMoney(100);
    EXPECT_EQ(manager->data.user.money, INT_MAX) << "additions saturate";
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(GameManagerTest, LeavingSavesEachTimeWithTheLaterLogoutTime) {
    GameManager* manager = CreateGameManager();
    manager->data.user.money = 70;
    // Pausing and losing focus each save on their own. The clock moves by 95 between them, so the
    // second stamp cannot be mistaken for the first.
    manager->OnApplicationPause(true);
    EXPECT_EQ(StoredData().user.money, 70);
    EXPECT_EQ(StoredData().user.lastTimeLogOut.unixSeconds, deviceClock.now);

    deviceClock.now += 95;
    manager->data.user.money = 75;
    manager->OnApplicationFocus(false);
    EXPECT_EQ(StoredData().user.money, 75);
    EXPECT_EQ(StoredData().user.lastTimeLogOut.unixSeconds, deviceClock.now);

    // The 80 exists only in the live data. The save must still show 75 after both return calls.
    manager->data.user.money = 80;
    manager->OnApplicationFocus(true);
    manager->OnApplicationPause(false);
    EXPECT_EQ(StoredData().user.money, 75) << "coming back saves nothing";
}

TEST_F(GameManagerTest, QuitSavesThenTheManagerCanNoLongerBeHad) {
    GameManager* manager = CreateGameManager();
    manager->data.user.killCount = 33;
    deviceClock.now += 60;
    // Neither the new kill count nor the later clock has been saved yet, so finding both
    // afterwards shows that shutdown does it. The manager pointer must not be used past this line.
    world->Shutdown();
    EXPECT_EQ(StoredData().user.killCount, 33);
    EXPECT_EQ(StoredData().user.lastTimeLogOut.unixSeconds, deviceClock.now);
    // Asking after quit gives null and a warning instead of creating a new manager during
    // shutdown.
    EXPECT_EQ(Singleton<GameManager>::Instance(), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning,
                              "Instance 'GameManager' already destroyed on application quit"));
}

TEST_F(GameManagerTest, GraphicsSettingPicksFrameRateAndResolution) {
    GameHost::SetDisplay({1080, 2400, true});
    GameManager* manager = CreateGameManager();
    RunFrames(1);
    EXPECT_EQ(world->application().targetFrameRate, 60);
    EXPECT_EQ(GameHost::Screen().width, 1080);
    EXPECT_EQ(GameHost::Screen().height, 2400);

    // Changing the field alone applies nothing; the manager acts on OnUpdateSetting.
    manager->data.setting.highPerformance = 0;
    // The second dispatch shows the size is not built up step by step: halving the current screen
    // again would give 270 by 600.
    for (int toggle = 0; toggle < 2; ++toggle) {
        Singleton<EventGlobalManager>::Instance()->OnUpdateSetting.Dispatch();
        EXPECT_EQ(world->application().targetFrameRate, 30);
        EXPECT_EQ(GameHost::Screen().width, 540) << "halved from the display, never again from itself";
        EXPECT_EQ(GameHost::Screen().height, 1200);
    }
}

TEST_F(GameManagerTest, QualityScalesTheRenderTargetShadowsAndParticles) {
    GameHost::SetDisplay({1080, 2400, true});
    auto& render = world->System<engine::RenderSystem>();
    GameManager* manager = CreateGameManager();
    RunFrames(1);
    struct Case {
        int highPerformance, quality;
        int width;
        bool shadows;
        int particleStride;
    };
    // Two factors multiply the display width: quality 2, 1 and 0 give 1, 0.75 and 0.5, and
    // highPerformance 0 halves the result. The lowest pair is 1080 * 0.5 * 0.5 = 270. Shadows and
    // particle stride follow quality alone, and a quality above the range, such as 7, acts like 2.
    const Case cases[] = {
        {1, 2, 1080, true, 1}, {1, 1, 810, true, 2},  {1, 0, 540, false, 3},
        {0, 2, 540, true, 1},  {0, 0, 270, false, 3}, {1, 7, 1080, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "highPerformance " << c.highPerformance << " quality " << c.quality);
        manager->data.setting.highPerformance = c.highPerformance;
        manager->data.setting.quality = c.quality;
        Singleton<EventGlobalManager>::Instance()->OnUpdateSetting.Dispatch();
        EXPECT_EQ(GameHost::Screen().width, c.width);
        EXPECT_EQ(render.shadowsDrawn(), c.shadows);
        EXPECT_EQ(render.particleStride(), c.particleStride);
    }
}

TEST_F(GameManagerTest, JoystickFollowsItsSizeAndMode) {
    auto& input = world->System<engine::InputSystem>();
    GameManager* manager = CreateGameManager();
    RunFrames(1);
    manager->data.setting.joystickSize = 1.5f;
    manager->data.setting.joystickFloating = false;
    Singleton<EventGlobalManager>::Instance()->OnUpdateSetting.Dispatch();
    // 225 is 1.5 times a radius of 150.
    EXPECT_FLOAT_EQ(input.settings().joystick.radius, 225);
    EXPECT_FALSE(input.settings().joystick.floating);

    // A fixed ring stays where it stands: a press anywhere steers from there.
    input.OnScreenSize({1080, 1920});
    const engine::Vec2 centre = input.FixedJoystickCentre();
    // The press lands 400 to the right, outside the 225 radius. The origin must stay at the ring's
    // centre instead of jumping to the finger, and the axis is capped at 1.
    input.OnPointerDown(1, centre + engine::Vec2{400, 0});
    EXPECT_EQ(input.joystick().origin(), centre);
    EXPECT_NEAR(input.joystick().axes().x, 1, 1e-5);
    input.OnPointerUp(1, centre);
}

TEST_F(GameManagerTest, AdsNeedTheRemoteSwitchAndLoadedData) {
    EXPECT_FALSE(GameManager::EnableAds()) << "no game manager yet";
    CreateGameManager();
    // Only an explicit false turns ads off. A hook that is not set, or one with no answer yet,
    // counts as enabled; the unset one must be tested before the call, since calling an empty
    // std::function throws.
    const std::pair<std::function<std::optional<bool>()>, bool> cases[] = {
        {nullptr, true},
        {[] { return std::optional<bool>(); }, true},
        {[] { return std::optional<bool>(true); }, true},
        {[] { return std::optional<bool>(false); }, false},
    };
    for (const auto& [remote, enabled] : cases) {
        GameLinks::Current().shouldShowAds = remote;
        EXPECT_EQ(GameManager::EnableAds(), enabled);
    }
}

TEST_F(GameManagerTest, VersionJoinsTheSettingsNumbers) {
    GameManager* manager = CreateGameManager();
    // Starts from the struct's own defaults, so the result does not depend on what creation put
    // there. Of the joined text, gameVersion gives the front and buildVersion the last number.
    manager->gameSetting = VLGameSetting{};
    EXPECT_EQ(manager->GameVersion(), "1.0.1.0");
    manager->gameSetting.gameVersion = "2.3";
    manager->gameSetting.buildVersion = 17;
    EXPECT_EQ(manager->GameVersion(), "2.3.1.17");
}

TEST_F(GameManagerTest, WakeUpRequestsNotificationsOnceThenMovesTheReminder) {
    std::vector<std::string> calls;
    GameLinks& hooks = GameLinks::Current();
    hooks.startNotificationRequest = [&] { calls.push_back("request"); };
    hooks.cancelNotification = [&](PushNotificationType type) {
        calls.push_back("cancel " + std::string(PushNotificationTypeName(type)));
    };
    hooks.scheduleNotification = [&](PushNotificationType type, const std::string& text, int seconds) {
        calls.push_back("schedule " + std::string(PushNotificationTypeName(type)) + " " + text + " " +
                        std::to_string(seconds));
    };
    // On a first run requestedPn is not set, so permission is requested and no reminder is
    // scheduled.
    GameManager* first = CreateGameManager();
    EXPECT_EQ(first->secondToRemindComeback, 45000);
    EXPECT_EQ(calls, std::vector<std::string>{"request"});

    calls.clear();
    // The flag reaches the second manager through the save. The first one is destroyed and a frame
    // run before the second is created.
    first->data.setting.requestedPn = true;
    first->data.user.money = 5;
    Database::SaveData(first->data);
    engine::Destroy(&first->gameObject());
    RunFrames(1);
    CreateGameManager();
    // The old reminder is cancelled before the new one is scheduled. In the other order the
    // cancel, which goes by type, would hit the new one. The delay is secondToRemindComeback,
    // 45000 seconds or 12.5 hours.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "cancel RemindComeback",
                         "schedule RemindComeback More funny challenges ahead. Play now! 45000"}));
    EXPECT_EQ(StoredData().user.money, 5);
}

TEST_F(GameManagerTest, AWinTimesItsLevelFromItsStartAndItsSaveKeepsTheRecord) {
    GameManager* manager = CreateGameManager();
    // It outlives the start-up's scene load, as the game's own does.
    world->DontDestroyOnLoad(&manager->gameObject());
    RunFrames(1);
    // Timing starts here, so the frame already run is not part of the 42 seconds.
    manager->LevelStarted();
    RunSeconds(42);
    // The figures carry no seconds: the manager fills in the time it measured. With no earlier
    // race in the save any measured time is a record, and the same call saves it.
    manager->LevelWon(GameManager::PlainWinReward(10), false, {.mode = SceneIndex::ColorRace});
    EXPECT_TRUE(manager->lastBest.time);
    EXPECT_NEAR(StoredData().user.bestColorRaceSeconds, 42, 0.05);
    manager->Retry();
    EXPECT_FALSE(manager->lastBest.any()) << "the news belongs to the level just won";
}

}  // namespace
}  // namespace game::testing

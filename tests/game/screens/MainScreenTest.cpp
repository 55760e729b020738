/*
 * Shows the main screen in a world of empty scenes and checks what it displays, when it lets a
 * game start and how it times its idle interstitial. ShowIn sets the loader's scene and then opens
 * the screen, whose contents follow from that scene, the level type and the user data. Side modes
 * are given as callbacks on LevelFlow::Mode, and without them the screen says they are coming
 * soon. Time passes only in stepped frames, so the tests count out the intro and the idle interval
 * in seconds.
 */
#include "game/screens/MainScreen.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/popups/PopupRate.h"
#include "game/popups/PopupSetting.h"
#include "game/ui/ProgressBar.h"
#include "tests/game/screens/LevelFlowTestSupport.h"

namespace game::testing {
namespace {

// Adds ways to open the screen in a chosen scene and to ask what is visible. The visibility
// helpers accept a missing object and report it as hidden, so they can be used without a null
// check.
class MainScreenTest : public LevelFlowTest {
protected:
    MainScreen* ShowIn(SceneIndex scene, LEVEL_TYPE levelType = LEVEL_TYPE::DEFAULT) {
        // Show receives only the level type, so the scene has to be in place before the call.
        loading->currentScene = scene;
        MainScreen* screen = MainScreen::Show(levelType);
        // Reports a failed Show but still returns the null, because a gtest ASSERT cannot be used
        // in a function that returns a value. Callers that need certainty assert again.
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // The canvas has its own switch: during a side mode's intro the screen already exists while
    // its canvas is off.
    static bool CanvasShown(const MainScreen& screen) { return screen.root->enabled(); }
    bool ButtonShown(const char* handler) {
        engine::ui::Button* button = ButtonAt(std::string("MainScreen/") + handler);
        // Looks at the whole chain of parents, so a button under a hidden parent counts as hidden.
        return button && button->gameObject().activeInHierarchy();
    }
    double LastInterstitialTry() { return AdManager::Instance()->lastTimeShowInter(); }
};

TEST_F(MainScreenTest, TitleTutorialAndProgressFollowTheSceneAndLevelType) {
    // Level 7 should surface only in the title of a normal arena level. Bonus levels and side
    // modes have fixed titles.
    gameManager->data.user.level = 7;
    struct Case {
        SceneIndex scene;
        LEVEL_TYPE type;
        const char* title;
        bool tut;
        bool progress;
    };
    // The scene outranks the level type: the last row asks for a bonus level in the Challenge
    // scene and still expects "Challenge", without tutorial or progress.
    const Case cases[] = {
        {SceneIndex::Gameplay, LEVEL_TYPE::DEFAULT, "LEVEL 7", true, true},
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS, "BONUS LEVEL", false, true},
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS_FALL, "BONUS LEVEL", false, true},
        {SceneIndex::Gameplay, LEVEL_TYPE::BONUS_BOMB, "BONUS LEVEL", false, true},
        {SceneIndex::ColorRace, LEVEL_TYPE::DEFAULT, "Color Race", false, false},
        {SceneIndex::Challenge, LEVEL_TYPE::BONUS, "Challenge", false, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.title);
        MainScreen* screen = ShowIn(entry.scene, entry.type);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(MainScreen::Instance(), screen);
        EXPECT_EQ(screen->levelLabel->text, entry.title);
        EXPECT_EQ(Shown(screen->tutDetail), entry.tut);
        EXPECT_EQ(screen->progressBar->gameObject().activeSelf(), entry.progress);
        EXPECT_EQ(Shown(screen->comingSoon), entry.scene != SceneIndex::Gameplay)
            << "side modes without a controller say they are coming";
    }
}

TEST_F(MainScreenTest, TheGiftMarkerShowsWhileASkinRemainsToBeWonByLevels) {
    const int interval = ConfigManager::Instance()->gameCfg.UnlockSkinInterval;
    const int skins = static_cast<int>(ConfigManager::Instance()->Skins.size());
    ASSERT_GT(interval, 0);
    // With 4 skins and an interval of 5 this is 15: level 15 gives ceil(15 / 5) = 3 and still
    // shows the gift, level 16 gives 4 and hides it. Testing both sides of the step catches
    // rounding down instead of up.
    const int lastWithGift = (skins - 1) * interval;  // ceil(level / interval) == skins - 1
    for (auto [level, shown] :
         {std::pair{1, true}, {lastWithGift, true}, {lastWithGift + 1, false}, {5000, false}}) {
        SCOPED_TRACE(level);
        gameManager->data.user.level = level;
        MainScreen* screen = ShowIn(SceneIndex::Gameplay);
        EXPECT_EQ(Shown(screen->gift), shown);
    }
}

TEST_F(MainScreenTest, TheNameFieldShowsAndStoresACleanedName) {
    gameManager->data.user.name = "Ann\n<b>";
    MainScreen* screen = ShowIn(SceneIndex::Gameplay);
    // The line break is dropped, while the markup characters stay as plain text.
    EXPECT_EQ(screen->nameInput->text(), "Ann<b>");
    EXPECT_FALSE(screen->nameInput->textComponent->richText) << "typed markup is shown, never applied";
    // The tab and the delete character vanish and the outer spaces are trimmed, which leaves
    // single spaces between the words. The space after \x7f also ends the hex escape, which would
    // otherwise take in any hex digits that follow.
    screen->nameInput->SetText("  Zed\t the\x7f Great  ");
    // The cleaned name goes to the user data and back into the field, so both are compared.
    screen->ChangeName();
    EXPECT_EQ(gameManager->data.user.name, "Zed the Great");
    EXPECT_EQ(screen->nameInput->text(), "Zed the Great");
}

TEST_F(MainScreenTest, ASideModePlaysItsIntroBeforeTheScreenTakesPresses) {
    std::vector<std::string> calls;
    // Setting the callbacks is what makes the mode playable. They log into one list, so the order
    // of the calls can be checked as well as their number.
    GameMode& race = LevelFlow::Mode(SceneIndex::ColorRace);
    race.init = [&](int, LEVEL_TYPE) { calls.push_back("init"); };
    race.focusPlayer = [&](float blend) {
        calls.push_back("focus " + std::to_string(static_cast<int>(blend)));
    };
    race.startGame = [&] { calls.push_back("start"); };

    MainScreen* screen = ShowIn(SceneIndex::ColorRace);
    // The mode is prepared inside Show itself, before any frame has been stepped.
    EXPECT_EQ(calls, std::vector<std::string>{"init"});
    EXPECT_FALSE(CanvasShown(*screen));
    EXPECT_FALSE(Shown(screen->comingSoon));
    // Tries both ways in, a tap and a direct call, since the intro has to hold back each of them.
    TapField();
    screen->StartGame();
    EXPECT_EQ(calls.size(), 1u) << "no start during the intro";
    // The intro has two parts: after about one second the view turns to the player with the canvas
    // still off, and after about two the canvas appears and presses count.
    RunSeconds(1.1);
    EXPECT_EQ(calls.back(), "focus 1");
    EXPECT_FALSE(CanvasShown(*screen));
    RunSeconds(1);
    EXPECT_TRUE(CanvasShown(*screen));
    TapField();
    EXPECT_EQ(calls.back(), "start");
    EXPECT_EQ(MainScreen::Instance(), nullptr) << "the main screen closes when the game starts";
    // The screen is no longer the current instance, but its object lives on while it fades, so the
    // old pointer can still be read.
    EXPECT_FALSE(screen->levelLabel->gameObject().activeSelf())
        << "its title leaves at once, not as a ghost over the play screen while the screen fades";
    // Lets the fade finish before the screen is opened again, which has to switch the hidden title
    // back on.
    RunSeconds(1);
    MainScreen* again = ShowIn(SceneIndex::ColorRace);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->levelLabel->gameObject().activeSelf()) << "and is back when the screen is";
}

TEST_F(MainScreenTest, TheChallengeTurnsToThePlayerMoreSlowly) {
    float blend = 0;
    GameMode& challenge = LevelFlow::Mode(SceneIndex::Challenge);
    challenge.init = [](int, LEVEL_TYPE) {};
    challenge.focusPlayer = [&](float value) { blend = value; };
    challenge.startGame = [] {};
    ShowIn(SceneIndex::Challenge);
    RunSeconds(1.1);
    // The race in the test above is given 1 for the same turn. The variable starts at 0, so a
    // callback that never ran would fail here.
    EXPECT_EQ(blend, 2);
}

TEST_F(MainScreenTest, AComingSoonModeDoesNotStart) {
    MainScreen* screen = ShowIn(SceneIndex::Challenge);
    // With no callbacks set there is no intro, so the canvas is on at once and the tap is not
    // merely ignored for coming too early.
    EXPECT_TRUE(CanvasShown(*screen));
    TapField();
    EXPECT_EQ(MainScreen::Instance(), screen) << "nothing to play yet: the screen stays";
}

TEST_F(MainScreenTest, OfflineTheGameDoesNotStartAndTheNoticeOpens) {
    bool started = false;
    GameMode& race = LevelFlow::Mode(SceneIndex::ColorRace);
    race.init = [](int, LEVEL_TYPE) {};
    race.startGame = [&] { started = true; };
    MainScreen* screen = ShowIn(SceneIndex::ColorRace);
    // The intro must be over first, or the tap would be ignored for that reason and would say
    // nothing about the connection. Reachability is cut only now, so it has to be looked up at the
    // press.
    RunSeconds(2.1);
    GameHost::SetReachability([] { return false; });
    TapField();
    EXPECT_FALSE(started);
    EXPECT_EQ(MainScreen::Instance(), screen);
    EXPECT_TRUE(NoInternetShown());
}

TEST_F(MainScreenTest, TheIdleInterstitialIsTriedAfterTheIntervalWithoutAPress) {
    ShowIn(SceneIndex::Challenge);
    const double shownAt = world->time().time;
    RunSeconds(15);
    TapField();  // the play field of a coming-soon mode: the press still counts
    const double pressedAt = world->time().time;
    // The press comes at about 15 s, so this reaches 34 s: past the 20 s counted from opening, but
    // short of the 35 s counted from the press.
    RunSeconds(19);
    EXPECT_LT(LastInterstitialTry(), shownAt) << "the press restarted the idle time";
    RunSeconds(1.5);
    EXPECT_NEAR(LastInterstitialTry(), pressedAt + 20, 0.1);
    const double firstTry = LastInterstitialTry();
    // The first try fell at about 35 s and the clock stands at about 35.5 s, so this ends near
    // 54.5 s, just before the next try is due at 55 s.
    RunSeconds(19);
    EXPECT_EQ(LastInterstitialTry(), firstTry) << "the next try waits a whole interval again";
}

// The idle interstitial came right after the app-open ad and over the rate
// popup: only time on the main screen with nothing over it counts, and no
// unasked-for ad starts over a popup that waits for an answer.
TEST_F(MainScreenTest, OnlyUncoveredTimeCountsTowardsTheIdleInterstitialAndNoAdCoversAQuestion) {
    ShowIn(SceneIndex::Challenge);
    AdManager& ads = *AdManager::Instance();
    const double before = LastInterstitialTry();
    RunSeconds(10);

    // The shown and gone calls form a pair around the ad. World time stops between them, so the 30
    // s stepped here add nothing to the 10 s already counted.
    ads.OnFullscreenAdShown(AdManager::FullscreenAd::AppOpen);
    const double adAt = world->time().time;
    RunSeconds(30);
    EXPECT_DOUBLE_EQ(world->time().time, adAt) << "the game stands still behind the ad";
    ads.OnFullscreenAdGone(AdManager::FullscreenAd::AppOpen);

    ASSERT_NE(PopupRate::Show(), nullptr);
    // World time does run under the popup, unlike behind the ad, so the idle count itself has to
    // stop.
    RunSeconds(30);
    EXPECT_EQ(LastInterstitialTry(), before) << "nothing is tried while the rate popup waits";
    EXPECT_FALSE(ads.TryShowInterstitialAd("InterInSession", true));
    EXPECT_EQ(LastInterstitialTry(), before) << "a refused try leaves the cooldown alone";
    PopupRate::Instance()->Refuse();

    // 10 s before the ad and 9.5 s now make 19.5 s, just short of the interval. One more second
    // brings the try.
    RunSeconds(9.5);
    EXPECT_EQ(LastInterstitialTry(), before);
    RunSeconds(1);
    EXPECT_GT(LastInterstitialTry(), before) << "20 s of uncovered time in all";
}

TEST_F(MainScreenTest, AMetaButtonOpensItsPopupRestartsTheIdleTimeAndStartsNothing) {
    int shops = 0;
    // Set before the screen is shown, because a button is visible only if its entry point exists.
    // The roulette has none here and stays hidden.
    MainScreen::entryPoints.openShop = [&] { ++shops; };
    MainScreen* screen = ShowIn(SceneIndex::Challenge);
    EXPECT_TRUE(ButtonShown("OpenShop"));
    EXPECT_FALSE(ButtonShown("OpenRoulette")) << "a popup that is not part of the game hides its button";
    EXPECT_TRUE(ButtonShown("OpenSetting"));
    RunSeconds(10);
    // Positions are brought up to date first, since the tap goes to the place computed from the
    // button's transform.
    ui->UpdateLayout();
    const engine::Vec2 settings =
        ui->WorldToCanvas(ButtonAt("MainScreen/OpenSetting")->transform().position());
    Tap(settings);
    EXPECT_NE(PopupSetting::Instance(), nullptr);
    // The idle time counts down: after 10 s about 10 would be left, so a value near 20 shows the
    // restart. The tolerance covers the two frames of the tap.
    EXPECT_NEAR(screen->idleTime(), 20, 0.1);
    EXPECT_EQ(MainScreen::Instance(), screen);
    ASSERT_TRUE(Press("MainScreen/OpenShop"));
    EXPECT_EQ(shops, 1);
}

TEST_F(MainScreenTest, TheOnlineGiftPaysOnlyWhenClaimableAndRestartsThePlayClock) {
    int offered = 0;
    std::function<void()> claim;
    MainScreen::entryPoints.showGiftReward = [&](int money, std::function<void()> onClaim) {
        EXPECT_EQ(money, 1000);
        ++offered;
        // The callback is kept instead of run, so the test decides when the player claims.
        claim = std::move(onClaim);
    };
    ShowIn(SceneIndex::Gameplay);
    ASSERT_TRUE(Press("MainScreen/OpenGift"));
    EXPECT_EQ(offered, 0) << "not claimable yet";
    gameManager->claimGift = true;
    ASSERT_TRUE(Press("MainScreen/OpenGift"));
    ASSERT_EQ(offered, 1);
    // Set after the offer has opened, so the zero below can only come from the claim and not from
    // opening the gift.
    gameManager->data.user.playTime = 640;
    claim();
    EXPECT_EQ(gameManager->data.user.playTime, 0);
}

TEST_F(MainScreenTest, TheMoneyCounterFollowsTheBalance) {
    gameManager->data.user.money = 1234;
    MainScreen* screen = ShowIn(SceneIndex::Gameplay);
    EXPECT_EQ(screen->moneyLabel->text, "1,234");
    // No frame is stepped between the payment and the check: the label has to follow the balance
    // at once.
    gameManager->AddMoney(100);
    EXPECT_EQ(screen->moneyLabel->text, "1,334");
}

}  // namespace
}  // namespace game::testing

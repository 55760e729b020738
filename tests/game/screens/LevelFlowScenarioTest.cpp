/*
 * Plays the whole game in simulated frames, from loading through the main screen, a level and its
 * end screens, and checks what shows, what the user data holds and what reached the store. Each
 * test that plays first waits in ArenaMainScreenReady, then gets the arena's controller from
 * StartLevel and drives bots, player, buttons or keys. Progress is awaited with RunUntil and a
 * time limit where the moment may vary, and with RunSeconds where a fixed stretch must pass.
 * ASSERT guards the steps that later lines depend on, above all pointers about to be used.
 */
#include "tests/game/screens/LevelFlowScenarioFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioAssistant.h"
#include "game/ui/PanelTemplates.h"

namespace game::testing {
namespace {

TEST_F(LevelFlowScenarioTest, StartUpLoadsTheArenaBehindTheLoadingScreen) {
    // The manager pointer is tested before use because the condition may run on frames where no
    // manager exists yet.
    ASSERT_TRUE(RunUntil(
        [] { return GUIManager::Existing() && GUIManager::Existing()->loadingUi->root->activeSelf(); }, 2));
    EXPECT_EQ(MainScreen::Instance(), nullptr) << "nothing shows before the arena has loaded";
    ASSERT_TRUE(ArenaMainScreenReady(15));
    EXPECT_FLOAT_EQ(GUIManager::Instance()->loadingUi->progressBar->value(), 1) << "the bar ends full";
    EXPECT_EQ(Title(), "LEVEL 1");
    ASSERT_NE(GameController::Existing(), nullptr);
    EXPECT_FALSE(GameController::Existing()->GetBots().empty())
        << "the level is built behind the main screen";
    EXPECT_FALSE(GameController::Existing()->isGameStart());
}

// The panel manager makes only the templates the interface configuration
// lists: one registered but left out of the list could never open.
TEST_F(LevelFlowScenarioTest, EveryRegisteredPanelIsListedSoThePanelManagerCanMakeIt) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    const std::vector<TemplateId>& listed = ConfigManager::Instance()->uiConfig.panelInstances;
    // The check goes one way: a registered name must be listed, while a listed name without a
    // template passes here.
    for (const TemplateId& name : PanelTemplates::Names())
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end())
            << name << " is registered but not in content/config/Ui.json's panelInstances";
}

// Both tracks are read from the same AudioSource, so the test shows the clip being exchanged on
// it. The assistant is fetched once on the main screen and used again during the level, so it has
// to outlive the start of play.
TEST_F(LevelFlowScenarioTest, TheMainScreenHasItsOwnMusicAndTheLevelItsOwn) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    RunSeconds(1);
    AudioAssistant* audio = AudioAssistant::instance.Get();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->music->clip(), nullptr);
    EXPECT_EQ(audio->music->clip()->name(), "Background");
    ASSERT_NE(StartLevel(), nullptr);
    RunSeconds(1.5);
    EXPECT_EQ(audio->currentTrack, "Arena");
    EXPECT_EQ(audio->music->clip()->name(), "Arena");
    EXPECT_TRUE(audio->music->isPlaying());
}

TEST_F(LevelFlowScenarioTest, ALevelPlayedToVictoryLeadsToTheNextLevel) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    GameController* arena = StartLevel();
    ASSERT_NE(arena, nullptr);
    RunSeconds(0.5);
    // Every bot goes over the edge.
    std::vector<engine::Ref<Bot>> bots = arena->GetBots();
    // The loop runs over a local copy of the list, so whatever RemoveBot does to the controller's
    // own list cannot upset the iteration.
    for (const auto& bot : bots)
        arena->RemoveBot(bot.Get());
    ASSERT_TRUE(RunUntil([&] { return arena->isLevelPass(); }, 5)) << "the player wins on its platform";

    // The end screens come in a fixed order: skin progress, victory, kill rank. PressWhenShown
    // waits for each button, so a changed order fails at the first press that never becomes
    // possible.
    ASSERT_TRUE(PressWhenShown("PopupUnlockProgress/Close")) << "the skin progress comes first";
    // A new player's first multiplied claim costs no ad.
    ASSERT_TRUE(PressWhenShown("VictoryScreen/ClaimAds"));
    ASSERT_TRUE(PressWhenShown("PopupRank/GetKill", 20)) << "the level's kills join the lifetime count";
    // No press of PopupRank/Ok is made here: after the kill claim the main screen has to come up
    // within the limit without it.
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::MainScreen); }, 5));
    EXPECT_EQ(Manager().data.user.level, 2);
    EXPECT_EQ(Title(), "LEVEL 2");
    // Only a lower bound, since the amount depends on the kills and on the claim's multiplier. The
    // next test compares exact balances.
    EXPECT_GE(Manager().data.user.money, 100) << "the victory paid";
    EXPECT_FALSE(arena->isGameStart()) << "the arena is rebuilt for the next level";
}

TEST_F(LevelFlowScenarioTest, AWonLevelIsInTheStoreOnEveryScreenAfterIt) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    GameController* arena = StartLevel();
    ASSERT_NE(arena, nullptr);
    const int moneyBefore = Manager().data.user.money;
    ASSERT_NE(Player::Instance.Get(), nullptr);
    // A set kill count fixes the input of PlainWinReward, so the reward expected below and the one
    // the game pays rest on the same number.
    Player::Instance->killCount = 3;
    WinLevel(*arena);
    const int plain = GameManager::PlainWinReward(Player::Instance->killCount);
    // A run killed on any of the level-end screens comes back at level 2 with the
    // plain reward, however far the claim got, and never with it twice.
    auto expectKept = [&](const char* where, int atLeast, int atMost) {
        // The same checks run from five places, so the trace tells which screen a failure belongs
        // to.
        SCOPED_TRACE(where);
        // The user is read back from the store on each call. Comparing the data in memory would
        // pass even if nothing had been saved.
        const UserData stored = StoredUser();
        EXPECT_EQ(stored.level, 2);
        EXPECT_GE(stored.money, atLeast);
        EXPECT_LE(stored.money, atMost);
    };
    // Equal bounds make this an exact check. With 0 money before and a plain reward of 100, the
    // store must hold 100 here and on the next screen, and between 100 and 500 during the coin
    // flight.
    expectKept("the win itself", moneyBefore + plain, moneyBefore + plain);
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::PopupUnlockProgress); }, 5));
    expectKept("the unlock progress", moneyBefore + plain, moneyBefore + plain);
    ASSERT_TRUE(PressWhenShown("PopupUnlockProgress/Close"));
    ASSERT_TRUE(PressWhenShown("VictoryScreen/ClaimAds"));
    // Halfway through the coin flight: some coins have paid, the rest is still owed.
    RunSeconds(0.6);
    expectKept("the coin flight", moneyBefore + plain, moneyBefore + plain * 5);
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::PopupRank); }, 10));
    // The rank popup comes after the coin flight, so the balance in memory is final here and
    // serves as the exact value for the remaining store checks.
    const int claimed = Manager().data.user.money;
    EXPECT_GT(claimed, moneyBefore + plain) << "the free first claim is multiplied";
    expectKept("the kill rank", claimed, claimed);
    ASSERT_TRUE(PressWhenShown("PopupRank/GetKill", 20));
    // Waits for the stored kill count to match the one in memory, because the save need not happen
    // in the same frame as the press.
    ASSERT_TRUE(RunUntil([&] { return StoredUser().killCount == Manager().data.user.killCount; }, 5))
        << "the kill claim is kept";
    ASSERT_TRUE(PressWhenShown("PopupRank/Ok", 20));
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::MainScreen); }, 5));
    EXPECT_EQ(Manager().data.user.level, 2);
    // Claiming kills and moving on must leave the money alone, so the amount is still the one read
    // at the rank popup.
    expectKept("the next level", claimed, claimed);
}

TEST_F(LevelFlowScenarioTest, ALostLevelIsRetriedFromTheMainScreen) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    GameController* arena = StartLevel();
    ASSERT_NE(arena, nullptr);
    RunSeconds(0.5);
    // The player steps off the platforms and drops to the ground below.
    Player* player = Player::Instance.Get();
    ASSERT_NE(player, nullptr);
    // Only the position is set. The defeat itself has to come from the game's own frames, which is
    // why the next line waits for the screen.
    player->transform().SetPosition({0, -6, 0});
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::DefeatScreen); }, 10));
    ASSERT_TRUE(PressWhenShown("DefeatScreen/retryButton", 10));
    // A lost level also passes through the kill rank before the main screen, but the level number
    // stays at 1.
    ASSERT_TRUE(PressWhenShown("PopupRank/GetKill", 20));
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::MainScreen); }, 5));
    EXPECT_EQ(Manager().data.user.level, 1);
    EXPECT_EQ(Title(), "LEVEL 1");
    RunSeconds(0.5);  // the defeat screen fades away
    TapField();
    EXPECT_TRUE(GameController::Existing()->isGameStart()) << "the same level plays again";
}

// The level keys are a developer's: a player typing a name with an "n" in it
// must not skip a level, and even a developer's typing stays in the field.
TEST_F(LevelFlowScenarioTest, TheLevelKeysWorkOnlyForDevelopersAndNeverIntoATextField) {
    struct Case {
        const char* name;
        bool debugKeys;
        bool typing;
        int levelAfter;
    };
    // The case that skips a level stands last. It starts play at once, while every case needs the
    // main screen's name field when it begins.
    const Case cases[] = {
        {"a player's key", false, false, 1},
        {"a player typing a name", false, true, 1},
        {"a developer typing a name", true, true, 1},
        {"a developer's key", true, false, 2},
    };
    ASSERT_TRUE(ArenaMainScreenReady(15));
    for (const Case& key : cases) {
        SCOPED_TRACE(key.name);
        // Put back for each case, so that levelAfter tells what this key press did: 1 means it was
        // ignored, 2 that it skipped a level.
        Manager().data.user.level = 1;
        DebugKeys::SetEnabled(key.debugKeys);
        engine::ui::InputField* field =
            MainScreen::Instance() ? MainScreen::Instance()->nameInput.Get() : nullptr;
        ASSERT_NE(field, nullptr);
        if (key.typing)
            ui->Focus(field);
        // The key stays down for one frame before it is released, so the game's frame sees the
        // press. The focus is dropped only afterwards, or the key would no longer count as typing.
        input->OnKeyDown("n");
        Step();
        input->OnKeyUp("n");
        ui->Focus(nullptr);
        Step();
        EXPECT_EQ(Manager().data.user.level, key.levelAfter);
        // Ties the two effects together: a play screen must exist exactly when the level changed,
        // so an ignored key may not start the current level either.
        EXPECT_EQ(PlayScreen::Instance() != nullptr, key.levelAfter != 1) << "the next level starts at once";
    }
    // The switch is static and would outlast this test, so it is turned off again for those that
    // follow.
    DebugKeys::SetEnabled(false);
}

// The pause button and the back key stop the level where it is; resume goes on
// from there, and home leaves the level as neither a win nor a loss.
TEST_F(LevelFlowScenarioTest, ThePauseMenuStopsTheLevelAndHomeLeavesItWithoutAVerdict) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    GameController* arena = StartLevel();
    ASSERT_NE(arena, nullptr);
    RunSeconds(1);
    auto pressKey = [&](const char* key) {
        input->OnKeyDown(key);
        Step();
        input->OnKeyUp(key);
        Step();
    };
    // Both halves are needed: the popup could show over a running world, or the world could stand
    // still without a menu.
    auto paused = [&] { return Showing(UiPanelType::PopupPause) && world->isPaused(); };

    ASSERT_TRUE(ui->buttons().Find("PlayScreen/Pause")->Press());
    Step();
    ASSERT_TRUE(paused());
    // World time is the measure of standing still: 120 stepped frames must not move it, and after
    // the resume it must grow again.
    const double stoppedAt = world->time().time;
    for (int frame = 0; frame < 120; ++frame)
        Step();
    EXPECT_DOUBLE_EQ(world->time().time, stoppedAt) << "the level stands still under the menu";
    // The back key's meaning depends on what is on top. It resumes from the pause menu here,
    // pauses a running level further down, and closes the settings when they lie over the menu.
    pressKey("escape");
    EXPECT_FALSE(Showing(UiPanelType::PopupPause)) << "the back key resumes";
    EXPECT_FALSE(world->isPaused());
    RunSeconds(0.5);
    EXPECT_GT(world->time().time, stoppedAt);

    pressKey("escape");
    ASSERT_TRUE(paused()) << "the back key pauses a level";
    ASSERT_TRUE(ui->buttons().Find("PopupPause/OpenSetting")->Press());
    Step();
    EXPECT_TRUE(Showing(UiPanelType::PopupSetting));
    pressKey("escape");
    EXPECT_TRUE(paused()) << "closing the settings goes back to the menu";

    const int money = Manager().data.user.money;
    int levelsEnded = 0;
    // The handler counts into a local variable by reference, so it is removed under the same key,
    // this and 0, before the test returns.
    Manager().onLevelEnded.Add(this, 0, [&](bool) { ++levelsEnded; });
    ASSERT_TRUE(ui->buttons().Find("PopupPause/Home")->Press());
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::MainScreen); }, 5));
    EXPECT_FALSE(world->isPaused());
    // Read through the pointer obtained before leaving: the same controller serves the rebuilt
    // level.
    EXPECT_FALSE(arena->isGameStart()) << "the level is built again, waiting for a tap";
    EXPECT_EQ(Manager().data.user.level, 1);
    EXPECT_EQ(Manager().data.user.money, money) << "leaving pays nothing";
    EXPECT_EQ(levelsEnded, 0) << "leaving is neither a win nor a loss";
    Manager().onLevelEnded.Remove(this, 0);
}

// The first level shows the way to the nearest safe platform, until the
// player has survived a sticker round once.
TEST_F(LevelFlowScenarioTest, TheFirstLevelGuidesThePlayerToSafetyUntilARoundIsSurvived) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    // The guide depends on this flag, so a new user has to start with it set for the rest to mean
    // anything.
    ASSERT_TRUE(Manager().data.user.showArenaGuide);
    GameController* arena = StartLevel();
    ASSERT_NE(arena, nullptr);
    // The marker is held to the end and read again after the level restarts, so its object has to
    // survive the rebuild.
    engine::Transform* marker = arena->indicator.Get();
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(RunUntil([&] { return marker->gameObject().activeInHierarchy(); }, 10));
    RunSeconds(0.2);
    Player* player = Player::Instance.Get();
    ASSERT_NE(player, nullptr);
    engine::Transform* way = marker->Find("WayArrow");
    ASSERT_NE(way, nullptr);
    const engine::Vec3 toMarker = marker->position() - player->transform().position();
    // Height is dropped, as the arrow is compared on the ground plane only: an offset of (3, -1,
    // 4) becomes (0.6, 0, 0.8) at a distance of 5. A zero offset has no direction, and the
    // distance check below keeps that result from being used.
    const engine::Vec3 flat = glm::normalize(engine::Vec3{toMarker.x, 0, toMarker.z});
    if (glm::length(engine::Vec3{toMarker.x, 0, toMarker.z}) > GuideArrow::kReachedDistance) {
        // A dot product above 0.99 allows the arrow about 8 degrees of error.
        EXPECT_GT(glm::dot(way->forward(), flat), 0.99f) << "the arrow at the feet points the way";
        EXPECT_NEAR(way->position().x, player->transform().position().x, 1e-3f);
    }

    // The player takes the way and outlives the drop.
    player->transform().SetPosition(marker->position() + engine::Vec3{0, 0.6f, 0});
    // The marker's disappearance alone does not prove survival, so three more seconds pass before
    // the defeat screen is ruled out.
    ASSERT_TRUE(RunUntil([&] { return !marker->gameObject().activeInHierarchy(); }, 6));
    RunSeconds(3);
    EXPECT_FALSE(Showing(UiPanelType::DefeatScreen)) << "the player stood on the safe platform";
    EXPECT_FALSE(Manager().data.user.showArenaGuide) << "learned once";
    // Searches the saved text itself, so the match depends on the exact spelling, with no space
    // after the colon.
    EXPECT_NE(GameHost::Prefs().GetString("GameData", "").find(R"("showArenaGuide":false)"),
              std::string::npos)
        << "and saved";

    // The same level again (as after a retry): no guide any more.
    LevelFlow::StartLevelDirectly(1);
    RunSeconds(8);
    EXPECT_FALSE(marker->gameObject().activeInHierarchy()) << "no guide in the rounds after";
}

}  // namespace
}  // namespace game::testing

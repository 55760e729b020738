/*
 * Plays practice matches through the real menus and arena, and checks that they stay apart from
 * the player's own progress. The first test takes a snapshot of the player's data and of the
 * stored save, plays a match, repeats it, goes home and compares both snapshots. The second starts
 * matches directly from option sets and checks how each becomes a level type, a bot count, a theme
 * and a grab pack. Both need the arena's main screen to be ready first, and the text helpers give
 * an empty string when their panel is absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Label.h"
#include "game/arena/GrabPack.h"
#include "game/flow/PracticeMatch.h"
#include "game/screens/PopupPracticeResult.h"
#include "tests/game/screens/LevelFlowScenarioFixture.h"

namespace game::testing {
namespace {

class PracticeMatchTest : public LevelFlowScenarioTest {
protected:
    // The player's data as the save would write it, without the play-time
    // clock, which runs on whatever screen is shown.
    std::string DataText() const {
        // A copy is changed, so leaving out the play time doesn't touch the running game's own
        // data.
        GameData data = Manager().data;
        data.user.playTime = 0;
        return GameDataJson::Write(data);
    }
    std::string ResultVerdict() const {
        PopupPracticeResult* card = PopupPracticeResult::Instance();
        return card ? card->verdictText->text : "";
    }
    std::string ResultFigures() const {
        PopupPracticeResult* card = PopupPracticeResult::Instance();
        return card ? card->figuresText->text : "";
    }
    std::string PlayCaption() const {
        PlayScreen* screen = PlayScreen::Instance();
        return screen ? screen->levelLabel->text : "";
    }
};

// A practice won and one lost, between a bonus level waiting on the main
// screen and the return to it: nothing of either reaches the player's data
// or the store, and home brings back the level that was waiting.
TEST_F(PracticeMatchTest, APracticeMatchTouchesNoSavedProgress) {
    ASSERT_TRUE(ArenaMainScreenReady(15));
    MainScreen::Show(LEVEL_TYPE::BONUS_BOMB);
    RunSeconds(0.5);
    ASSERT_EQ(Title(), "BONUS LEVEL");
    // Both snapshots are taken after the bonus level is on show and before practice is opened. The
    // stored string would reveal a save, while the data text would reveal a change that was made
    // only in memory.
    const std::string storedBefore = GameHost::Prefs().GetString("GameData");
    const std::string dataBefore = DataText();
    ASSERT_TRUE(Manager().data.user.showArenaGuide) << "a new player, whom level 1 would still guide";

    ASSERT_TRUE(PressWhenShown("MainScreen/OpenChangeModePopup"));
    ASSERT_TRUE(PressWhenShown("PopupChangeMode/OpenPractice"));
    // Each press adds one bot to the five of the first opening: 5 + 1 + 1 = 7.
    ASSERT_TRUE(PressWhenShown("PopupPractice/MoreBots"));
    ASSERT_TRUE(PressWhenShown("PopupPractice/MoreBots"));
    ASSERT_TRUE(PressWhenShown("PopupPractice/Start"));
    GameController* arena = GameController::Existing();
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->practicing());
    EXPECT_TRUE(arena->isGameStart());
    EXPECT_EQ(arena->currentLevelType, LEVEL_TYPE::DEFAULT) << "sticker rounds, the first hazard";
    EXPECT_EQ(arena->GetBots().size(), 7u) << "five bots to begin with, two more";
    EXPECT_EQ(PlayCaption(), "PRACTICE");

    // Past a sticker round's drop, which would teach level 1's guide, and
    // its in-level interstitial's time.
    RunUntil([&] { return arena->isLevelPass(); }, 30);
    if (!arena->isLevelPass()) {
        // The count is set before the win, so that the result card is filled with these two
        // knock-outs.
        Player::Instance->killCount = 2;
        WinLevel(*arena);
        ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::PopupPracticeResult); }, 5));
        EXPECT_EQ(ResultVerdict(), "YOU WON");
        EXPECT_NE(ResultFigures().find("Knock-outs   <b>2</b>"), std::string::npos) << ResultFigures();
    } else {
        ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::PopupPracticeResult); }, 5));
    }
    EXPECT_FALSE(Showing(UiPanelType::VictoryScreen));
    EXPECT_FALSE(Showing(UiPanelType::PopupUnlockProgress));
    // Compared here as well as at the end, so that a change made by the first match is not blamed
    // on the second or on the way home.
    EXPECT_EQ(DataText(), dataBefore);

    ASSERT_TRUE(PressWhenShown("PopupPracticeResult/Again"));
    EXPECT_TRUE(arena->practicing());
    EXPECT_TRUE(arena->isGameStart()) << "the same match again, at once";
    EXPECT_EQ(arena->GetBots().size(), 7u);
    RunSeconds(0.5);
    // Putting the player at a height of -6 drops him out of the arena, which makes the match a
    // loss without waiting for a bot to do it.
    Player::Instance->transform().SetPosition({0, -6, 0});
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::PopupPracticeResult); }, 10));
    EXPECT_EQ(ResultVerdict(), "YOU LOST");
    EXPECT_FALSE(Showing(UiPanelType::DefeatScreen)) << "no revive, no retry money";

    ASSERT_TRUE(PressWhenShown("PopupPracticeResult/Home"));
    ASSERT_TRUE(RunUntil([&] { return Showing(UiPanelType::MainScreen); }, 5));
    EXPECT_EQ(Title(), "BONUS LEVEL") << "the level that waited before the practice";
    EXPECT_FALSE(arena->practicing());
    EXPECT_EQ(arena->currentLevelType, LEVEL_TYPE::BONUS_BOMB);
    // One more second on the main screen gives any late write a chance to happen before the last
    // comparisons.
    RunSeconds(1);
    EXPECT_EQ(DataText(), dataBefore);
    EXPECT_EQ(GameHost::Prefs().GetString("GameData"), storedBefore) << "nothing was saved";
}

// Each hazard plays as its level type with the chosen bots (the crumbling
// tiles hold only as many as their map has starts), the theme's look, and
// the grab pack only when it was asked for.
TEST_F(PracticeMatchTest, TheOptionsShapeTheMatch) {
    struct Case {
        PracticeOptions options;
        LEVEL_TYPE playedAs;
        std::size_t bots;
    };
    // The last row goes beyond both limits: 40 bots become 15, and theme 99 becomes the last of
    // the five, index 4. The crumbling tiles row asks for 15 bots and gets 8, the number its map
    // has room for.
    const Case cases[] = {
        {{.theme = 0, .bots = 12, .hazard = PracticeHazard::StickerRounds, .grabPack = false},
         LEVEL_TYPE::DEFAULT,
         12},
        {{.theme = 1, .bots = 15, .hazard = PracticeHazard::CrumblingTiles, .grabPack = false},
         LEVEL_TYPE::BONUS_FALL,
         8},
        {{.theme = 2, .bots = 3, .hazard = PracticeHazard::BombRain, .grabPack = true},
         LEVEL_TYPE::BONUS_BOMB,
         3},
        {{.theme = 4, .bots = 1, .hazard = PracticeHazard::None, .grabPack = false}, LEVEL_TYPE::BONUS, 1},
        {{.theme = 99, .bots = 40, .hazard = PracticeHazard::None, .grabPack = true}, LEVEL_TYPE::BONUS, 15},
    };
    ASSERT_TRUE(ArenaMainScreenReady(15));
    const std::vector<std::string> themes = PracticeThemes();
    ASSERT_EQ(themes.size(), 5u);
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string(PracticeHazardName(entry.options.hazard)) + " with " +
                     std::to_string(entry.options.bots));
        ASSERT_TRUE(LevelFlow::StartPractice(entry.options));
        GameController* arena = GameController::Existing();
        EXPECT_EQ(arena->currentLevelType, entry.playedAs);
        EXPECT_EQ(arena->GetBots().size(), entry.bots);
        // ArenaLevelType still answers for the player's own next level, while the arena above
        // already plays the practice type.
        EXPECT_EQ(LevelFlow::ArenaLevelType(), LEVEL_TYPE::DEFAULT) << "the next real level stays as it was";
        // The same clamp as expected of the game: min(99, 5 - 1) = 4, while themes 0 to 4 stay as
        // they are.
        const int theme = std::min(entry.options.theme, static_cast<int>(themes.size()) - 1);
        EXPECT_EQ(LevelFlow::LastPractice().theme, theme);
        const LevelConfig* themed = nullptr;
        // Some levels may have no theme, so the pointer is tested before its name. If several
        // levels share the theme, the last one is used for the comparison.
        for (const LevelConfig& level : ConfigManager::Instance()->Levels) {
            if (level.Theme && level.Theme->name == themes[static_cast<std::size_t>(theme)])
                themed = &level;
        }
        ASSERT_NE(themed, nullptr);
        // The fog color stands for the whole look of the theme, as it can be read from the render
        // environment without looking at the picture.
        const Color fog = world->System<engine::RenderSystem>().environment().fogColor;
        EXPECT_FLOAT_EQ(fog.r, themed->Theme->FogColor.r);
        EXPECT_FLOAT_EQ(fog.g, themed->Theme->FogColor.g);
        EXPECT_FLOAT_EQ(fog.b, themed->Theme->FogColor.b);
        RunSeconds(0.5);
        ASSERT_NE(Player::Instance.Get(), nullptr);
        GrabPack* pack = Player::Instance->GetGrabPack();
        // A missing pack and a hidden one both count as no pack, so the rows without one pass in
        // either case.
        EXPECT_EQ(pack && pack->isVisible(), entry.options.grabPack);
        PlayScreen* screen = PlayScreen::Instance();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(PlayCaption(), "PRACTICE");
        EXPECT_FALSE(screen->getGrabPackButton->activeSelf()) << "no grab pack for an ad";
    }
}

}  // namespace
}  // namespace game::testing

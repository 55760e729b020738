/*
 * Checks that the race's play screen shows what the race announces: the start count-down, the
 * called color with its own count-down, and the pause button. A test opens the screen on the
 * fixture's world, then starts the race or dispatches one of its signals by hand, and reads the
 * labels as game time passes. The screen is opened before the signal goes out, because it shows
 * only what it hears while listening.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/colorrace/ColorRacePlayScreen.h"
#include "game/popups/PopupPause.h"
#include "game/ui/UiSprites.h"
#include "tests/game/colorrace/ColorRaceWorldFixture.h"

namespace game::testing {
namespace {

class PlayScreenTest : public ColorRaceWorldTest {
protected:
    ColorRacePlayScreen* Open() {
        ColorRacePlayScreen* screen = ColorRacePlayScreen::Show();
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // A hidden label reads as an empty string whatever text it still holds, so one comparison
    // covers both the text and whether it can be seen.
    static std::string StartText(const ColorRacePlayScreen& screen) {
        return screen.startTimer->gameObject().activeSelf() ? screen.startTimer->text : "";
    }
    static std::string DropText(const ColorRacePlayScreen& screen) {
        return screen.countDown->activeSelf() ? screen.countDownText->text : "";
    }
    const ColorPlatformConfig* Color(int index) const { return grid().Colors()[index]; }
};

TEST_F(PlayScreenTest, TheStartCountsThreeTwoOneThenGo) {
    ColorRacePlayScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    race->StartGame();
    const double start = Now();
    const std::pair<double, const char*> seen[] = {
        {0.1, "3"}, {1.1, "2"}, {2.1, "1"}, {3.1, "GO!"}, {4.5, ""}};
    for (const auto& [at, text] : seen) {
        SCOPED_TRACE(at);
        RunTo(start, at);
        EXPECT_EQ(StartText(*screen), text);
    }
}

TEST_F(PlayScreenTest, ACalledColorCountsDownFromFourToZeroWithItsNameSwatchAndSymbol) {
    ColorRacePlayScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    const double start = Now();
    // Dispatched by hand with StartGame never called, so the race's own calls cannot disturb the
    // count.
    race->onStartCountDown.Dispatch(4, Color(2));
    EXPECT_EQ(screen->platformColorText->text, Color(2)->colorName);
    EXPECT_EQ(screen->platformColorImage->color, Color(2)->color);
    EXPECT_EQ(screen->platformSymbolImage->sprite,
              world->System<UiSprites>().Get("race_symbol_" + Color(2)->symbol));
    // A count from 4 shows five texts of one second each, 4 down to 0, so the panel is gone only
    // after 5 s.
    const std::pair<double, const char*> seen[] = {{0.1, "4"}, {1.1, "3"}, {2.1, "2"},
                                                   {3.1, "1"}, {4.1, "0"}, {5.1, ""}};
    for (const auto& [at, text] : seen) {
        SCOPED_TRACE(at);
        RunTo(start, at);
        EXPECT_EQ(DropText(*screen), text);
    }
}

// The race has its pause button like every play screen: it stops the race's
// clock until the menu's resume.
TEST_F(PlayScreenTest, ThePauseButtonStopsTheRaceUntilResume) {
    PopupPause::RegisterTemplate();
    ASSERT_NE(Open(), nullptr);
    race->StartGame();
    Run(1);
    engine::ui::ButtonRegistry& buttons = world->System<engine::ui::UiSystem>().buttons();
    ASSERT_NE(buttons.Find("ColorRacePlayScreen/Pause"), nullptr);
    ASSERT_TRUE(buttons.Find("ColorRacePlayScreen/Pause")->Press());
    Frames(2);
    const double paused = Now();
    Frames(60);
    EXPECT_EQ(Now(), paused) << "no game time passes under the pause menu";
    ASSERT_TRUE(buttons.Find("PopupPause/Close")->Press());
    Frames(60);
    EXPECT_GT(Now(), paused);
}

TEST_F(PlayScreenTest, ANewCallReplacesTheCountDownShowingAtOnce) {
    ColorRacePlayScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    race->onStartCountDown.Dispatch(4, Color(0));
    Run(1.5);
    ASSERT_EQ(DropText(*screen), "3");
    race->onStartCountDown.Dispatch(4, Color(1));
    // Read with no frame in between: the signal's handler itself has to put up the 4, not the next
    // tick.
    EXPECT_EQ(DropText(*screen), "4");
    EXPECT_EQ(screen->platformColorText->text, Color(1)->colorName);
    // The old count-down would have hidden the panel 3.5 s after the new call.
    Run(4.1);
    EXPECT_EQ(DropText(*screen), "0") << "the old count-down must not run on under the new one";
}

TEST_F(PlayScreenTest, WithoutARaceTheScreenListensToNothing) {
    // Must come before Open, so that the screen finds no race to listen to. The race object lives
    // on, which is why its signals can still be dispatched below.
    ColorRaceGameController::Instance.Reset();
    ColorRacePlayScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    race->onStartGame.Dispatch(3);
    race->onStartCountDown.Dispatch(4, Color(0));
    EXPECT_EQ(StartText(*screen), "");
    EXPECT_EQ(DropText(*screen), "");
}

TEST_F(PlayScreenTest, AReviveStartsTheCountDownAgainFromThree) {
    ColorRacePlayScreen* screen = Open();
    race->StartGame();
    // Nine seconds in, the start label is long gone, so a 3 afterwards can only come from the
    // revive.
    Run(9);
    race->Revive();
    EXPECT_EQ(ColorRacePlayScreen::Instance(), screen);
    Run(0.1);
    EXPECT_EQ(StartText(*screen), "3");
}

}  // namespace
}  // namespace game::testing

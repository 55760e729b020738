/*
 * Checks that the trophy popup formats its total and runs the action given to Show once per
 * showing, whichever way it is closed.
 */
#include "game/screens/PopupTrophyCount.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "tests/game/screens/LevelEndTestSupport.h"

namespace game::testing {
namespace {

using PopupTrophyCountTest = LevelEndTest;

TEST_F(PopupTrophyCountTest, ShowsTheTotalAndRunsItsCloseActionOnce) {
    int actions = 0;
    PopupTrophyCount* popup = PopupTrophyCount::Show(12'345, [&] { ++actions; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->trophyCountText->text, "12,345");
    ASSERT_TRUE(Press("PopupTrophyCount/Close"));
    // The popup is already closed by the button, so this second close must not run the action
    // again.
    popup->Close();
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(PopupTrophyCount::Instance(), nullptr);

    // A popup closed by the panel manager runs its action too.
    PopupTrophyCount::Show(0, [&] { ++actions; });
    gui->DismissPanelById(UiPanelType::PopupTrophyCount);
    EXPECT_EQ(actions, 2);
}

}  // namespace
}  // namespace game::testing

/*
 * Checks that the play screen's hint stays through a tap on a button, goes with a tap on the
 * field, and does not return when the screen is shown again.
 */
#include "game/screens/Tut.h"

#include <gtest/gtest.h>

#include "game/screens/PlayScreen.h"
#include "tests/game/screens/LevelFlowTestSupport.h"

namespace game::testing {
namespace {

class TutTest : public LevelFlowTest {};

TEST_F(TutTest, APressOnTheInterfaceKeepsTheHintAndOneOnThePlayFieldHidesItForGood) {
    loading->currentScene = SceneIndex::Gameplay;
    PlayScreen* screen = PlayScreen::Show(LEVEL_TYPE::DEFAULT);
    ASSERT_NE(screen, nullptr);
    engine::Transform* hint = screen->transform().Find("Tut");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->gameObject().GetComponent<Tut>(), nullptr);
    Step();
    // The tap point comes from the button's position, which has to be laid out first or the tap
    // could miss it.
    ui->UpdateLayout();
    Tap(ui->WorldToCanvas(ButtonAt("PlayScreen/GetGrabPack")->transform().position()));
    EXPECT_TRUE(hint->gameObject().activeSelf());
    TapField();
    EXPECT_FALSE(hint->gameObject().activeSelf());
    PlayScreen::Show(LEVEL_TYPE::DEFAULT);
    Step();
    EXPECT_FALSE(hint->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing

/*
 * Checks the popup that lists the game modes and switches between them. Which row is marked
 * depends on the loader's current scene at the time of Show, so each test sets that scene first. A
 * press on another mode closes the popup, loads the scene and opens its main screen, while the
 * current mode's own button takes no press.
 */
#include "game/screens/PopupChangeMode.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/screens/ChangeModeButton.h"
#include "game/ui/VLButton.h"
#include "tests/game/screens/LevelFlowTestSupport.h"

namespace game::testing {
namespace {

class PopupChangeModeTest : public LevelFlowTest {
protected:
    struct Row {
        std::string name;
        bool interactable;
        bool selected;
        // Member by member equality lets a whole list of rows be compared in a single expectation.
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> Rows(const PopupChangeMode& popup) {
        std::vector<Row> rows;
        for (const auto& button : popup.changeModeButtons)
            rows.push_back(
                {button->modeNameText->text, button->btn->interactable, button->selected->activeSelf()});
        return rows;
    }
};

TEST_F(PopupChangeModeTest, TheCurrentModeIsMarkedAndCannotBeChosen) {
    struct Case {
        SceneIndex scene;
        std::vector<Row> rows;
    };
    // In each row that is marked, interactable and selected are opposites. Splash belongs to none
    // of the three modes, so there every row stays open and unmarked.
    const Case cases[] = {
        {SceneIndex::ColorRace,
         {{"Normal", true, false}, {"Color Race (Current)", false, true}, {"Challenge", true, false}}},
        {SceneIndex::Gameplay,
         {{"Normal (Current)", false, true}, {"Color Race", true, false}, {"Challenge", true, false}}},
        {SceneIndex::Splash,
         {{"Normal", true, false}, {"Color Race", true, false}, {"Challenge", true, false}}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(SceneIndexName(entry.scene));
        loading->currentScene = entry.scene;
        PopupChangeMode* popup = PopupChangeMode::Show();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(PopupChangeMode::Instance(), popup);
        EXPECT_EQ(Rows(*popup), entry.rows);
    }
    EXPECT_EQ(ChangeModeButton::ModeName(SceneIndex::None), "");
}

TEST_F(PopupChangeModeTest, ChoosingAModeLoadsItsSceneAndOpensItsMainScreen) {
    // With ads switched off, no ad can stand between the press and the scene load.
    GameLinks::Current().shouldShowAds = [] { return std::optional<bool>(false); };
    loading->currentScene = SceneIndex::Gameplay;
    MainScreen::Show(LEVEL_TYPE::BONUS);
    PopupChangeMode::Show();
    RunSeconds(0.5);
    ASSERT_TRUE(Press("PopupChangeMode/Challenge"));
    EXPECT_EQ(PopupChangeMode::Instance(), nullptr) << "the popup closes at once";
    // The load takes frames to finish, so the scene and the new main screen are checked only after
    // these seconds, unlike the popup's close, which is checked at once.
    RunSeconds(3);
    EXPECT_EQ(loading->currentScene, SceneIndex::Challenge);
    EXPECT_EQ(world->scenes().GetActiveScene().name, "Challenge");
    ASSERT_NE(MainScreen::Instance(), nullptr);
    EXPECT_EQ(MainScreen::Instance()->levelLabel->text, "Challenge");
    EXPECT_FALSE(ButtonAt("PopupChangeMode/Gameplay")->gameObject().activeInHierarchy());
}

TEST_F(PopupChangeModeTest, TheCurrentModesButtonRefusesThePress) {
    loading->currentScene = SceneIndex::Gameplay;
    PopupChangeMode::Show();
    // Press returns false for a button that can't be pressed, and the popup has to stay open after
    // it.
    EXPECT_FALSE(Press("PopupChangeMode/Gameplay"));
    EXPECT_NE(PopupChangeMode::Instance(), nullptr);
    ASSERT_TRUE(Press("PopupChangeMode/Close"));
    EXPECT_EQ(PopupChangeMode::Instance(), nullptr);
}

}  // namespace
}  // namespace game::testing

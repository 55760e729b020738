/*
 * Runs the AutoPlayer against small panels whose buttons record when they were pressed. The
 * fixture registers the panel templates, resets the world and then builds the player on that
 * world's input system. Play feeds it frame by frame, and the player's choices come back through
 * the button listeners, the pointer state and its own list of presses. The tests cover which
 * button it picks, how long it waits first, and what holds it back: an open popup, a full-screen
 * ad or being switched off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "game/automation/AutoPlayer.h"
#include "game/ui/UiIcons.h"
#include "game/ui/VLButton.h"
#include "tests/game/automation/AutomationTestSupport.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

// A panel of any identity with named buttons, registered for the automation
// as the game's panels register theirs. Presses are kept with their time.
template <UiPanelType Id>
class ButtonPanel : public UIPanel {
public:
    // The identity is a template argument, so one class can stand for several panels and still
    // give each its own type for Show to look up.
    UiPanelType GetId() const override { return Id; }
    std::map<std::string, VLButton*> buttons;
    std::vector<std::pair<std::string, double>> pressed;
    // Optional reaction of a test to a press, such as showing the next button. It runs after the
    // press is stored, so it may close the panel without losing the record.
    std::function<void(const std::string&)> onPress;
};

template <UiPanelType Id>
void RegisterButtonPanel(const std::string& name, Names buttonNames) {
    // The name and the button names are captured by value because the template is run later, when
    // a panel is first shown and this function has returned.
    PanelTemplates::Register(name, Id, [name, buttonNames](engine::Transform* parent) {
        auto* panel = UiStyle::MakePanel<ButtonPanel<Id>>(parent, name);
        for (const std::string& buttonName : buttonNames) {
            VLButton* button = UiStyle::Button(panel->transform(), buttonName, buttonName);
            button->onClick.AddListener(buttonName, [panel, buttonName] {
                // Unscaled time keeps the measured waits in real seconds even if the game's time
                // scale changes.
                panel->pressed.emplace_back(buttonName, panel->world().time().unscaledTime);
                if (panel->onPress)
                    panel->onPress(buttonName);
            });
            UiStyle::RegisterButton(Id, buttonName, *button);
            panel->buttons[buttonName] = button;
        }
        return &panel->gameObject();
    });
}

class AutoPlayerTest : public testing::PanelTest {
protected:
    using Victory = ButtonPanel<UiPanelType::VictoryScreen>;
    using Rank = ButtonPanel<UiPanelType::PopupRank>;

    // The input system belongs to the world, so it is fetched after ResetWorld; a pointer taken
    // earlier would refer to the old world. The player comes last because it is given the world,
    // the input and the log.
    AutoPlayerTest() {
        RegisterButtonPanel<UiPanelType::VictoryScreen>("VictoryScreen", {"claimBtn", "claimAdsButton"});
        RegisterButtonPanel<UiPanelType::PopupRank>("PopupRank", {"getKillButton", "okButton"});
        config.panelInstances = {"MainScreen", "VictoryScreen", "PopupRank", "PopupSetting"};
        ResetWorld();
        input = &world->System<engine::InputSystem>();
        player = std::make_unique<AutoPlayer>(*world, *input, recorded.log);
        player->SetEnabled(true);
    }
    // The player goes first, while the world, input and log it was given still exist.
    ~AutoPlayerTest() override { player.reset(); }

    // Frames as the application runs them: input first, then the player, then the world.
    void Play(double seconds, const std::function<void()>& eachFrame = {}) {
        // Steps of 1/60 s: Play(8) runs about 480 frames. The callback comes after the world's
        // step and before the next BeginFrame, so it still sees the pointer state of the frame
        // just played.
        for (double at = 0; at < seconds; at += 1.0 / 60.0) {
            input->BeginFrame();
            player->BeforeFrame();
            world->StepFrame(1.0 / 60.0);
            if (eachFrame)
                eachFrame();
        }
    }
    double Now() const { return world->time().unscaledTime; }

    testing::RecordedLog recorded;
    engine::InputSystem* input = nullptr;
    std::unique_ptr<AutoPlayer> player;
};

TEST_F(AutoPlayerTest, OnTheFirstWinItTakesTheFreeMultipliedClaimOnce) {
    auto* victory = Show<Victory>(UiPanelType::VictoryScreen);
    ASSERT_NE(victory, nullptr);
    victory->buttons["claimBtn"]->gameObject().SetActive(false);  // no plain claim offered
    const double opened = Now();
    // The panel stays open after the press because no onPress is set. The rest of the 8 seconds
    // would therefore show a second press if the player repeated itself.
    Play(8);
    ASSERT_EQ(victory->pressed.size(), 1u);
    EXPECT_EQ(victory->pressed[0].first, "claimAdsButton");
    EXPECT_GE(victory->pressed[0].second - opened, 4.0);
}

TEST_F(AutoPlayerTest, ThePlainClaimIsTakenWhenItShowsAndSettlesTheChoice) {
    auto* victory = Show<Victory>(UiPanelType::VictoryScreen);
    ASSERT_NE(victory, nullptr);
    VLButton* plain = victory->buttons["claimBtn"];
    plain->gameObject().SetActive(false);
    const double opened = Now();
    // The plain claim appears after 3 s, before the 4 s that the test above requires ahead of the
    // other claim. The remaining 5 s show that the other button is not pressed afterwards as well.
    Play(8, [&] {
        if (Now() - opened >= 3)
            plain->gameObject().SetActive(true);
    });
    ASSERT_EQ(victory->pressed.size(), 1u);
    EXPECT_EQ(victory->pressed[0].first, "claimBtn");
    EXPECT_GE(victory->pressed[0].second - opened, 3.0);
}

TEST_F(AutoPlayerTest, StepsOfAPopupComeInOrderAndAgainWhenItReopens) {
    auto* rank = Show<Rank>(UiPanelType::PopupRank);
    ASSERT_NE(rank, nullptr);
    VLButton* ok = rank->buttons["okButton"];
    ok->gameObject().SetActive(false);
    // Mimics a popup whose second step exists only after the first: okButton shows once
    // getKillButton is pressed, and pressing okButton closes the popup.
    rank->onPress = [&](const std::string& button) {
        if (button == "getKillButton")
            ok->gameObject().SetActive(true);
        if (button == "okButton")
            rank->Close();
    };
    Play(4);
    ASSERT_EQ(rank->pressed.size(), 2u);
    EXPECT_EQ(rank->pressed[0].first, "getKillButton");
    EXPECT_EQ(rank->pressed[1].first, "okButton");
    EXPECT_GE(rank->pressed[1].second - rank->pressed[0].second, 0.3);

    // Puts the popup back to its starting state, so the reopened one has to go through both steps
    // again.
    ok->gameObject().SetActive(false);
    Show<Rank>(UiPanelType::PopupRank);
    Play(4);
    // The total of four counts both openings, since the reopened popup is the same panel object
    // that rank points to.
    EXPECT_EQ(rank->pressed.size(), 4u);
    EXPECT_EQ(player->presses(), (Names{"PopupRank/getKillButton", "PopupRank/okButton",
                                        "PopupRank/getKillButton", "PopupRank/okButton"}));
}

TEST_F(AutoPlayerTest, TheMainScreenIsTappedOnThePlayFieldOnlyWithNoPopupOpen) {
    Show<Main>(UiPanelType::MainScreen);
    Show<Setting>(UiPanelType::PopupSetting);  // a popup of its own, without known buttons
    int downs = 0;
    // Adds one for a frame in which the pointer goes down, so 0 means no tap at all in 3 s.
    Play(3, [&] { downs += input->GetPointerDown(); });
    EXPECT_EQ(downs, 0);

    gui->DismissTopPopup();
    std::vector<double> downAt;
    bool upSeen = false;
    Play(1.2, [&] {
        if (input->GetPointerDown())
            downAt.push_back(Now());
        upSeen = upSeen || input->GetPointerUp();
    });
    ASSERT_EQ(downAt.size(), 1u);  // one tap, then a pause before the next
    EXPECT_TRUE(upSeen);
}

TEST_F(AutoPlayerTest, AFullScreenAdIsClosedOnceItHasPlayedAndHoldsThePanelsBackTillThen) {
    auto* victory = Show<Victory>(UiPanelType::VictoryScreen);
    ASSERT_NE(victory, nullptr);
    // The ad's view, as the stand-in SDK draws it over everything.
    engine::GameObject* card = UiStyle::Stretched(gui->layerLoading->transform(), "Test ad card");
    VLButton* close = UiStyle::IconButton(card->transform(), "Close", UiIcons::Close);
    // Stays negative if the ad is never closed, which makes the check of the 7 s wait fail.
    double closedAt = -1;
    close->onClick.AddListener("Close", [&] {
        closedAt = Now();
        card->SetActive(false);
    });
    UiStyle::RegisterButton(UiPanelType::SdkPlaceHolder, "Close", *close);
    const double shown = Now();
    // The ad must stay for at least 7 s, which leaves up to 3 s for the victory screen. Its plain
    // claim is left visible here, so a press can follow in that time.
    Play(10);
    EXPECT_GE(closedAt - shown, 7.0);
    ASSERT_FALSE(victory->pressed.empty());
    EXPECT_GT(victory->pressed[0].second, closedAt);
    EXPECT_EQ(player->presses().front(), "SdkPlaceHolder/Close");
}

TEST_F(AutoPlayerTest, SwitchedOffItPressesNothing) {
    player->SetEnabled(false);
    auto* victory = Show<Victory>(UiPanelType::VictoryScreen);
    // Longer than the 4 s after which an enabled player may take a claim, so an empty list is not
    // just a matter of stopping too early.
    Play(6);
    EXPECT_TRUE(victory->pressed.empty());
    EXPECT_TRUE(player->presses().empty());
}

}  // namespace
}  // namespace game

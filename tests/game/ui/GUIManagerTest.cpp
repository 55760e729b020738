/*
 * Checks how the GUI manager keeps its two ordered lists, a stack of screens and a list of open
 * popups, along with the popup request queue, the loading overlay and the back key. Showing a
 * screen closes the current one but leaves popups alone. The queue holds requests back while a
 * popup is open and is checked again when something closes. Larger rules are written as tables of
 * short scripts, with a fresh world for each script, while single behaviours have their own tests.
 * The test panels count how often they appear and disappear, which tells a real close from a mere
 * change of visibility.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/input/InputSystem.h"
#include "game/ui/VLButton.h"
#include "game/ui/PanelAnim.h"
#include "game/ui/UILoading.h"

namespace game::testing {
namespace {

using GUIManagerTest = PanelTest;

// The flag is looked at first, so {true} switches the current screen off and its show value is
// ignored, while {false, A} shows A.
struct ScreenStep {
    bool deactivateCurrent = false;  // instead of showing a screen
    UiPanelType show = UiPanelType::None;
};

struct ScreenCase {
    const char* name;
    std::vector<ScreenStep> steps;
    std::vector<UiPanelType> stack;     // bottom to top
    std::map<UiPanelType, int> closes;  // disappear steps per screen
};

// Showing a screen closes the current one if it is active, then puts the new one on top, moving it
// there if it is already in the stack. For A, B, A: B closes A and gives {A, B}, then A closes B
// and moves up, giving {B, A} with one close each. A screen switched off by hand is not closed
// again, so its count stays 0.
TEST_F(GUIManagerTest, ShowingScreensKeepsTheStackInOrderAndClosesTheOldScreen) {
    constexpr UiPanelType A = UiPanelType::MainScreen;
    constexpr UiPanelType B = UiPanelType::PlayScreen;
    const ScreenCase cases[] = {
        {"a first screen", {{false, A}}, {A}, {{A, 0}}},
        {"a new screen closes the current one", {{false, A}, {false, B}}, {A, B}, {{A, 1}, {B, 0}}},
        {"A, B, A brings A back to the top", {{false, A}, {false, B}, {false, A}}, {B, A}, {{A, 1}, {B, 1}}},
        {"the current screen again is not closed", {{false, A}, {false, A}}, {A}, {{A, 0}}},
        {"an inactive current screen is not closed",
         {{false, A}, {true}, {false, B}},
         {A, B},
         {{A, 0}, {B, 0}}},
    };
    for (const ScreenCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh world sets the panels' counters back to zero; otherwise closes from one case
        // would add to the next.
        ResetWorld();
        for (const ScreenStep& step : test.steps) {
            if (step.deactivateCurrent) {
                gui->GetCurrentScreen()->gameObject().SetActive(false);
            } else if (UIPanel* panel = gui->NewPanel(step.show)) {
                // NewPanel puts the panel in place but leaves the appearing step to its caller. A
                // null result skips the step.
                panel->OnAppear();
            }
        }
        std::vector<UiPanelType> stack;
        for (UIPanel* panel : Stack())
            stack.push_back(panel->GetId());
        EXPECT_EQ(stack, test.stack);
        for (auto [type, closes] : test.closes) {
            SCOPED_TRACE(UiPanelTypeName(type));
            auto* panel = gui->GetPanel(type);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(
                type == A ? static_cast<Main*>(panel)->disappears : static_cast<Play*>(panel)->disappears,
                closes);
        }
        // A script whose last step switches the screen off may end with an inactive one. Reading
        // back() requires at least one step.
        EXPECT_TRUE(gui->GetCurrentScreen()->gameObject().activeSelf() ||
                    test.steps.back().deactivateCurrent);
    }
}

// Showing the current screen again reuses the same panel: it gets a second appearance with no
// close in between, so code in the appearing step must cope with running twice in a row.
TEST_F(GUIManagerTest, TheCurrentScreenShownAgainAppearsAgainOnTop) {
    Main* main = Show<Main>(UiPanelType::MainScreen);
    Show<Main>(UiPanelType::MainScreen);
    EXPECT_EQ(main->appears, 2);
    EXPECT_EQ(main->disappears, 0);
    EXPECT_TRUE(main->gameObject().activeSelf());
}

TEST_F(GUIManagerTest, AReopenedPopupMovesToTheTopAndToTheFrontOfItsLayer) {
    Setting* setting = Show<Setting>(UiPanelType::PopupSetting);
    Shop* shop = Show<Shop>(UiPanelType::PopupShop);
    EXPECT_EQ(gui->GetTopPopup(), shop);
    Show<Setting>(UiPanelType::PopupSetting);
    // The list goes from {setting, shop} to {shop, setting}: the popup is moved, not added twice.
    EXPECT_EQ(Popups(), (std::vector<UIPanel*>{shop, setting}));
    EXPECT_EQ(gui->GetTopPopup(), setting);
    engine::Transform& layer = gui->layerPopup->transform();
    // The last child of a layer is drawn in front, so the order of the children has to follow the
    // order of the open list.
    EXPECT_EQ(layer.GetChild(layer.childCount() - 1), &setting->transform());
    EXPECT_EQ(setting->appears, 2);
}

TEST_F(GUIManagerTest, APopupOverAScreenLeavesTheScreenShownAndCurrent) {
    Main* main = Show<Main>(UiPanelType::MainScreen);
    Setting* setting = Show<Setting>(UiPanelType::PopupSetting);
    EXPECT_EQ(gui->GetCurrentScreen(), main);
    EXPECT_TRUE(main->gameObject().activeSelf());
    EXPECT_EQ(main->disappears, 0);
    // Screens and popups hang under separate layers, which lets a popup cover a screen without
    // touching the screen stack.
    EXPECT_EQ(&setting->transform().parent()->gameObject(), &gui->layerPopup->gameObject());
    EXPECT_EQ(&main->transform().parent()->gameObject(), &gui->layerScreen->gameObject());
}

// Going from one screen to the next closes the first screen, yet the popup list is neither emptied
// nor reordered.
TEST_F(GUIManagerTest, ShowingAScreenLeavesOpenPopupsOpen) {
    Setting* setting = Show<Setting>(UiPanelType::PopupSetting);
    Show<Main>(UiPanelType::MainScreen);
    Show<Play>(UiPanelType::PlayScreen);
    EXPECT_EQ(Popups(), std::vector<UIPanel*>{setting});
    EXPECT_TRUE(setting->gameObject().activeSelf());
}

// One step of a popup script.
enum class Op {
    OpenSetting,
    OpenShop,
    Queue,             // queues a request that records its number
    QueueOpeningShop,  // queues a request that records its number and opens the shop
    CloseTop,
    DismissSetting,
    ShowMain,
    ShowPlay,
};

struct PopupCase {
    const char* name;
    std::vector<Op> steps;
    std::vector<int> ran;           // queued requests run, in order
    std::vector<UiPanelType> open;  // open popups, oldest first
};

// A request runs when the queue is checked and no popup is open, oldest first and one per check.
// Adding a request, closing a popup and closing a screen each cause a check. With 1 and 2 queued
// behind a popup, closing it runs 1; adding 3 then runs 2, and 3 is left waiting. A request that
// opens a popup itself blocks those behind it until that popup closes.
TEST_F(GUIManagerTest, PopupsAndQueuedRequestsFollowTheOpenList) {
    constexpr UiPanelType S = UiPanelType::PopupSetting;
    constexpr UiPanelType P = UiPanelType::PopupShop;
    const PopupCase cases[] = {
        {"two popups, the last on top", {Op::OpenSetting, Op::OpenShop}, {}, {S, P}},
        {"a reopened popup goes back on top", {Op::OpenSetting, Op::OpenShop, Op::OpenSetting}, {}, {P, S}},
        {"closing the top popup uncovers the one below",
         {Op::OpenSetting, Op::OpenShop, Op::CloseTop},
         {},
         {S}},
        {"dismissing by id takes a popup out from under another",
         {Op::OpenSetting, Op::OpenShop, Op::DismissSetting},
         {},
         {P}},
        {"a request runs at once with no popup open", {Op::ShowMain, Op::Queue}, {1}, {}},
        {"a request waits while a popup is open", {Op::OpenSetting, Op::Queue}, {}, {S}},
        {"it runs when a close leaves no popup open", {Op::OpenSetting, Op::Queue, Op::CloseTop}, {1}, {}},
        {"it still waits while another popup stays open",
         {Op::OpenSetting, Op::OpenShop, Op::Queue, Op::CloseTop},
         {},
         {S}},
        {"one request per check", {Op::OpenSetting, Op::Queue, Op::Queue, Op::CloseTop}, {1}, {}},
        {"the next addition lets the waiting one run first",
         {Op::OpenSetting, Op::Queue, Op::Queue, Op::CloseTop, Op::Queue},
         {1, 2},
         {}},
        {"a request that opens a popup holds back the next",
         {Op::OpenSetting, Op::QueueOpeningShop, Op::Queue, Op::CloseTop},
         {1},
         {P}},
        {"which runs when that popup closes",
         {Op::OpenSetting, Op::QueueOpeningShop, Op::Queue, Op::CloseTop, Op::CloseTop},
         {1, 2},
         {}},
        {"closing a screen checks the queue too",
         {Op::ShowMain, Op::OpenSetting, Op::Queue, Op::Queue, Op::CloseTop, Op::ShowPlay},
         {1, 2},
         {}},
    };
    for (const PopupCase& test : cases) {
        SCOPED_TRACE(test.name);
        ResetWorld();
        // The queued lambdas refer to this vector, so they may run only within this iteration.
        std::vector<int> ran;
        int queued = 0;
        for (Op step : test.steps) {
            switch (step) {
                case Op::OpenSetting:
                    Show<Setting>(S);
                    break;
                case Op::OpenShop:
                    Show<Shop>(P);
                    break;
                case Op::Queue:
                    // The number is fixed when the request is queued, so the result shows the
                    // order of running against the order of queueing.
                    gui->AddPopupQueue([&ran, number = ++queued] { ran.push_back(number); });
                    break;
                case Op::QueueOpeningShop:
                    gui->AddPopupQueue([this, &ran, number = ++queued] {
                        ran.push_back(number);
                        Show<Shop>(P);
                    });
                    break;
                case Op::CloseTop:
                    // A script must have a popup open at this step, because the top popup is used
                    // without a check.
                    gui->GetTopPopup()->Close();
                    break;
                case Op::DismissSetting:
                    gui->DismissPanelById(S);
                    break;
                case Op::ShowMain:
                    Show<Main>(UiPanelType::MainScreen);
                    break;
                case Op::ShowPlay:
                    Show<Play>(UiPanelType::PlayScreen);
                    break;
            }
        }
        EXPECT_EQ(ran, test.ran);
        std::vector<UiPanelType> open;
        for (UIPanel* panel : Popups())
            open.push_back(panel->GetId());
        EXPECT_EQ(open, test.open);
        for (UiPanelType type : {S, P}) {
            UIPanel* panel = gui->GetPanel(type);
            bool listed = std::find(open.begin(), open.end(), type) != open.end();
            // A popup that the script never opened has no panel, since a look-up does not create
            // one. For those that exist, the active flag must agree with the open list.
            if (panel) {
                EXPECT_EQ(panel->gameObject().activeSelf(), listed) << UiPanelTypeName(type);
            }
        }
    }
}

// Close does its bookkeeping in the same call: the popup leaves the list and the queue is checked.
// Switching the object off is left to the end of the animation, so for a while a popup can be
// active without being listed.
TEST_F(GUIManagerTest, APopupLeavesTheOpenListAtOnceWhileItsLeaveAnimationPlays) {
    Setting* setting = Show<Setting>(UiPanelType::PopupSetting);
    engine::ui::RectTransform& body = *UiStyle::Body(setting->transform(), {600, 600})->rectTransform();
    PanelAnim* animator = UiStyle::AddPopupAnimation(*setting, body);
    animator->Setup(setting);
    int ran = 0;
    // The popup is still open, so this request waits, and the close is what runs it.
    gui->AddPopupQueue([&] { ++ran; });
    setting->Close();
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(ran, 1) << "the queue does not wait for the animation";
    EXPECT_TRUE(setting->gameObject().activeSelf()) << "still animating out";
    RunSeconds(animator->animOutTime + 0.1);
    EXPECT_FALSE(setting->gameObject().activeSelf());
}

// With no screen below, going back closes the current screen, empties the stack and hands over to
// the showMainScreen link with the default level type. The link here just records its argument,
// which is why the stack is still empty at the end.
TEST_F(GUIManagerTest, GoingBackFromTheOnlyScreenOpensTheMainScreen) {
    std::vector<LEVEL_TYPE> mainScreens;
    GameLinks::Current().showMainScreen = [&](LEVEL_TYPE type) { mainScreens.push_back(type); };
    Play* play = Show<Play>(UiPanelType::PlayScreen);
    gui->GoBackLastScreen();
    EXPECT_EQ(play->disappears, 1);
    EXPECT_FALSE(play->gameObject().activeSelf());
    EXPECT_EQ(mainScreens, std::vector<LEVEL_TYPE>{LEVEL_TYPE::DEFAULT});
    EXPECT_TRUE(Stack().empty());
}

// The first step back closes Play and makes Victory appear a second time on the same panel. The
// second finds nothing below Victory and no link set, so the manager shows the main panel itself.
TEST_F(GUIManagerTest, GoingBackShowsTheScreenBelowAgainOrFallsBackToTheMainPanel) {
    Victory* victory = Show<Victory>(UiPanelType::VictoryScreen);
    Show<Play>(UiPanelType::PlayScreen);
    gui->GoBackLastScreen();
    EXPECT_EQ(gui->GetCurrentScreen(), victory);
    EXPECT_TRUE(victory->gameObject().activeSelf());
    EXPECT_EQ(victory->appears, 2);
    gui->GoBackLastScreen();  // no main screen link: the main panel itself
    auto* main = dynamic_cast<Main*>(gui->GetCurrentScreen());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->appears, 1);
}

TEST_F(GUIManagerTest, TheLastOfTwoTemplatesWithTheSameIdentityIsUsed) {
    RegisterCountingPanel<UiPanelType::PopupSetting>("SettingOld");
    RegisterCountingPanel<UiPanelType::PopupSetting>("SettingNew");
    // Both Setting templates have the same identity; the later entry wins, even with another
    // template between them. The list is set before the first panel is requested.
    config.panelInstances = {"SettingOld", "MainScreen", "SettingNew"};
    auto* setting = dynamic_cast<Setting*>(gui->NewPanel(UiPanelType::PopupSetting));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->templateName, "SettingNew");
}

TEST_F(GUIManagerTest, RequestsThatCannotMakeAPanelLogTheTypeAndReturnNone) {
    struct Case {
        UiPanelType type;
        const char* named;
    };
    for (Case test : {Case{UiPanelType::None, "None"}, Case{UiPanelType::SdkPlaceHolder, "SdkPlaceHolder"},
                      Case{UiPanelType::PopupTutorial, "PopupTutorial"}}) {
        SCOPED_TRACE(test.named);
        // Cleared for each type, so the count below shows that one failed request logs exactly one
        // error.
        errors.clear();
        EXPECT_EQ(gui->NewPanel(test.type), nullptr);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(test.named), std::string::npos) << errors[0];
    }
    EXPECT_EQ(gui->GetPanel(UiPanelType::PopupShop), nullptr) << "never created by a look-up";
    // Dismissing with nothing open, or by the id of a panel that was never created, must do
    // nothing and must not create a panel.
    gui->DismissTopPopup();
    gui->DismissPanelById(UiPanelType::PopupShop);
    EXPECT_EQ(gui->GetCurrentScreen(), nullptr);
    EXPECT_EQ(gui->GetTopPopup(), nullptr);
}

// Dismissing by id does not ask whether the panel is open. A second call runs the closing step
// again, so that step must allow for being repeated.
TEST_F(GUIManagerTest, DismissingByIdClosesAPanelShownOrNot) {
    Setting* setting = Show<Setting>(UiPanelType::PopupSetting);
    gui->DismissPanelById(UiPanelType::PopupSetting);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(setting->disappears, 1);
    gui->DismissPanelById(UiPanelType::PopupSetting);
    EXPECT_EQ(setting->disappears, 2) << "a hidden panel is closed again";
}

TEST_F(GUIManagerTest, TheLoadingOverlayFollowsTheHubsSceneLoadSignals) {
    // Init comes before the overlay is read and the signals are sent; the test then drives the
    // overlay through the hub alone, without calling the manager's loading methods.
    gui->Init();
    engine::GameObject* overlay = gui->loadingUi->root.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->activeSelf());
    EventGlobalManager::Instance()->OnStartLoadScene.Dispatch();
    EXPECT_TRUE(overlay->activeSelf());
    EventGlobalManager::Instance()->OnFinishLoadScene.Dispatch();
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(GUIManagerTest, TheBackKeyTapsTheTopPopupsBackButtonOrElseTheScreens) {
    gui->Init();
    engine::InputSystem& input = world->System<engine::InputSystem>();
    input.OnScreenSize({1080, 1920});
    std::vector<std::string> taps;
    // Registers the button under its panel's id and field name, which is how the back key can find
    // it. The listener copies the path, because the local string is gone by the time of the tap,
    // and refers to the shared list of taps.
    auto addButton = [&](UIPanel& panel, const char* field) {
        VLButton* button = UiStyle::Button(panel.transform(), field, field);
        const std::string path = UiStyle::ButtonPath(panel.GetId(), field);
        button->onClick.AddListener("Log", [&taps, path] { taps.push_back(path); });
        UiStyle::RegisterButton(panel.GetId(), field, *button);
        return button;
    };
    // Plays one whole key press over two frames, one with the key down and one with it up, so the
    // next call counts as a new press. Returns a copy of the taps made during this press alone.
    auto pressEscape = [&] {
        taps.clear();
        input.BeginFrame();
        input.OnKeyDown("escape");
        world->StepFrame(1.0 / 60.0);
        input.OnKeyUp("escape");
        input.BeginFrame();
        world->StepFrame(1.0 / 60.0);
        return taps;
    };
    using Taps = std::vector<std::string>;

    Main* main = Show<Main>(UiPanelType::MainScreen);
    addButton(*main, "GoBackLastScreen");
    EXPECT_EQ(pressEscape(), Taps{"MainScreen/GoBackLastScreen"});

    Setting* setting = Show<Setting>(UiPanelType::PopupSetting);
    addButton(*setting, "SwitchSound");
    // The main screen below does have a back button, yet it is not tapped: an open popup keeps the
    // key from reaching the screen.
    EXPECT_EQ(pressEscape(), Taps{}) << "a popup without a back button waits for its answer";

    Shop* shop = Show<Shop>(UiPanelType::PopupShop);
    VLButton* close = addButton(*shop, "closeButton");
    // A back button that cannot be used swallows the key; it does not pass to the popup or the
    // screen below.
    close->interactable = false;
    EXPECT_EQ(pressEscape(), Taps{});
    close->interactable = true;
    gui->StartLoading();
    EXPECT_EQ(pressEscape(), Taps{}) << "covered by the loading screen";
    gui->FinishLoading();
    // The tap just records its path, so the shop has stayed open throughout and gets the key again
    // once loading ends.
    EXPECT_EQ(pressEscape(), Taps{"PopupShop/closeButton"});
}

// Hiding works on drawing, not on the panels: their active flags and the popup list stay as they
// were, so ShowGui brings the screen back without a new appearance.
TEST_F(GUIManagerTest, HidingTheGuiStopsDrawingScreensAndPopupsButKeepsTheirState) {
    Main* main = Show<Main>(UiPanelType::MainScreen);
    Setting* setting = Show<Setting>(UiPanelType::PopupSetting);
    auto& ui = world->System<engine::ui::UiSystem>();
    gui->HideGui();
    EXPECT_FALSE(ui.IsShown(main->gameObject()));
    EXPECT_FALSE(ui.IsShown(setting->gameObject()));
    EXPECT_TRUE(main->gameObject().activeSelf());
    EXPECT_EQ(gui->GetTopPopup(), setting);
    gui->ShowGui();
    EXPECT_TRUE(ui.IsShown(main->gameObject()));
}

TEST_F(GUIManagerTest, ClearingTheGuiHidesPanelsAndEmptiesAllButTheLoadingLayer) {
    Show<Main>(UiPanelType::MainScreen);
    Show<Setting>(UiPanelType::PopupSetting);
    gui->ClearGui();
    // Looked up before the frame step, while the panel object still exists; the step then removes
    // the cleared children from their layers.
    EXPECT_FALSE(gui->GetPanel(UiPanelType::MainScreen)->gameObject().activeSelf());
    world->StepFrame();
    EXPECT_EQ(gui->layerScreen->transform().childCount(), 0);
    EXPECT_EQ(gui->layerPopup->transform().childCount(), 0);
    EXPECT_EQ(gui->layerLoading->transform().childCount(), 1);
}

// The function is handed the same list three times and each result starts from ABC: moving B gives
// ACB, not an order built on the earlier BCA. So the caller's list is left unchanged and the
// result has to be stored. The last element is the top.
TEST(MakeElementToTopStackTest, MovesTheElementToTheTopKeepingTheOthersInOrder) {
    engine::World world;
    std::vector<UIPanel*> panels;
    for (const char* name : {"A", "B", "C"})
        panels.push_back(world.CreateGameObject(name)->AddComponent<UIPanel>());
    std::vector<engine::Ref<UIPanel>> stack(panels.begin(), panels.end());
    // Joins the names from bottom to top, so the top panel's letter comes last.
    auto names = [](const std::vector<engine::Ref<UIPanel>>& list) {
        std::string text;
        for (const auto& panel : list)
            text += panel->gameObject().name;
        return text;
    };
    EXPECT_EQ(names(GUIManager::MakeElementToTopStack(panels[0], stack)), "BCA");
    EXPECT_EQ(names(GUIManager::MakeElementToTopStack(panels[1], stack)), "ACB");
    EXPECT_EQ(names(GUIManager::MakeElementToTopStack(panels[2], stack)), "ABC");
}

}  // namespace
}  // namespace game::testing

/*
 * Sends pointer events to the interface system and checks what reaches buttons and scroll lists.
 * The first fixture puts one button in the middle of the canvas and counts its clicks; the second
 * hides that button and builds a masked list with a button row that adds to the same counter.
 * Points are written in world space and converted for each event. Press, Move and Release step a
 * frame after their event, so a test can look at the state while the finger is down, whereas Tap
 * sends down and up before a single frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {
namespace {

class PointerEventsTest : public UiFixture {
protected:
    PointerEventsTest() {
        canvas = MakeCanvas();
        // Centred on the canvas, the image covers x 390 to 690 and y 900 to 1020, so `centre` hits
        // it and {100, 100} misses it.
        Image* image = MakeImage(canvas, "Button", {300, 120});
        button = image->gameObject().AddComponent<Button>();
        button->targetGraphic = image;
        button->onClick.AddListener("Count", [this] { ++clicks; });
    }

    void Press(Vec2 point) {
        ui.PointerDown(ui.WorldToCanvas(point));
        world.StepFrame();
    }
    void Move(Vec2 point) {
        ui.PointerMove(ui.WorldToCanvas(point));
        world.StepFrame();
    }
    void Release(Vec2 point) {
        ui.PointerUp(ui.WorldToCanvas(point));
        world.StepFrame();
    }

    GameObject* canvas;
    Button* button;
    int clicks = 0;
    const Vec2 centre{540, 960};
};

TEST_F(PointerEventsTest, PressAndReleaseOnTheButtonClicksOnce) {
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ReleaseAwayFromTheButtonDoesNotClick) {
    Press(centre);
    EXPECT_TRUE(button->isPressed());
    Release({100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
}

// Two causes are tried in turn: the button's own flag, which also makes a direct Press() return
// false, then a group on the canvas. The flag is set back to true in between, or the second tap
// would prove nothing about the group.
TEST_F(PointerEventsTest, ButtonsRefuseClicksWhenNotInteractable) {
    button->interactable = false;
    Tap(centre);
    EXPECT_FALSE(button->Press());
    button->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0);
}

// A finger that was already down when the button appeared or came into play
// (a steering drag as a level-end screen opens) must not press it on release.
TEST_F(PointerEventsTest, OnlyAPressThatBeganWhileTheButtonWasInPlayClicks) {
    auto outOfPlay = [this] { button->interactable = false; };
    auto inPlay = [this] { button->interactable = true; };
    auto hidden = [this] { button->gameObject().SetActive(false); };
    auto shown = [this] { button->gameObject().SetActive(true); };
    // The frame in the middle lets the world run once with the button out of play; otherwise the
    // flag would go off and on again between two frames.
    auto outAndBack = [&] {
        outOfPlay();
        world.StepFrame();
        inPlay();
    };
    // A null callback is skipped. Each row has to leave the button shown and interactable, because
    // all rows share it and the closing tap expects a click.
    struct Case {
        const char* name;
        std::function<void()> beforePress;
        std::function<void()> whileHeld;
        int clicks;
    };
    const Case cases[] = {
        {"in play from press to release", nullptr, nullptr, 1},
        {"the button came into play under the finger", outOfPlay, inPlay, 0},
        {"the button appeared under the finger", hidden, shown, 0},
        {"the button left play and came back while held", nullptr, outAndBack, 0},
    };
    for (const Case& press : cases) {
        SCOPED_TRACE(press.name);
        clicks = 0;
        if (press.beforePress)
            press.beforePress();
        Press(centre);
        if (press.whileHeld)
            press.whileHeld();
        world.StepFrame();
        Release(centre);
        EXPECT_EQ(clicks, press.clicks);
        // The counter is not reset before this tap, so it must add exactly one: 0 becomes 1 after
        // a refused press, 1 becomes 2 after a counted one.
        Tap(centre);
        EXPECT_EQ(clicks, press.clicks + 1) << "the next tap presses it";
    }
}

TEST_F(PointerEventsTest, ClickOnALabelInsideTheButtonReachesTheButton) {
    Image* icon = MakeImage(&button->gameObject(), "Icon", {50, 50});
    // The icon has to be the topmost hit; otherwise the tap would land on the button's own image
    // and not show that a click on a child gets to the button.
    ASSERT_EQ(TopHit(centre), &icon->gameObject());
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ListenersAreCalledInOrderAndRebindingANameReplacesIt) {
    std::vector<int> calls;
    // Takes off the fixture's "Count" listener, which would otherwise appear among the names
    // compared below.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener("First", [&] { calls.push_back(1); });
    button->onClick.AddListener("Second", [&] { calls.push_back(2); });
    // The new callback takes the old one's slot instead of going to the end, hence the calls 3, 2
    // and the unchanged order of names.
    button->onClick.AddListener("First", [&] { calls.push_back(3); });
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(calls, (std::vector<int>{3, 2}));
    EXPECT_EQ(button->onClick.ListenerNames(), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(PointerEventsTest, ClickSimulatesATapOnlyOnShownObjects) {
    EXPECT_TRUE(ui.Click(button->gameObject()));
    EXPECT_EQ(clicks, 1);
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(ui.Click(button->gameObject()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, RegistryFindsLiveButtonsByPath) {
    ui.buttons().Register("MainScreen/playButton", button);
    EXPECT_EQ(ui.buttons().Find("MainScreen/playButton"), button);
    EXPECT_EQ(ui.buttons().Find("MainScreen/other"), nullptr);
    world.Destroy(&button->gameObject());
    // Nothing here unregisters the path: after this frame the registry must have dropped the
    // destroyed button by itself.
    world.StepFrame();
    EXPECT_EQ(ui.buttons().Find("MainScreen/playButton"), nullptr);
    EXPECT_TRUE(ui.buttons().Paths().empty());
}

// A vertical list whose rows are buttons: dragging over a row scrolls the list
// and must not click the row.
class ScrollListTest : public PointerEventsTest {
protected:
    ScrollListTest() {
        // The inherited button sits at the canvas centre, where the view goes, so it is hidden to
        // keep it out of these presses.
        button->gameObject().SetActive(false);
        GameObject* view = MakeElement(canvas, "View", {400, 400});
        view->AddComponent<Image>();
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* list = world.CreateGameObject("Content", &view->transform());
        auto* listArea = list->AddComponent<RectTransform>();
        // With both anchors and the pivot on the view's top edge, the content is as wide as the
        // view and hangs 1200 units down from its top. Position y 0 shows the top of the list, and
        // a larger y moves the list up.
        listArea->SetAnchors({0, 1}, {1, 1});
        listArea->SetPivot({0.5f, 1});
        listArea->SetSizeDelta({0, 1200});
        listArea->SetAnchoredPosition({0, 0});
        scroll->content = listArea;
        Image* row = MakeImage(list, "Row", {400, 100});
        row->rectTransform()->Place({0.5f, 1}, {400, 100}, {0, 0});
        rowButton = row->gameObject().AddComponent<Button>();
        rowButton->onClick.AddListener("Count", [this] { ++clicks; });
        content = listArea;
    }

    ScrollRect* scroll;
    RectTransform* content;
    Button* rowButton;
};

TEST_F(ScrollListTest, DragOverARowScrollsInsteadOfClicking) {
    // The view's top is at 960 + 200 = 1160 and the row is 100 tall, so y 1110 is the middle of
    // the row.
    Vec2 rowPoint{540, 960 + 200 - 50};
    Press(rowPoint);
    // This move passes the drag threshold at 60, so the next one, to 160, scrolls by 160 - 60 =
    // 100.
    Move(rowPoint + Vec2{0, 60});
    Move(rowPoint + Vec2{0, 160});
    EXPECT_FALSE(rowButton->isPressed());
    // The drag starts where it passed the threshold, so the list follows from there.
    EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3f);
    Release(rowPoint + Vec2{0, 160});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollListTest, ElasticListSpringsBackAfterBeingPulledPastItsTop) {
    Vec2 point{540, 960};
    Press(point);
    Move(point + Vec2{0, -40});
    Move(point + Vec2{0, -300});
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -300)
        << "pulled past the end, the list moves less than the finger";
    Release(point + Vec2{0, -300});
    for (int frame = 0; frame < 120; ++frame)
        world.StepFrame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollListTest, ClampedListStopsAtItsEndsAndNormalizedPositionReadsThem) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Vec2 point{540, 960};
    Press(point);
    Move(point + Vec2{0, 20});
    // The finger asks for far more than the 800 units the list can travel, so only the clamp can
    // produce the position expected below.
    Move(point + Vec2{0, 2000});
    Release(point + Vec2{0, 2000});
    world.StepFrame();
    EXPECT_NEAR(content->anchoredPosition().y, 800, 0.5f) << "1200 of content in a 400 view";
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-3f);
    // Vertically 0 is the bottom end and 1 the top, so this brings the content back to y 0.
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollListTest, WheelScrollsTheListUnderThePointer) {
    // Two wheel steps with a negative y move the content up by 80, which is 40 units a step,
    // without any press.
    ui.Scroll(ui.WorldToCanvas({540, 960}), {0, -2});
    world.StepFrame();
    EXPECT_NEAR(content->anchoredPosition().y, 80, 1e-3f);
}

}  // namespace
}  // namespace engine::ui

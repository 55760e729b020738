/*
 * Checks how anchors, pivot, size and offset turn into a world rectangle, and that the result
 * stays right when an element is moved, scaled or reparented or the screen is resized. Each test
 * builds its elements under a fresh 1080 x 1920 canvas whose lower left corner is the world
 * origin. Expected numbers are worked out by hand from that size. Tests that change the screen or
 * the hierarchy run UpdateLayout before they read the rectangles again.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::ui {
namespace {

using RectTransformTest = UiFixture;

// One row of the placement table. `sizeDelta` is added to the span between the anchors, so it is
// the plain size when both anchors coincide and an inset when it is negative on a stretched
// element.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expectedWorld;  // on the 1080 x 1920 canvas, y up
};

// Take "top-right corner": the anchor is at (1080, 1920), the offset puts the pivot at (1060,
// 1880), and as the pivot is the box's own top right corner, its lower left is (1060 - 300, 1880 -
// 120) = (760, 1760). In "full stretch inset" the width is 1080 - 100 = 980, which leaves 50 on
// either side.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheElementOnTheCanvas) {
    const LayoutCase cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {440, 910, 200, 100}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {300, 120}, {-20, -40}, {760, 1760, 300, 120}},
        {"full stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}, {50, 100, 980, 1720}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 30}, {0, 30, 1080, 150}},
        {"pivot moves the box, not the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {10, 10},
         {550, 970, 100, 100}},
    };
    GameObject* canvas = MakeCanvas();
    for (const LayoutCase& layout : cases) {
        SCOPED_TRACE(layout.name);
        GameObject* object = world.CreateGameObject(layout.name, &canvas->transform());
        auto* area = object->AddComponent<RectTransform>();
        area->SetAnchors(layout.anchorMin, layout.anchorMax);
        area->SetPivot(layout.pivot);
        area->SetSizeDelta(layout.sizeDelta);
        area->SetAnchoredPosition(layout.anchoredPosition);
        Rect placed = area->WorldRect();
        EXPECT_NEAR(placed.x, layout.expectedWorld.x, 1e-3f);
        EXPECT_NEAR(placed.y, layout.expectedWorld.y, 1e-3f);
        EXPECT_NEAR(placed.width, layout.expectedWorld.width, 1e-3f);
        EXPECT_NEAR(placed.height, layout.expectedWorld.height, 1e-3f);
    }
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = MakeElement(canvas, "Box", {100, 100}, {30, 40});
    auto* area = box->GetComponent<RectTransform>();
    Vec3 local = box->transform().localPosition();
    // The move goes past the RectTransform, which still has to report it: 30 - 500 = -470 across,
    // with 40 unchanged.
    box->transform().SetLocalPosition(local + Vec3{-500, 0, 0});
    EXPECT_EQ(area->anchoredPosition(), (Vec2{-470, 40}));
}

TEST_F(RectTransformTest, ResizedScreenKeepsCornerAnchoredElementsInTheirCorner) {
    GameObject* canvas = MakeCanvas();
    GameObject* badge = world.CreateGameObject("Badge", &canvas->transform());
    auto* area = badge->AddComponent<RectTransform>();
    area->Place({1, 1}, {100, 100}, {-10, -10});
    ui.SetScreenSize({1440, 1920});  // a wider screen: the canvas grows in width
    ui.UpdateLayout();
    Rect placed = area->WorldRect();
    // Read after the layout, so the corner is compared with the canvas as it is now and not with a
    // fixed width.
    Vec2 canvasSize = ui.canvasSize();
    EXPECT_NEAR(placed.xMax(), canvasSize.x - 10, 1e-3f);
    EXPECT_NEAR(placed.yMax(), canvasSize.y - 10, 1e-3f);
    EXPECT_EQ(area->anchoredPosition(), (Vec2{-10, -10}));
}

TEST_F(RectTransformTest, ScaleShrinksTheWorldRectangleAroundThePivot) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = MakeElement(canvas, "Box", {200, 200});
    // The pivot is the centre, so halving the scale takes 50 units off every side and the centre
    // stays at (540, 960).
    box->transform().SetLocalScale({0.5f, 0.5f, 1});
    Rect placed = box->GetComponent<RectTransform>()->WorldRect();
    EXPECT_NEAR(placed.width, 100, 1e-3f);
    EXPECT_NEAR(placed.center().x, 540, 1e-3f);
    EXPECT_NEAR(placed.center().y, 960, 1e-3f);
}

TEST_F(RectTransformTest, TheFramesLayoutFollowsWhatWasMovedOrReparentedSinceTheLastOne) {
    GameObject* canvas = MakeCanvas();
    GameObject* small = MakeElement(canvas, "Small", {200, 200}, {-300, 0});
    GameObject* big = MakeElement(canvas, "Big", {600, 600}, {200, 0});
    GameObject* panel = world.CreateGameObject("Panel", &small->transform());
    panel->AddComponent<RectTransform>()->Stretch();
    GameObject* corner = world.CreateGameObject("Corner", &panel->transform());
    auto* area = corner->AddComponent<RectTransform>();
    // The corner box shares the panel's top right corner, so its right and top edges show where
    // the panel ends. "Small" is centred at (240, 960) and 200 wide and tall, which gives 340 and
    // 1060.
    area->Place({1, 1}, {50, 50});
    ui.UpdateLayout();
    EXPECT_NEAR(area->WorldRect().xMax(), 340, 1e-3f);
    EXPECT_NEAR(area->WorldRect().yMax(), 1060, 1e-3f);

    // The stretched panel grows with its new parent, and its corner goes along.
    panel->transform().SetParent(&big->transform(), false);
    // "Big" is centred at (740, 960) with a half size of 300, so the same corner is now at (1040,
    // 1260).
    ui.UpdateLayout();
    EXPECT_NEAR(area->WorldRect().xMax(), 1040, 1e-3f);
    EXPECT_NEAR(area->WorldRect().yMax(), 1260, 1e-3f);

    // Moved while hidden: the move is taken over as it is.
    big->SetActive(false);
    // The box moves while its ancestor is inactive, and a layout runs before the ancestor comes
    // back. The offset must survive both layouts: 0 - 100 = -100, and the right edge goes from
    // 1040 to 940.
    corner->transform().Translate({-100, 0, 0});
    ui.UpdateLayout();
    big->SetActive(true);
    ui.UpdateLayout();
    EXPECT_EQ(area->anchoredPosition(), (Vec2{-100, 0}));
    EXPECT_NEAR(area->WorldRect().xMax(), 940, 1e-3f);
}

}  // namespace
}  // namespace engine::ui

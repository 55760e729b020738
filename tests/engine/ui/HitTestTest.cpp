/*
 * Checks which interface object a point lands on, using UiSystem::RaycastAll and the fixture's
 * `TopHit`, which takes the first hit or null. The constructor builds one canvas with two
 * overlapping images, and each test changes one thing, such as a group, a mask, an enabled flag or
 * a scale, then asks again. When Front stops taking hits, Back behind it becomes the answer, so a
 * wrong result is told apart from no hit at all. Points are in world space, y up, and no frame is
 * stepped between a change and the next query.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {

// Two overlapping boxes in the canvas centre: "Back" drawn first, "Front" over it.
class HitTestTest : public UiFixture {
protected:
    // Creation order matters: FrontHolder is added after Back, so its subtree lies on top. The
    // holder carries no graphic and never counts as a hit itself; it gives tests a parent to
    // change without touching Front.
    HitTestTest() {
        canvas = MakeCanvas();
        back = MakeImage(canvas, "Back", {400, 400});
        frontHolder = MakeElement(canvas, "FrontHolder", {400, 400});
        front = MakeImage(frontHolder, "Front", {200, 200});
    }

    GameObject* canvas;
    Image* back;
    GameObject* frontHolder;
    Image* front;
    const Vec2 centre{540, 960};
};

TEST_F(HitTestTest, LaterSiblingIsHitFirst) {
    auto hits = ui.RaycastAll(centre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, &front->gameObject());
    EXPECT_EQ(hits[1].gameObject, &back->gameObject());
    // Around x = 540, Front reaches from 440 to 640 and Back from 340 to 740, so x = 690 meets
    // Back alone.
    EXPECT_EQ(TopHit({540 + 150, 960}), &back->gameObject());  // outside Front, inside Back
    EXPECT_EQ(TopHit({10, 10}), nullptr);
}

TEST_F(HitTestTest, CanvasGroupsLetThePointerThroughOnlyWhenTheyStopBlocking) {
    auto* group = frontHolder->AddComponent<CanvasGroup>();
    group->alpha = 0;
    EXPECT_EQ(TopHit(centre), &front->gameObject()) << "a transparent group still takes hits";
    group->blocksRaycasts = false;
    EXPECT_EQ(TopHit(centre), &back->gameObject());
    // `blocksRaycasts` is still false here; disabling the component is what makes the setting stop
    // counting.
    group->SetEnabled(false);
    EXPECT_EQ(TopHit(centre), &front->gameObject()) << "a disabled group has no say";
}

TEST_F(HitTestTest, NestedGroupThatBlocksCannotUndoAParentThatDoesNot) {
    frontHolder->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // A hit needs every enclosing group to block, so the inner true does not win over the outer
    // false.
    front->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(TopHit(centre), &back->gameObject());
}

TEST_F(HitTestTest, MaskClipsHitsOfItsSubtreeToItsRectangle) {
    // Front's holder becomes a 100-wide window: Front sticks out of it on both sides.
    frontHolder->GetComponent<RectTransform>()->SetSizeDelta({100, 400});
    // The mask leaves x from 490 to 590. The point at 620 is still inside Front, which keeps its
    // own width of 200, but it falls through to Back.
    frontHolder->AddComponent<RectMask>();
    EXPECT_EQ(TopHit(centre), &front->gameObject());
    EXPECT_EQ(TopHit({540 + 80, 960}), &back->gameObject()) << "inside Front but outside the mask";
}

TEST_F(HitTestTest, InactiveObjectsDisabledGraphicsAndNonTargetsAreNotHit) {
    // Each switch is put back before the next one is tried, so every check has a single cause.
    front->raycastTarget = false;
    EXPECT_EQ(TopHit(centre), &back->gameObject());
    front->raycastTarget = true;
    front->SetEnabled(false);
    EXPECT_EQ(TopHit(centre), &back->gameObject());
    front->SetEnabled(true);
    // Front itself stays active; its inactive parent is enough to remove it.
    frontHolder->SetActive(false);
    EXPECT_EQ(TopHit(centre), &back->gameObject());
}

TEST_F(HitTestTest, DisabledNestedCanvasHidesItsSubtree) {
    frontHolder->AddComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(TopHit(centre), &back->gameObject());
    EXPECT_FALSE(ui.IsShown(front->gameObject()));
    EXPECT_TRUE(ui.IsShown(back->gameObject()));
}

TEST_F(HitTestTest, HigherLayerAndSortingOrderCanvasesComeFirst) {
    // The layer is compared before the sorting order: Popup with order 0 comes ahead of Screen
    // with order 5, which in turn beats the fixture's Screen canvas with order 0.
    GameObject* popupLayer = MakeCanvas(CanvasLayer::Popup, 0);
    Image* popup = MakeImage(popupLayer, "Popup", {100, 100});
    GameObject* screenTop = MakeCanvas(CanvasLayer::Screen, 5);
    Image* overlay = MakeImage(screenTop, "Overlay", {100, 100});
    auto hits = ui.RaycastAll(centre);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].gameObject, &popup->gameObject());
    EXPECT_EQ(hits[1].gameObject, &overlay->gameObject());
    EXPECT_EQ(hits[2].gameObject, &front->gameObject());
}

TEST_F(HitTestTest, ZeroScaleElementTakesNoHits) {
    // The subtree collapses onto its centre, which is exactly the point tested, so even that point
    // must not count as a hit.
    frontHolder->transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(TopHit(centre), &back->gameObject());
}

}  // namespace
}  // namespace engine::ui

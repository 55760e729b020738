/*
 * Checks the tweens that move, scale and turn a Transform, in world and in local space. Most tests
 * use linear easing over 1 s and stop after two frames of 0.25 s, so the expected value is the
 * midpoint between start and end. Angles are compared by their difference, since one orientation
 * can be read back as several numbers.
 */
#include <gtest/gtest.h>

#include "TweenTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace engine {
namespace {

class TransformTween : public TweenTestWorld {
protected:
    Transform& Make(const char* name) { return world.CreateGameObject(name)->transform(); }
};

void ExpectVec(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTween, MovesAndScales) {
    Transform& parent = Make("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("child");
    child.SetParent(&parent, false);
    Transform& box = Make("box");
    Tween::Move(child, {10, 4, 0}, 1).SetEase(Ease::Linear);
    Tween::Scale(box, 3, 1).SetEase(Ease::Linear);
    // The parent's scale of 2 halves world distances: world y 2 is local y 1. The box goes from 1
    // to 3 and is at 2.
    Frames(2);
    ExpectVec(child.position(), {10, 2, 0});
    ExpectVec(child.localPosition(), {0, 1, 0});
    ExpectVec(box.localScale(), {2, 2, 2});
    // These two start while the first pair still has 0.5 s to run, so all four end on the same
    // frame. The later ones write last and win: the child takes its local end position and the box
    // its y of 1, while x and z keep the 3 from Scale.
    Tween::LocalMove(child, {0, 0, 2}, 0.5f).SetEase(Ease::Linear);
    Tween::ScaleY(box, 1, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    ExpectVec(child.localPosition(), {0, 0, 2});
    ExpectVec(box.localScale(), {3, 1, 3});
}

TEST_F(TransformTween, OneAxisKeepsChangesToTheOthers) {
    Transform& node = Make("node");
    Tween::LocalMoveY(node, -1, 1).SetEase(Ease::Linear);
    Tween::MoveX(node, 4, 1).SetEase(Ease::Linear);
    Frames(2);
    // z changes while both tweens run. Each one writes just its own axis, so the 7 survives to the
    // end.
    node.SetLocalPosition({node.localPosition().x, node.localPosition().y, 7});
    Frames(2);
    ExpectVec(node.localPosition(), {4, -1, 7});
}

TEST_F(TransformTween, SnappingRoundsHalvesToEven) {
    Transform& node = Make("node");
    Tween::Move(node, {5, 1, 3}, 1, true).SetEase(Ease::Linear);
    Frames(2);  // (2.5, 0.5, 1.5)
    // Rounding halves away from zero would give {3, 1, 2} instead.
    ExpectVec(node.position(), {2, 0, 2});
}

TEST_F(TransformTween, RotateTurnsEachAxisTheShortWay) {
    struct Case {
        float fromYaw;
        float toYaw;
        RotateMode mode;
        float halfwayYaw;
    };
    // Fast reduces the turn to at most half a circle: 350 to 10 is +20 and passes 0, and 0 to -90
    // passes -45, which is 315. A turn of exactly 180 goes upwards, so 10 to 190 passes 100.
    // FastBeyond360 takes the full 540 and is at 270 halfway.
    const Case cases[] = {
        {350, 10, RotateMode::Fast, 0},           {350, 370, RotateMode::Fast, 0},
        {0, -90, RotateMode::Fast, 315},          {10, 190, RotateMode::Fast, 100},
        {0, 540, RotateMode::FastBeyond360, 270},
    };
    for (const Case& turn : cases) {
        SCOPED_TRACE(std::to_string(turn.fromYaw) + " to " + std::to_string(turn.toYaw));
        Transform& node = Make("node");
        node.SetEulerAngles({0, turn.fromYaw, 0});
        Tween::Rotate(node, {0, turn.toYaw, 0}, 1, turn.mode).SetEase(Ease::Linear);
        Frames(2);
        // DeltaAngle wraps around the circle, so a reading of 359.9999 still matches 0.
        EXPECT_NEAR(Mathf::DeltaAngle(node.eulerAngles().y, turn.halfwayYaw), 0, 1e-3f);
    }
}

TEST_F(TransformTween, LocalRotateAndRelativeTurns) {
    Transform& parent = Make("parent");
    parent.SetEulerAngles({0, 90, 0});
    Transform& child = Make("child");
    child.SetParent(&parent, false);
    Tween::LocalRotate(child, {0, 0, 90}, 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_NEAR(Mathf::DeltaAngle(child.localEulerAngles().z, 90), 0, 1e-3f);
    // Relative: the end is a turn to add, taken in full.
    Tween::LocalRotate(child, {0, 0, 270}, 1).SetEase(Ease::Linear).SetRelative();
    Frames(2);
    // 90 + 270 / 2 = 225. The short way round would be a turn of -90 and would stand at 45 here.
    EXPECT_NEAR(Mathf::DeltaAngle(child.localEulerAngles().z, 225), 0, 1e-3f);
}

// The helpers set the transform as the target themselves, so one Kill by that pointer finds both
// tweens.
TEST_F(TransformTween, TheTransformIsTheTarget) {
    Transform& node = Make("node");
    Tween::Move(node, {1, 0, 0}, 1);
    Tween::Scale(node, 2, 1);
    EXPECT_TRUE(tweens.IsTweening(&node));
    EXPECT_EQ(tweens.Kill(&node), 2);
}

}  // namespace
}  // namespace engine

/*
 * Runs a whole world frame by frame and reads where the output camera ends up, to pin down how the
 * brain chooses a live virtual camera and blends towards it. Cameras differ in their place on the
 * X axis, so a blend can be followed through a single number. Most tests let one camera go live
 * first, then activate another and count frames of 0.02 s; the default blend lasts 2 s, or 100
 * frames.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

constexpr double kFrame = 0.02;

class CameraBrainTest : public ::testing::Test {
protected:
    // Nothing here tells the brain which camera to drive. It has to find this one by itself, and
    // OutputCameraTakesPoseAndFieldOfView checks that it does.
    CameraBrainTest() {
        GameObject* view = world.CreateGameObject("Main Camera");
        view->tag = "MainCamera";
        output = view->AddComponent<Camera>();
        brain = &world.System<CameraBrain>();
    }

    // A still camera at x on the X axis, looking along +Z.
    VirtualCamera* MakeCamera(const char* name, float x, int priority = 10, bool active = true) {
        GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(Vec3(x, 0, 0));
        // Set before the component is added, so a camera made inactive is not enabled on the way,
        // and its first SetActive(true) is its activation.
        object->SetActive(active);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->priority = priority;
        return camera;
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            world.StepFrame(kFrame);
    }
    // Cameras are placed at y = z = 0, so x alone tells how far a blend has come.
    float OutputX() const { return output->transform().position().x; }

    World world;
    Camera* output = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, BlendEasesInAndOutOverTheDefaultTime) {
    MakeCamera("From", 0);
    // Makes the first camera live before the second turns up. Otherwise there would be nothing to
    // blend from.
    Frames(1);
    VirtualCamera* to = MakeCamera("To", 10, 10, false);
    to->gameObject().SetActive(true);
    struct Case {
        int frames;      // total since the activation, at 0.02 s
        float expected;  // 10 * (3t^2 - 2t^3) with t = time / 2 s
    };
    int done = 0;
    // After 25 frames t = 0.5 / 2 = 0.25, and 10 * (0.1875 - 0.03125) = 1.5625. The counts are
    // running totals, so the loop steps only the difference.
    for (Case test : {Case{25, 1.5625f}, Case{50, 5}, Case{75, 8.4375f}, Case{100, 10}}) {
        SCOPED_TRACE(test.frames);
        Frames(test.frames - done);
        done = test.frames;
        EXPECT_NEAR(OutputX(), test.expected, 1e-3f);
    }
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), to);
}

TEST_F(CameraBrainTest, PriorityPicksTheLiveCameraAndTiesGoToTheLatest) {
    // Blends of no length finish in the frame they start, so one frame after each change is enough
    // to see its result.
    brain->defaultBlend.time = 0;
    VirtualCamera* play = MakeCamera("Play", 0, 10);
    VirtualCamera* close = MakeCamera("Close", 5, 20);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), close);
    EXPECT_FLOAT_EQ(OutputX(), 5);

    close->gameObject().SetActive(false);  // the arena hands over to the play camera
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), play);

    VirtualCamera* other = MakeCamera("Other", -5, 10);  // same priority, newer
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), other);
    // Both writes fall between two frames. The brain acts on the priority it finds when a frame
    // runs, not on assignments, so the tie stays with the other camera.
    play->priority = 9;
    play->priority = 10;  // back where it was: no change seen
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), other);
    play->priority = 11;
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), play);
    play->priority = 10;  // a priority change is an activation: it keeps the tie
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), play);
    // Wins the tie without touching the priority.
    other->MoveToTopOfPrioritySubqueue();
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), other);
    EXPECT_TRUE(other->IsLive());
    EXPECT_FALSE(play->IsLive());
}

TEST_F(CameraBrainTest, BlendTimeSetInTheActivationFrameIsUsedAndZeroCuts) {
    VirtualCamera* a = MakeCamera("A", 0);
    VirtualCamera* b = MakeCamera("B", 10, 10, false);
    Frames(1);
    // The time is set before the frame in which the brain notices the new camera, and that blend
    // must already use it: 25 frames of 0.02 s are 0.5 s.
    brain->defaultBlend.time = 0.5f;  // as the camera switcher does
    b->gameObject().SetActive(true);
    Frames(25);  // 0.5 s
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(OutputX(), 10);

    brain->defaultBlend.time = 0;
    b->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_FLOAT_EQ(OutputX(), 0);

    // The Cut style wins over the time, so the 2 s given here have no effect.
    brain->defaultBlend = {CameraBlendStyle::Cut, 2};
    b->gameObject().SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(OutputX(), 10);
}

TEST_F(CameraBrainTest, BlendsFollowGameTimeUnlessTheyIgnoreTheTimeScale) {
    MakeCamera("A", 0);
    VirtualCamera* b = MakeCamera("B", 10, 10, false);
    Frames(1);
    b->gameObject().SetActive(true);
    Frames(50);
    ASSERT_NEAR(OutputX(), 5, 1e-3f);
    // Game time now stands still while frames go on, and the blend must wait at the halfway point.
    Time::SetTimeScale(0);
    Frames(50);
    EXPECT_NEAR(OutputX(), 5, 1e-3f);
    // The second half of the blend, 1 s, now passes in 50 frames although the time scale is still
    // 0.
    brain->ignoreTimeScale = true;
    Frames(50);
    EXPECT_NEAR(OutputX(), 10, 1e-3f);
}

TEST_F(CameraBrainTest, ABlendInProgressIsTheSourceOfTheNextOne) {
    MakeCamera("A", 0);
    VirtualCamera* b = MakeCamera("B", 10, 10, false);
    VirtualCamera* c = MakeCamera("C", 20, 10, false);
    Frames(1);
    b->gameObject().SetActive(true);
    Frames(50);  // halfway from A to B: x = 5
    ASSERT_NEAR(OutputX(), 5, 1e-3f);
    c->gameObject().SetActive(true);
    Frames(1);  // no jump: the new blend starts where the old one stood
    // Had the old blend run on underneath, this frame would have brought it to about 5.15, outside
    // the tolerance. The source is therefore held still.
    EXPECT_NEAR(OutputX(), 5, 0.05f);
    // With the frame above this makes 100, so the new blend takes the full 2 s and is not
    // shortened.
    Frames(99);
    EXPECT_NEAR(OutputX(), 20, 1e-3f);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, GoingBackMidBlendTakesOnlyTheTimeSpent) {
    MakeCamera("A", 0);
    VirtualCamera* b = MakeCamera("B", 10, 10, false);
    Frames(1);
    b->gameObject().SetActive(true);
    // 25 of 100 frames, so x is about 1.56 when the way back begins.
    Frames(25);  // a quarter of the way in time
    float reached = OutputX();
    b->gameObject().SetActive(false);
    Frames(1);
    EXPECT_NEAR(OutputX(), reached, 0.1f);
    EXPECT_TRUE(brain->IsBlending());
    // One frame has already passed since the turn, which makes 25 in all.
    Frames(24);  // 0.5 s: as long as the blend had run
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(OutputX(), 0, 1e-3f);
}

TEST_F(CameraBrainTest, OutputCameraTakesPoseAndFieldOfView) {
    VirtualCamera* camera = MakeCamera("A", 3);
    camera->transform().SetRotation(Quaternion::Euler(30, 45, 0));
    camera->fieldOfView = 40;
    Frames(1);
    EXPECT_EQ(brain->outputCamera(), output);
    EXPECT_FLOAT_EQ(output->fieldOfView, 40);
    EXPECT_TRUE(Quaternion::Equal(output->transform().rotation(), Quaternion::Euler(30, 45, 0)));

    GameObject* other = world.CreateGameObject("Other Camera");
    auto* second = other->AddComponent<Camera>();
    brain->SetOutputCamera(second);
    camera->fieldOfView = 50;
    Frames(1);
    EXPECT_FLOAT_EQ(second->fieldOfView, 50);
    // The earlier output keeps its last value, since the brain writes only to the camera it now
    // drives.
    EXPECT_FLOAT_EQ(output->fieldOfView, 40);
}

TEST_F(CameraBrainTest, SourceCameraDestroyedMidBlendLeavesTheBlendGoing) {
    VirtualCamera* a = MakeCamera("A", 0);
    VirtualCamera* b = MakeCamera("B", 10, 10, false);
    Frames(1);
    b->gameObject().SetActive(true);
    Frames(50);
    world.Destroy(&a->gameObject());
    Frames(1);
    // The blend moves on to about 5.15 in this frame, hence the wide tolerance. A lost source
    // would show as a jump.
    EXPECT_NEAR(OutputX(), 5, 0.2f);
    Frames(49);
    EXPECT_NEAR(OutputX(), 10, 1e-3f);
}

}  // namespace
}  // namespace engine

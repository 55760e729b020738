/*
 * Checks two rigs that hang on a character or stand alone: the grab pack's smash and the
 * tentacle's motions. The fixture mounts the pack on a humanoid's back and listens for animation
 * events, noting each name and where the right claw was at that moment. Tests trigger the smash
 * and step time with Run; the tentacle test builds its own world and compares paths of the tip.
 */
#include "engine/anim/GrabPackRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/CharacterRig.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/anim/TentacleRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;

class GrabPackRigTest : public ::testing::Test {
protected:
    GrabPackRigTest() {
        GameObject* character = world.CreateGameObject("Player");
        GameObject* body = BuildHumanoidRig(&character->transform());
        Transform* back = body->GetComponent<CharacterRig>()->GetAttachment(RigPoint::Back);
        pack = BuildGrabPackRig(back);
        animator = pack->GetComponent<Animator>();
        claw = pack->GetComponent<CharacterRig>()->GetBone("Claw.R");
        animator->onEvent.Add(animator, 0, [this](const AnimationEvent& event) {
            events.push_back(event.function);
            // The position has to be taken inside the event, since the claw has moved on by the
            // time Run returns.
            clawAtHit = claw->position();
        });
    }

    void Run(float seconds) {
        // The small margin keeps rounding in the float sum from adding a step, which matters when
        // a test stops just short of the hit.
        for (float elapsed = 0; elapsed < seconds - 1e-4f; elapsed += kFrame)
            animator->Evaluate(kFrame);
    }

    World world;
    GameObject* pack = nullptr;
    Animator* animator = nullptr;
    Transform* claw = nullptr;
    std::vector<std::string> events;
    Vec3 clawAtHit{0};
};

TEST_F(GrabPackRigTest, SmashSlamsTheClawsDownInFrontAndSignalsTheHitOnce) {
    Run(0.5f);
    Vec3 clawAtRest = claw->position();
    EXPECT_GT(clawAtRest.y, 1.6f);  // folded over the head

    animator->ResetTrigger("Smash");
    animator->SetTrigger("Smash");
    Run(kFrame);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Smash");
    // Ends shortly before the hit; the three frames after it then carry the animation across that
    // moment.
    Run(kGrabPackSmashLength * kGrabPackHitTime - 0.03f);
    EXPECT_TRUE(events.empty());
    Run(0.06f);
    ASSERT_EQ(events, std::vector<std::string>{kGrabPackHitEvent});
    EXPECT_GT(clawAtHit.z, 0.6f);  // well in front of the wearer
    EXPECT_LT(clawAtHit.y, 0.8f);  // down near the ground

    // Long enough for the rest of the smash and the return to "Rest", so a second hit event would
    // show up here.
    Run(kGrabPackSmashLength);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Rest");
}

TEST_F(GrabPackRigTest, ATriggerDuringASmashStartsItAgain) {
    animator->SetTrigger("Smash");
    Run(0.2f);
    animator->SetTrigger("Smash");
    Run(kFrame);
    // Close to the start again, so the trigger restarted the state that was already playing.
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f);
    Run(kGrabPackSmashLength);
    EXPECT_EQ(events.size(), 1u);  // the first smash was cut before its hit
}

TEST(TentacleRigTest, EachTentacleSettingMovesTheTipItsOwnWay) {
    World world;
    GameObject* tentacle = BuildTentacleRig(nullptr);
    auto* animator = tentacle->GetComponent<Animator>();
    Transform* tip = tentacle->GetComponent<CharacterRig>()->GetBone("Segment.3");
    std::vector<std::vector<Vec3>> paths;
    for (float setting : {0.0f, 1.0f, 2.0f, 3.0f}) {
        // Setting the controller again restarts it, so all paths begin at the same moment and can
        // be compared frame by frame.
        animator->SetController(TentacleAnimatorController());
        animator->SetFloat("Tentacle", setting);
        std::vector<Vec3> path;
        for (int frame = 0; frame < 10; ++frame) {
            animator->Evaluate(0.1f);
            path.push_back(tip->position());
        }
        paths.push_back(path);
    }
    for (std::size_t a = 0; a < paths.size(); ++a) {
        SCOPED_TRACE(a);
        float travel = 0;
        // Uses the farthest distance from the first point, as a tip that swings back would end up
        // near its start.
        for (const Vec3& point : paths[a])
            travel = std::max(travel, Vector3::Distance(paths[a].front(), point));
        EXPECT_GT(travel, 0.05f);
        for (std::size_t b = a + 1; b < paths.size(); ++b) {
            float apart = 0;
            for (std::size_t frame = 0; frame < paths[a].size(); ++frame) {
                // Over ten frames the limit of 0.1 asks for an average gap of just over 0.01.
                apart += Vector3::Distance(paths[a][frame], paths[b][frame]);
            }
            EXPECT_GT(apart, 0.1f) << "same as setting " << b;
        }
    }
}

}  // namespace
}  // namespace engine

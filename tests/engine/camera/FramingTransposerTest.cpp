/*
 * Checks the camera body that keeps a followed target centred at a fixed distance. Two tests call
 * Apply directly, passing the camera's position, rotation, target, time step and whether to damp.
 * The last runs it inside a world, through a virtual camera that follows an object. Damping is the
 * time in which 99 percent of the gap is closed.
 */
#include "engine/camera/FramingTransposer.h"

#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

TEST(FramingTransposerTest, KeepsTheTargetCentredAtTheDistanceAlongTheCameraAxis) {
    FramingTransposer body;
    body.cameraDistance = 12;
    Quat tilted = Quaternion::Euler(50, 180, 0);  // looking down at the arena from behind
    Vec3 target(1, 0, 2);
    // Without damping the starting position must not matter, so it is put far from the answer.
    Vec3 placed = body.Apply(Vec3(40, 40, 40), tilted, target, 0.02f, false);
    // Turns the offset into the camera's own axes: centred means x and y are 0, and the distance
    // lies along z.
    Vec3 local = glm::inverse(tilted) * (target - placed);
    EXPECT_NEAR(local.x, 0, 1e-4f);
    EXPECT_NEAR(local.y, 0, 1e-4f);
    EXPECT_NEAR(local.z, 12, 1e-4f);
}

TEST(FramingTransposerTest, DampingClosesAllButOnePercentInTheDampingTime) {
    FramingTransposer body;
    body.cameraDistance = 0;
    Vec3 position(0, 0, 0);
    // Fifty steps must together leave 0.01 of the gap, so each leaves about 0.912 of it.
    for (int frame = 0; frame < 50; ++frame) {
        position = body.Apply(position, Quaternion::identity, Vec3(10, 0, 0), 0.02f, true);
    }
    EXPECT_NEAR(position.x, 9.9f, 1e-3f);  // 1 s of 1 s damping
    body.xDamping = 0;
    EXPECT_FLOAT_EQ(body.Apply(Vec3(0), Quaternion::identity, Vec3(10, 0, 0), 0.02f, true).x, 10);
    body.xDamping = 1;
    // No time has passed, so a damped camera must not move at all.
    EXPECT_FLOAT_EQ(body.Apply(Vec3(0), Quaternion::identity, Vec3(10, 0, 0), 0, true).x, 0);
}

TEST(FramingTransposerTest, FollowingCameraMovesWithItsTargetAndKeepsItsRotation) {
    World world;
    GameObject* player = world.CreateGameObject("Player");
    GameObject* object = world.CreateGameObject("Play Camera");
    Quat view = Quaternion::Euler(40, 180, 0);
    object->transform().SetRotation(view);
    auto* camera = object->AddComponent<VirtualCamera>();
    camera->follow = &player->transform();
    camera->framingTransposer().cameraDistance = 15;

    world.StepFrame(0.02);  // just enabled: placed at once
    Vec3 expected = player->transform().position() - view * Vector3::forward * 15.0f;
    EXPECT_NEAR(Vector3::Distance(object->transform().position(), expected), 0, 1e-4f);

    player->transform().SetPosition(Vec3(0, 0, 4));
    // 3 s at 1 s damping would leave a millionth of the gap, far below the tolerance.
    for (int frame = 0; frame < 150; ++frame)
        world.StepFrame(0.02);
    expected = player->transform().position() - view * Vector3::forward * 15.0f;
    EXPECT_NEAR(Vector3::Distance(object->transform().position(), expected), 0, 1e-3f);
    EXPECT_TRUE(Quaternion::Equal(object->transform().rotation(), view));
    EXPECT_NEAR(Vector3::Distance(camera->state().position, expected), 0, 1e-3f);
}

}  // namespace
}  // namespace engine

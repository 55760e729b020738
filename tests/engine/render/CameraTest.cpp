/*
 * Checks the camera's mapping between world points and viewport coordinates, where (0.5, 0.5) is
 * the middle of the picture. The first test projects known points and looks at which half they
 * land in, so a mirrored axis is caught. The second sends viewport points out as rays and projects
 * them back, so the two directions of the mapping must agree.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Camera, ThePictureIsNotMirroredInTheLeftHandedWorld) {
    World world;
    GameObject* object = world.CreateGameObject("camera");
    auto* camera = object->AddComponent<Camera>();
    camera->aspect = 1;
    struct Case {
        const char* name;
        Vec3 euler;
        Vec3 point;
        // False also covers a point on the middle line, such as the one straight up ahead with x =
        // 0.
        bool right;  // on the right half of the picture
        bool top;
    };
    // The camera's right is transform.right(): +X when looking along +Z.
    const Case cases[] = {
        {"ahead, to the right", {0, 0, 0}, {2, 0, 10}, true, false},
        {"ahead, up", {0, 0, 0}, {0, 2, 10}, false, true},
        {"turned round: +X is on the left", {0, 180, 0}, {2, 0, -10}, false, false},
        {"turned right: -Z is on the right", {0, 90, 0}, {10, 0, -2}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        object->transform().SetRotation(Quaternion::Euler(c.euler));
        const Vec3 viewport = camera->WorldToViewportPoint(c.point);
        // A positive z means that the point is in front of the camera; for one behind it, left and
        // right would say nothing.
        EXPECT_GT(viewport.z, 0);
        // The small margin keeps a point on the middle line from counting as right or top through
        // rounding.
        EXPECT_EQ(viewport.x > 0.5f + 1e-4f, c.right);
        EXPECT_EQ(viewport.y > 0.5f + 1e-4f, c.top);
        // The projection agrees with the transform's own axes.
        EXPECT_EQ(glm::dot(c.point, object->transform().right()) > 0, c.right);
    }
}

TEST(Camera, ViewportRaysAndPointsAreInverse) {
    World world;
    GameObject* object = world.CreateGameObject("camera");
    // An off-origin, tilted pose and a narrow aspect make a swapped axis or a forgotten offset
    // show up.
    object->transform().SetPosition({1, 5, -3});
    object->transform().SetRotation(Quaternion::Euler(40, 20, 0));
    auto* camera = object->AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->aspect = 9.0f / 16.0f;
    const Camera::ViewRay center = camera->ViewportPointToRay({0.5f, 0.5f});
    EXPECT_NEAR(glm::dot(center.direction, object->transform().forward()), 1, 1e-5f);
    for (const Vec2 viewport : {Vec2(0.1f, 0.9f), Vec2(0.8f, 0.3f), Vec2(0, 0)}) {
        const Camera::ViewRay ray = camera->ViewportPointToRay(viewport);
        // Every point in front along one viewing ray projects to the same viewport position, so
        // the distance of 12 is arbitrary.
        const Vec3 back = camera->WorldToViewportPoint(ray.origin + ray.direction * 12.0f);
        EXPECT_NEAR(back.x, viewport.x, 1e-4f);
        EXPECT_NEAR(back.y, viewport.y, 1e-4f);
    }
}

}  // namespace
}  // namespace engine

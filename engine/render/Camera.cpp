/*
 * Turns the object's transform and the lens fields into view and projection matrices, and maps
 * between world points and viewport coordinates. DrawnPosition and DrawnViewMatrix add drawOffset;
 * the other conversions use the plain transform. Enabling registers the camera with the
 * RenderSystem, which main() asks for the main camera.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The world is left-handed (Z forward), OpenGL's camera space right-handed (looking down -Z).
const Mat4 kFlipZ = glm::scale(Mat4(1), Vec3(1, 1, -1));

}  // namespace

Mat4 Camera::ViewMatrix() const {
    const Transform& own = transform();
    const Mat4 rotation = glm::mat4_cast(own.rotation());
    const Mat4 cameraToWorld = glm::translate(Mat4(1), own.position()) * rotation;
    // The flip comes after the inverse: a point 5 units ahead is (0, 0, 5) in the camera's own
    // axes and gets z = -5.
    return kFlipZ * glm::inverse(cameraToWorld);
}

Vec3 Camera::DrawnPosition() const {
    const Transform& own = transform();
    return own.position() + own.rotation() * drawOffset;
}

Mat4 Camera::DrawnViewMatrix() const {
    const Mat4 cameraToWorld =
        glm::translate(Mat4(1), DrawnPosition()) * glm::mat4_cast(transform().rotation());
    return kFlipZ * glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix() const {
    // Keeps 0 < near < far, since the projection divides by their difference: near 0.3 with far
    // 0.1 gives far 0.3003.
    const float near = std::max(nearClipPlane, 1e-4f);
    const float far = std::max(farClipPlane, near * 1.001f);
    return glm::perspective(fieldOfView * Mathf::Deg2Rad, std::max(aspect, 1e-4f), near, far);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // w is 0 in the camera's own plane; the small divisor avoids a division by zero.
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Camera::ViewRay Camera::ViewportPointToRay(const Vec2& viewport) const {
    const float tanHalf = Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // A point on the plane one unit ahead: viewport (0.5, 0.5) gives (0, 0, 1), the top edge y =
    // tanHalf.
    const Vec3 local((viewport.x * 2 - 1) * tanHalf * aspect, (viewport.y * 2 - 1) * tanHalf, 1);
    const Transform& own = transform();
    return {own.position(), glm::normalize(own.rotation() * local)};
}

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world)
        return nullptr;
    auto* system = world->FindSystem<RenderSystem>();
    return system ? system->MainCamera() : nullptr;
}

void Camera::OnEnable() {
    world().System<RenderSystem>().Register(this);
}

void Camera::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>())
        system->Unregister(this);
}

}  // namespace engine

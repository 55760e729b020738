/*
 * Keeps the component registered with the world's render system while it is enabled, and builds
 * its matrix afresh from the current transform on each call.
 */
#include "engine/render/DrawDeform.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 DrawDeform::WorldMatrix() const {
    const Transform& where = transform();
    // The conjugate of a unit quaternion is its inverse, so this undoes position and then
    // rotation, the exact reverse of toWorld.
    const Mat4 toLocal =
        glm::mat4_cast(glm::conjugate(where.rotation())) * glm::translate(Mat4(1), -where.position());
    const Mat4 toWorld = glm::translate(Mat4(1), where.position()) * glm::mat4_cast(where.rotation());
    return toWorld * glm::scale(Mat4(1), scale) * toLocal;
}

void DrawDeform::OnEnable() {
    world().System<RenderSystem>().Register(this);
}

void DrawDeform::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>())
        system->Unregister(this);
}

}  // namespace engine

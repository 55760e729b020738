/*
 * Computes the pose of one virtual camera from its targets and signs it on and off with the camera
 * brain. Each update moves the object first and turns it second, then stores the result for the
 * brain to read.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void VirtualCamera::MoveToTopOfPrioritySubqueue() {
    if (auto* brain = world().FindSystem<CameraBrain>())
        brain->Activate(*this);
}

bool VirtualCamera::IsLive() const {
    auto* brain = world().FindSystem<CameraBrain>();
    return brain && brain->IsLive(*this);
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    Transform& own = transform();
    Vec3 position = own.position();
    Quat rotation = own.rotation();
    if (Transform* target = follow.Get()) {
        position = _body.Apply(position, rotation, target->position(), deltaTime, previousStateIsValid);
        own.SetPosition(position);
    }
    // Aims from the position the follow step has just produced, so the two steps can't be swapped.
    if (Transform* target = lookAt.Get()) {
        Vec3 direction = target->position() - position;
        // Closer than 0.0001 units there is no usable direction, and the old rotation stays.
        if (glm::dot(direction, direction) > 1e-8f) {
            rotation = Quaternion::LookRotation(direction, Vector3::up);
            own.SetRotation(rotation);
        }
    }
    _state = {position, rotation, fieldOfView};
    previousStateIsValid = true;
}

void VirtualCamera::OnEnable() {
    previousStateIsValid = false;
    // Filled before Add, so the brain has a current pose to read even before the first update.
    _state = {transform().position(), transform().rotation(), fieldOfView};
    world().System<CameraBrain>().Add(*this);
}

void VirtualCamera::OnDisable() {
    if (auto* brain = world().FindSystem<CameraBrain>())
        brain->Remove(*this);
}

}  // namespace engine

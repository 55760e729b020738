#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"

namespace engine {

class Rigidbody;

namespace detail {
class Simulation;
struct JointSlot;
struct JointSpec;
}  // namespace detail

// Ties the Rigidbody on its own object to connectedBody (or to a fixed point
// of the world when that is null) at anchor. The pose of the two bodies when
// the joint first joins the world is its rest pose; limits are measured from
// it. It works while it is active and enabled and at least one of the two
// bodies is dynamic; a joint whose connected body is gone holds nothing.
// Joined bodies do not collide with each other unless enableCollision is set.
class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return _connectedBody.Get(); }
    // Changing it makes the current poses the new rest pose.
    void SetConnectedBody(Rigidbody* body);
    // The joint's point in the object's frame (scaled with the object).
    Vec3 anchor() const { return _anchor; }
    void SetAnchor(const Vec3& value);
    // The main axis in the object's frame: the hinge axis or the twist axis.
    Vec3 axis() const { return _axis; }
    void SetAxis(const Vec3& value);
    bool enableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool value);

    // What the joint asks of the physics world.
    virtual detail::JointSpec Spec() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint() = default;
    // Subclasses call this whenever a setting changes.
    void JointChanged();
    detail::JointSlot* slot() const { return _slot; }

private:
    friend class detail::Simulation;

    detail::JointSlot* _slot = nullptr;  // set while the joint is in a physics world
    Ref<Rigidbody> _connectedBody;
    Vec3 _anchor{0, 0, 0};
    Vec3 _axis{1, 0, 0};
    bool _enableCollision = false;
};

}  // namespace engine

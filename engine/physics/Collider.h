#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Bounds.h"

#include <string>
#include <string_view>

namespace engine {

class Rigidbody;

namespace detail {
class Simulation;
struct ColliderSlot;
struct ColliderGeometry;
struct LocalShape;
}  // namespace detail

// Base of every collider: a solid or trigger shape of a game object. It takes
// part in the physics world while it is active and enabled, as a part of the
// nearest Rigidbody on its object or above it (static scenery when there is
// none); disabling, deactivating or destroying it takes it out at once. Its
// layer and tag are those of its game object; its size follows the object's
// scale. Contacts and overlaps are reported to the components of its object
// and, when the body sits on another object, of the body's object (see
// docs/physics.md).
class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and pushes nothing.
    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool value);

    // The world axis-aligned box of the shape where its transform puts it now;
    // the empty box while the collider is disabled or its object inactive.
    Bounds bounds() const;
    // The point of the shape nearest to position, or position itself when it
    // lies inside. Answers for a disabled collider too.
    Vec3 ClosestPoint(const Vec3& position) const;
    // The body this collider moves with, or null for static scenery (and for a
    // collider that is not in the physics world).
    Rigidbody* attachedRigidbody() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view value) const;

    // The shape as the collider describes it in its object's frame.
    virtual detail::LocalShape Shape() const = 0;
    // The shape placed at its transform's world pose and scale.
    detail::ColliderGeometry WorldGeometry() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // Subclasses call this whenever a dimension changes.
    void ShapeChanged();

private:
    friend class detail::Simulation;

    detail::ColliderSlot* _slot = nullptr;  // set while the collider is in a physics world
    bool _isTrigger = false;
};

}  // namespace engine

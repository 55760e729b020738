#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;
class Joint;
class Rigidbody;

// Limp bodies for the bones of the CharacterRig on the same object: each bone
// gets a Rigidbody (its part's mass), a collider of its part's shape and,
// when it has a parent bone and a joint kind, a CharacterJoint (cone) or
// HingeJoint to the parent's body. Standing, the bodies are kinematic and
// the colliders off (the bones follow the animator); limp, the bodies fall
// and collide, and the animator is off. A character carried by a body of its
// own while standing names it as the carrier, which switches the other way.
class Ragdoll : public Component {
public:
    // Adds the parts, standing. Call it while the bones are at rest: the
    // joints take the pose of their first step in the physics world as their
    // rest pose. A second call does nothing; without a CharacterRig it logs
    // and returns false.
    bool Build();
    bool isBuilt() const { return _built; }

    // Limp: the animator on this object off, every bone body dynamic and
    // every bone collider on. Standing: the bodies kinematic, the colliders
    // off, every bone back to its rest pose, the animator on. The carrier, if
    // any, switches with them (SetLimp).
    void SetRagdoll(bool enable);
    bool isRagdoll() const { return _ragdoll; }

    // The physics half of SetRagdoll, for a character whose animator and pose
    // are run by its own code: limp, the bone bodies dynamic and their
    // colliders on; standing, the bodies kinematic and the colliders off. The
    // carrier goes the other way round: kinematic with its colliders off
    // while limp.
    void SetLimp(bool limp);

    // The body and colliders on carrier (an object above the rig) that carry
    // the character while it stands; nothing is carried by default.
    void SetCarrier(GameObject& carrier);

    const std::vector<Rigidbody*>& bodies() const { return _bodies; }
    const std::vector<Collider*>& colliders() const { return _colliders; }
    const std::vector<Joint*>& joints() const { return _joints; }

private:
    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<Joint*> _joints;
    Ref<Rigidbody> _carrierBody;
    std::vector<Ref<Collider>> _carrierColliders;
    bool _built = false;
    bool _ragdoll = false;
};

}  // namespace engine

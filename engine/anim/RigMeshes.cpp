/*
 * Hangs a drawn solid on each bone that has a Transform, shaped and placed from the same BonePart
 * data the ragdoll colliders use.
 */
#include "engine/anim/RigMeshes.h"

#include <algorithm>

#include "engine/anim/CharacterRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Rounded corners keep the chunky bodies soft to look at.
constexpr float kCornerShare = 0.3f;

std::shared_ptr<Mesh> MeshFor(const BonePart& part) {
    if (part.shape == PartShape::Capsule) {
        // A capsule cannot be shorter than its two round ends, so a short part becomes a sphere.
        return MeshGenerator::Capsule(part.radius(), std::max(part.size.y, 2 * part.radius()));
    }
    float smallest = std::min({part.size.x, part.size.y, part.size.z});
    // Scaling by the thinnest side keeps the rounding below half of it: a 0.42 x 0.2 x 0.27 box
    // gets radius 0.06.
    return MeshGenerator::RoundedBox(part.size, kCornerShare * smallest);
}

}  // namespace

std::vector<GameObject*> BuildPartMeshes(const CharacterRig& rig, std::shared_ptr<Material> material,
                                         const std::string& prefix) {
    std::vector<GameObject*> parts;
    for (const RigBone& bone : rig.bones()) {
        Transform* transform = bone.transform.Get();
        // Bones without a Transform are skipped, so the result can be shorter than the bone list.
        if (!transform)
            continue;
        GameObject* object = transform->gameObject().world().CreateGameObject(prefix + bone.name, transform);
        object->transform().SetLocalPosition(bone.part.center);
        object->AddComponent<MeshRenderer>(MeshFor(bone.part), material);
        parts.push_back(object);
    }
    return parts;
}

}  // namespace engine

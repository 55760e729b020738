/*
 * Tells a caller whether a platform's world corners may have moved since its last call. ReadBits
 * flattens the poses and the collider's dimensions into one list of floats, and Changed compares
 * that list with the stored one, replacing it when they differ.
 */
#include "game/arena/PlatformShape.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "game/arena/Platform.h"

namespace game {

namespace {

void ReadBits(const Platform& platform, std::vector<float>& bits) {
    const engine::GameObject& object = platform.gameObject();
    // Local poses of the whole parent chain, ten floats a link, so moving a parent shows up as a
    // change too.
    for (const engine::Transform* link = &object.transform(); link; link = link->parent()) {
        const engine::Vec3 position = link->localPosition();
        const engine::Quat rotation = link->localRotation();
        const engine::Vec3 scale = link->localScale();
        bits.insert(bits.end(), {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z,
                                 rotation.w, scale.x, scale.y, scale.z});
    }
    // The leading 1 or 2 keeps a box apart from a two-vertex hull, which also takes seven floats.
    if (const auto* box = object.GetComponent<engine::BoxCollider>()) {
        bits.insert(bits.end(), {1, box->center().x, box->center().y, box->center().z, box->size().x,
                                 box->size().y, box->size().z});
    } else if (const auto* hull = object.GetComponent<engine::ConvexHullCollider>()) {
        bits.push_back(2);
        for (const engine::Vec3& vertex : hull->vertices())
            bits.insert(bits.end(), {vertex.x, vertex.y, vertex.z});
    }
}

}  // namespace

bool PlatformShape::Changed(const Platform& platform) {
    // Kept across calls, so reading the bits allocates nothing once it has grown.
    thread_local std::vector<float> now;
    now.clear();
    ReadBits(platform, now);
    // Compared as bits: -0 and +0 or two NaNs may still give different corners.
    if (now.size() == bits.size() && std::memcmp(now.data(), bits.data(), now.size() * sizeof(float)) == 0)
        return false;
    // Copied, not moved, so that now keeps its capacity for the next call.
    bits = now;
    return true;
}

}  // namespace game

#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

// What the arena's characters read from a contact (the tag of what they
// touch, the component behind it), the falling-tiles ground test and the
// arena's state they steer by.
namespace game {

// The touched collider's object, or the object of the body it belongs to,
// carries the tag.
inline bool IsTagged(const engine::Collision& collision, std::string_view tag) {
    if (collision.collider && collision.collider->gameObject().CompareTag(tag))
        return true;
    return collision.gameObject && collision.gameObject->CompareTag(tag);
}

// T on the touched body's object, else on the touched collider's object.
template <typename T>
T* ContactComponent(const engine::Collision& collision) {
    if (collision.gameObject) {
        if (T* found = collision.gameObject->GetComponent<T>())
            return found;
    }
    return collision.collider ? collision.collider->gameObject().GetComponent<T>() : nullptr;
}

// T on an ancestor of the touched object (the touched object itself excluded).
template <typename T>
T* ContactParent(const engine::Collision& collision) {
    engine::GameObject* touched = collision.gameObject
                                      ? collision.gameObject
                                      : (collision.collider ? &collision.collider->gameObject() : nullptr);
    if (!touched || !touched->transform().parent())
        return nullptr;
    return touched->transform().parent()->gameObject().GetComponentInParent<T>();
}

// The origin of what was touched: the touched body's object.
inline engine::Vec3 ContactOrigin(const engine::Collision& collision) {
    if (collision.transform)
        return collision.transform->position();
    return collision.collider ? collision.collider->transform().position() : engine::Vec3(0, 0, 0);
}

// The falling-tiles ground test: a short ray from the feet, down and a
// little forward-right, against the tiles' layer only. It starts a little
// above the feet, so a sole resting in the tile's surface still sees it.
bool TileBelow(const engine::Vec3& feet);

// The level in play is a falling-tiles level (false without an arena).
bool InFallingTilesLevel();

}  // namespace game

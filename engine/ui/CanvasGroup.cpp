/*
 * Combines the settings of the canvas groups that apply to an object. The three queries share one
 * walk from the object up to its root and differ only in how they fold the values; without any
 * enabled group they give 1, true and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {

template <typename Fn>
void ForEachGroupUp(const GameObject& object, Fn&& fn) {
    for (const Transform* node = &object.transform(); node; node = node->parent()) {
        for (CanvasGroup* group : node->gameObject().GetComponents<CanvasGroup>()) {
            // A disabled group is skipped, but the walk goes on to its ancestors.
            if (group->enabled())
                fn(*group);
        }
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float product = 1;
    // Two nested groups at 0.5 give 0.25.
    ForEachGroupUp(object, [&](const CanvasGroup& group) { product *= group.alpha; });
    return product;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
    return blocks;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroupUp(object,
                   [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
    return interactable;
}

}  // namespace engine::ui

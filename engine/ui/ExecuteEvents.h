#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

// The handlers of type Handler on object: its active and enabled components implementing it.
template <typename Handler>
std::vector<Handler*> EventHandlersOn(const GameObject& object) {
    std::vector<Handler*> handlers;
    if (!object.activeInHierarchy())
        return handlers;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled() || component->IsDestroyed())
            continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get()))
            handlers.push_back(handler);
    }
    return handlers;
}

// The first object from start upwards that has a Handler, or null.
template <typename Handler>
GameObject* FindEventHandler(GameObject* start) {
    for (GameObject* object = start; object;) {
        if (!EventHandlersOn<Handler>(*object).empty())
            return object;
        Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls fn on every Handler of target; false when it has none.
template <typename Handler, typename Fn>
bool ExecuteEvent(GameObject* target, Fn&& fn) {
    if (!target)
        return false;
    auto handlers = EventHandlersOn<Handler>(*target);
    for (Handler* handler : handlers)
        fn(*handler);
    return !handlers.empty();
}

// Sends the event to the first object from start upwards that handles it; returns that object.
template <typename Handler, typename Fn>
GameObject* ExecuteEventUpwards(GameObject* start, Fn&& fn) {
    GameObject* target = FindEventHandler<Handler>(start);
    ExecuteEvent<Handler>(target, fn);
    return target;
}

}  // namespace engine::ui

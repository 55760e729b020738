#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), _world(&world), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* node = &_transform; node; node = node->parent()) {
        if (!node->gameObject()._activeSelf)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value)
        return;
    bool wasActive = activeInHierarchy();
    _activeSelf = value;
    OnHierarchyChanged(wasActive);
}

bool GameObject::persistent() const {
    const Transform* node = &_transform;
    while (node->parent())
        node = node->parent();
    return node->gameObject()._persistent;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._gameObject = this;
    _components.push_back(std::move(component));
    _world->RegisterComponent(added);
}

bool GameObject::IsRemoved(const Component& component) {
    return !component.IsAlive();
}

void GameObject::OnHierarchyChanged(bool wasActive) {
    _world->RefreshActivation(*this, wasActive);
}

}  // namespace engine

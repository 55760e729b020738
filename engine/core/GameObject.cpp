/*
 * Keeps an object's components and its cached active state, and tells the world about changes to
 * them. SetActive first refreshes the state down through the children, and only then notifies the
 * world, passing along the earlier state. Attaching or detaching a component empties the lookup
 * cache and takes a new stamp.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// One counter for all objects, so each attach or detach gets a number of its own.
std::uint64_t g_lastComponentsStamp = 0;
}

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), _world(&world), _transform(*this) {}

GameObject::~GameObject() {
    // The components go with the list below; nothing may find them meanwhile.
    _lookups.clear();
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value)
        return;
    bool wasActive = activeInHierarchy();
    _activeSelf = value;
    RefreshActiveInHierarchy();
    OnHierarchyChanged(wasActive);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.parent();
    // Relies on the parent's cached state, so a parent must be refreshed before its children.
    const bool active = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    // The children's state follows from this one's alone.
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;
    for (Transform* child : _transform.children())
        child->gameObject().RefreshActiveInHierarchy();
}

bool GameObject::persistent() const {
    const Transform* node = &_transform;
    while (node->parent())
        node = node->parent();
    return node->gameObject()._persistent;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Set before registering, because the component reaches its world through this pointer.
    added._gameObject = this;
    _components.push_back(std::move(component));
    _lookups.clear();
    _componentsStamp = ++g_lastComponentsStamp;
    _world->RegisterComponent(added);
}

void GameObject::Detach(const Component& component) {
    _lookups.clear();
    _componentsStamp = ++g_lastComponentsStamp;
    // Destroys the component, so the reference passed in dangles afterwards.
    std::erase_if(_components, [&component](const auto& item) { return item.get() == &component; });
}

bool GameObject::IsRemoved(const Component& component) {
    return !component.IsAlive();
}

void GameObject::OnHierarchyChanged(bool wasActive) {
    _world->RefreshActivation(*this, wasActive);
}

}  // namespace engine

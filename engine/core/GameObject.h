#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;

// A named node of the scene: a transform, a list of components, a tag, a layer
// and an activation state. Owned by the world; destroyed with Destroy(), which
// takes effect at the end of the frame.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    World& world() const { return *_world; }

    bool activeSelf() const { return _activeSelf; }
    // This object and every parent active; kept up to date by SetActive and SetParent.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    bool CompareTag(std::string_view value) const { return tag == value; }
    bool IsDestroyed() const { return _destroyRequested; }
    // Kept across scene loads (a root object only; children follow their root).
    bool persistent() const;

    // Adds a component; on an active object its Awake and OnEnable run now
    // (or when the enclosing template finishes building).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->_plainHooks = T::template PlainHooksOf<T>();
        Attach(std::move(component));
        return raw;
    }

    // The first component that is a T, or null. Answers are remembered per
    // type until the component list changes, since interface and physics code
    // ask the same objects the same question every frame.
    template <typename T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const LookupEntry& entry : _lookups) {
            if (entry.type == type)
                return static_cast<T*>(entry.found);
        }
        T* found = nullptr;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !IsRemoved(*component)) {
                found = match;
                break;
            }
        }
        _lookups.push_back({type, found});
        return found;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !IsRemoved(*component))
                found.push_back(match);
        }
        return found;
    }

    // Depth first, this object included; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (Transform* child : _transform.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* node = &_transform; node; node = node->parent()) {
            if (T* found = node->gameObject().GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // Changes whenever a component is added or removed, to a value no object
    // had before: whoever keeps a component found here checks it first.
    std::uint64_t componentsStamp() const { return _componentsStamp; }

private:
    friend class World;
    friend class Component;
    friend class Transform;

    // One remembered GetComponent answer: the component as a T* (the cast
    // already done, so it can be handed back as it is), or null for none.
    struct LookupEntry {
        const std::type_info* type;
        void* found;
    };

    void Attach(std::unique_ptr<Component> component);
    // Removes a component from the list (the world's sweep); it is freed here.
    void Detach(const Component& component);
    static bool IsRemoved(const Component& component);
    // Called after activeSelf or the parent changed; wasActive is the old activeInHierarchy.
    void OnHierarchyChanged(bool wasActive);
    // Recomputes activeInHierarchy for this object and everything below it.
    void RefreshActiveInHierarchy();

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (T* own : GetComponents<T>())
            found.push_back(own);
        for (Transform* child : _transform.children())
            child->gameObject().CollectInChildren<T>(found, includeInactive);
    }

    World* _world;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<LookupEntry> _lookups;
    std::uint64_t _componentsStamp = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _destroyRequested = false;
    std::size_t _slot = 0;  // index in the world's object list
};

}  // namespace engine

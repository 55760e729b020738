#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"

namespace game {

namespace detail {
// The type's name as the singleton texts show it ("GameManager").
std::string SingletonTypeName(const std::type_info& type);
void WarnSingletonAfterQuit(const std::string& typeName);
void ReportDuplicateSingletons();
// Marks the object's root to survive scene loads.
void KeepAcrossScenes(engine::GameObject& object);
}  // namespace detail

// Base of the managers that live for the whole run. Instance finds the
// manager in the loaded scenes or creates it on its own object, and keeps it
// across scene loads. After the application's quit notice has reached the
// manager, Instance warns and returns null: code that can run during shutdown
// checks for null. Each T has its own static state, which
// engine::ProcessState::ResetAll lowers again. Main thread only, like every
// caller: there is no lock.
template <typename T>
class Singleton : public engine::Component {
public:
    // Set by the quit handler of T's component.
    static inline bool applicationIsQuitting = false;

    // The manager, found or created on first use; null after quit (with the
    // warning) or when there is no world to look in.
    static T* Instance() {
        if (applicationIsQuitting) {
            detail::WarnSingletonAfterQuit(detail::SingletonTypeName(typeid(T)));
            return nullptr;
        }
        // Creating the manager runs its Awake, which may read Instance again
        // before this call returns: it then adopts the new manager.
        engine::World* world = engine::World::CurrentOrNull();
        if (!_instance && world) {
            auto found = world->FindObjectsOfType<T>();
            _instance = found.empty() ? nullptr : found.front();
            if (_instance)
                detail::KeepAcrossScenes(_instance->gameObject());
            if (found.size() > 1) {
                detail::ReportDuplicateSingletons();
            } else if (!_instance && !applicationIsQuitting) {
                engine::GameObject* holder =
                    world->CreateGameObject("(singleton) " + detail::SingletonTypeName(typeid(T)));
                T* created = holder->AddComponent<T>();
                _instance = created;
                detail::KeepAcrossScenes(*holder);
            }
        }
        return _instance.Get();
    }

    // The manager if one exists now: never creates, never logs; null after quit.
    static T* Existing() {
        if (applicationIsQuitting)
            return nullptr;
        engine::World* world = engine::World::CurrentOrNull();
        if (!_instance && world)
            _instance = world->FindObjectOfType<T>();
        return _instance.Get();
    }

    // Wake handler: adopts the T on this object and keeps the object across
    // scene loads. Subclasses that override Awake without calling this leave
    // the manager to be found by Instance.
    void Awake() override {
        _instance = gameObject().template GetComponent<T>();
        if (_instance)
            detail::KeepAcrossScenes(gameObject());
    }

    // Quit handler: from now on Instance returns null for T.
    void OnApplicationQuit() override {
        [[maybe_unused]] static const bool resets =
            engine::ProcessState::Register([] { applicationIsQuitting = false; });
        applicationIsQuitting = true;
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace game

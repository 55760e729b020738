#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Singleton.h"

namespace game {

// Base of the controllers that live and die with one scene. After a scene
// change the stored reference reads as destroyed, and the next Instance read
// finds the new scene's controller or makes one.
template <typename T>
class SingletonDestroy : public engine::Component {
public:
    // The controller, found in the loaded scenes or created; null only when
    // there is no world.
    static T* Instance() {
        engine::World* world = engine::World::CurrentOrNull();
        if (!_instance && world) {
            _instance = world->FindObjectOfType<T>();
            if (!_instance) {
                engine::GameObject* holder = world->CreateGameObject(detail::SingletonTypeName(typeid(T)));
                _instance = holder->AddComponent<T>();
            }
        }
        return _instance.Get();
    }

    static void SetInstance(T* value) { _instance = value; }

    // The controller if one exists now; never creates.
    static T* Existing() {
        engine::World* world = engine::World::CurrentOrNull();
        if (!_instance && world)
            _instance = world->FindObjectOfType<T>();
        return _instance.Get();
    }

    // Wake handler: adopts the T on this object.
    void Awake() override { _instance = gameObject().template GetComponent<T>(); }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace game

/*
 * Recycles instances of one template so that repeated spawning reuses objects. Each instance has
 * an entry whose spawned flag says whether it is handed out: Spawn takes the first free entry or
 * instantiates, and Despawn clears the flag and brings the object back under the pool. References
 * read as null once their object is destroyed, so the counts skip such entries and Spawn removes
 * them first.
 */
#include "game/core/SpawnPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/GameBehaviour.h"

namespace game {

namespace {

void Notify(engine::GameObject& instance, bool spawned) {
    for (GameBehaviour* behaviour : instance.GetComponentsInChildren<GameBehaviour>(true)) {
        if (spawned) {
            behaviour->OnSpawned();
        } else {
            behaviour->OnDespawned();
        }
    }
}

}  // namespace

void SpawnPool::Prune() {
    std::erase_if(_instances, [](const Entry& entry) { return !entry.instance; });
}

engine::GameObject* SpawnPool::Spawn(const engine::Vec3& position, const engine::Quat& rotation,
                                     engine::Transform* parent) {
    // Pruning first means that the instances read in the loop below are not null.
    Prune();
    engine::Transform* holder = parent ? parent : &transform();
    for (Entry& entry : _instances) {
        if (entry.spawned)
            continue;
        engine::GameObject* instance = entry.instance.Get();
        entry.spawned = true;
        instance->transform().SetParent(holder, true);
        // Posed before activation, so the object does not become active at its old place.
        instance->transform().SetPositionAndRotation(position, rotation);
        instance->SetActive(true);
        Notify(*instance, true);
        return instance;
    }
    if (!prefab) {
        engine::Log::Error("SpawnPool '" + poolName + "' has no template to spawn");
        return nullptr;
    }
    engine::GameObject* instance = world().Instantiate(prefab, position, rotation, holder);
    if (!instance)
        return nullptr;
    // The counter only grows, so a number is not reused after Prune. The first object of pool
    // "Coin" is "Coin(1)", and PoolHelper cuts the name at "(" to find the pool again.
    instance->name = poolName + "(" + std::to_string(++_created) + ")";
    _instances.push_back(Entry{instance, true});
    Notify(*instance, true);
    return instance;
}

bool SpawnPool::Despawn(engine::GameObject* instance) {
    for (Entry& entry : _instances) {
        if (entry.instance.Get() != instance || !instance)
            continue;
        // A repeated Despawn succeeds without notifying the behaviours again.
        if (!entry.spawned)
            return true;
        entry.spawned = false;
        // Behaviours hear OnDespawned before the object is deactivated and moved back under the
        // pool.
        Notify(*instance, false);
        instance->SetActive(false);
        instance->transform().SetParent(&transform(), true);
        return true;
    }
    return false;
}

bool SpawnPool::IsSpawned(const engine::GameObject* instance) const {
    for (const Entry& entry : _instances) {
        if (entry.instance.Get() == instance && instance)
            return entry.spawned;
    }
    return false;
}

std::size_t SpawnPool::SpawnedCount() const {
    std::size_t count = 0;
    for (const Entry& entry : _instances)
        count += (entry.instance && entry.spawned) ? 1 : 0;
    return count;
}

std::size_t SpawnPool::DespawnedCount() const {
    std::size_t count = 0;
    for (const Entry& entry : _instances)
        count += (entry.instance && !entry.spawned) ? 1 : 0;
    return count;
}

SpawnPool* SpawnPool::Find(std::string_view name) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world)
        return nullptr;
    for (SpawnPool* pool : world->FindObjectsOfType<SpawnPool>()) {
        if (pool->poolName == name)
            return pool;
    }
    return nullptr;
}

}  // namespace game

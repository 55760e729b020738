#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

// Names of the spawn pools the game's templates return to. None means the
// pool named like the instance's template.
enum class Pool : int {
    None = 0,
};

// A named pool of instances of one template, kept as children of the pool's
// object. Spawn reuses an instance that went back to the pool or builds a
// new one; Despawn deactivates the instance and keeps it for the next Spawn.
// Instances are named "<poolName>(<n>)". GameBehaviours on an instance hear
// OnSpawned / OnDespawned.
class SpawnPool : public engine::Component {
public:
    std::string poolName;
    engine::Template prefab;

    // An active instance at the given pose (parent: the pool's object unless
    // another is given). Null when the pool has no template.
    engine::GameObject* Spawn(const engine::Vec3& position, const engine::Quat& rotation,
                              engine::Transform* parent = nullptr);
    // Returns an instance of this pool; false (and nothing happens) for an
    // object the pool did not make.
    bool Despawn(engine::GameObject* instance);
    bool IsSpawned(const engine::GameObject* instance) const;

    std::size_t SpawnedCount() const;
    std::size_t DespawnedCount() const;

    // The live pool with that name in the current world, if any.
    static SpawnPool* Find(std::string_view name);

private:
    struct Entry {
        engine::Ref<engine::GameObject> instance;
        bool spawned = false;
    };
    void Prune();

    std::vector<Entry> _instances;
    int _created = 0;
};

}  // namespace game

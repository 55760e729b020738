#include "game/core/PoolHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

std::string PoolHelper::PoolNameFor(const engine::GameObject& instance, Pool pool) {
    // Every pool added to the enumeration needs its name here (the switch warns otherwise).
    switch (pool) {
        case Pool::None:
            return instance.name.substr(0, instance.name.find('('));
    }
    return instance.name;
}

void PoolHelper::Despawn(engine::GameObject* instance, Pool pool) {
    if (!instance)
        return;
    const std::string name = PoolNameFor(*instance, pool);
    SpawnPool* target = SpawnPool::Find(name);
    if (target && target->Despawn(instance))
        return;
    engine::Log::Warning("PoolHelper: no pool '" + name + "' holds " + instance->name + "; deactivating it");
    instance->SetActive(false);
}

}  // namespace game

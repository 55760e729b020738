#include "app/HeapUpkeep.h"

#include "engine/core/World.h"
#include "game/core/GameManager.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

namespace {

#if defined(__GLIBC__)
// Blocks from this size on are mapped on their own and unmapped when freed:
// llvmpipe's and the music composer's large buffers would otherwise stay in
// the heap, since glibc raises its own threshold past every such block freed.
constexpr int kOwnMappingBytes = 256 * 1024;
// Free memory at the heap's top beyond this goes back at once.
constexpr int kKeptTopBytes = 1024 * 1024;
#endif

}  // namespace

void HeapUpkeep::TuneForWindowRun() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
#endif
}

void HeapUpkeep::Connect(engine::World& world) {
    if (!_connectedScenes) {
        world.scenes().sceneLoaded.Add(this, 0, [this](engine::Scene) { _quietMoment = true; });
        _connectedScenes = true;
    }
    if (_connectedLevels)
        return;
    game::GameManager* manager = game::GameManager::Existing();
    if (!manager)
        return;
    manager->onLevelStarted.Add(this, 0, [this] { _quietMoment = true; });
    manager->onLevelEnded.Add(this, 0, [this](bool) { _quietMoment = true; });
    _connectedLevels = true;
}

void HeapUpkeep::AfterFrame() {
    if (!_quietMoment)
        return;
    _quietMoment = false;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace app

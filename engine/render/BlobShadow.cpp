/*
 * Registers the blob shadow with the world's render system when enabled and unregisters it when
 * disabled.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void BlobShadow::OnEnable() {
    world().System<RenderSystem>().Register(this);
}

void BlobShadow::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>())
        system->Unregister(this);
}

}  // namespace engine

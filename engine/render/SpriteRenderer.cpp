/*
 * Keeps the component in the render system's list between enabling and disabling, and works out
 * the quad's size.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vec2 SpriteRenderer::DrawSize() const {
    if (!preserveAspect || !sprite)
        return size;
    // size.y is ignored here.
    return {size.x, size.x / sprite.Aspect()};
}

void SpriteRenderer::OnEnable() {
    world().System<RenderSystem>().Register(this);
}

void SpriteRenderer::OnDisable() {
    if (auto* system = world().FindSystem<RenderSystem>())
        system->Unregister(this);
}

}  // namespace engine

/*
 * Ties a mesh and a material to the render system while the component is enabled. The material
 * stays shared until material() is called, which then gives this renderer a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : _mesh(std::move(mesh)), _material(std::move(material)) {}

// Drops a private copy, so the next material() call copies the newly shared one.
void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

// Copies on the first call only; later calls return the same object. The copy has a new id, and
// without a material a default one is made.
Material& MeshRenderer::material() {
    if (!_ownsMaterial) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return *_material;
}

void MeshRenderer::OnEnable() {
    world().System<RenderSystem>().Register(this);
}

void MeshRenderer::OnDisable() {
    // Looks the system up without relying on its presence: if there is none, there is nothing to
    // unregister from.
    if (auto* system = world().FindSystem<RenderSystem>())
        system->Unregister(this);
}

}  // namespace engine

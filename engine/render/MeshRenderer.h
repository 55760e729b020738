#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// Draws a mesh with a material at its object's transform, while the
// component is active and enabled. The outline and overlay fields are the
// highlight state (HighlightEffect drives them for a whole hierarchy).
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<const Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    // The material as shared with other renderers (may be null: nothing is drawn).
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: on first use after a SetSharedMaterial the
    // shared one is copied, so changing it touches no other renderer.
    Material& material();

    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.04f;  // world units the outline stands out
    Color overlayColor = Color::White();
    float overlayAmount = 0;  // 0..1: blend of the surface towards overlayColor

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"

namespace engine {
class CharacterRig;
class GameObject;
class MeshRenderer;
class Transform;
struct Material;
class Mesh;
}  // namespace engine

// Shared pieces of the character templates: meshes and materials made once
// for the run (every character of every level reuses them), and the small
// helpers that put a shape on a bone.
namespace game::CharacterParts {

// 0xRRGGBB as a color.
constexpr engine::Color Rgb(std::uint32_t hex, float alpha = 1) {
    return engine::Color(static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(hex & 0xFF) / 255.0f, alpha);
}

// One shared material per color and finish (cached for the run).
std::shared_ptr<engine::Material> Paint(const engine::Color& color);
std::shared_ptr<engine::Material> Glow(const engine::Color& color, float strength = 0.6f);  // emissive
std::shared_ptr<engine::Material> Glass(const engine::Color& color);                        // see-through

// Shared meshes, cached by shape and size.
std::shared_ptr<const engine::Mesh> Sphere(float radius);
std::shared_ptr<const engine::Mesh> Box(const engine::Vec3& size);
std::shared_ptr<const engine::Mesh> RoundBox(const engine::Vec3& size, float radius);
std::shared_ptr<const engine::Mesh> Capsule(float radius, float height);
std::shared_ptr<const engine::Mesh> Cylinder(float radius, float height);
std::shared_ptr<const engine::Mesh> Cone(float radius, float height);
std::shared_ptr<const engine::Mesh> Plane(float width, float depth);

// A child object of parent drawing mesh with material, at a local pose.
engine::GameObject* Piece(engine::Transform& parent, const std::string& name,
                          std::shared_ptr<const engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, const engine::Vec3& position,
                          const engine::Vec3& euler = engine::Vec3(0),
                          const engine::Vec3& scale = engine::Vec3(1));

// The plain body on the rig's bones (one rounded solid per bone, meshes
// shared by every character), in bone order: the renderers every skin
// recolours.
std::vector<engine::MeshRenderer*> BuildBody(engine::CharacterRig& rig,
                                             std::shared_ptr<engine::Material> material);

}  // namespace game::CharacterParts

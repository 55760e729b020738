#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Mesh.h"

#include <memory>

// Low-poly shapes built in code, each centred on the origin (the cone and the
// prisms around their middle height too), with outward normals and UVs.
namespace engine::MeshGenerator {

// An axis-aligned box with flat faces.
std::shared_ptr<Mesh> Box(const Vec3& size);
// A box whose edges and corners are rounded with the given radius (clamped
// to half the smallest side), smooth-shaded; segments per quarter arc >= 1.
std::shared_ptr<Mesh> RoundedBox(const Vec3& size, float radius, int segments = 3);
// A six-sided prism standing on the XZ plane, corners at radius from the
// axis, the first corner on +X (flat sides face +Z and -Z); flat faces.
std::shared_ptr<Mesh> HexPrism(float radius, float height);
// A UV sphere; segments around >= 3, rings from pole to pole >= 2.
std::shared_ptr<Mesh> Sphere(float radius, int segments = 16, int rings = 10);
// A capsule along Y of the given total height (at least 2 * radius).
std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 16, int capRings = 4);
// A cylinder along Y with flat caps and smooth sides.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16);
// A cone along Y, base at -height / 2 and tip at +height / 2.
std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 16);
// A flat rectangle on the XZ plane facing +Y.
std::shared_ptr<Mesh> Plane(float width, float depth);
// A flat rectangle on the XY plane facing -Z (towards a camera that looks along +Z).
std::shared_ptr<Mesh> Quad(float width, float height);

}  // namespace engine::MeshGenerator

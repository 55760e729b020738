#pragma once

#include "engine/core/MathUtil.h"

namespace engine {

class Mesh;

// Which version of a mesh a drawn frame shows: the mesh itself, or its
// coarse version where it stands too small on screen for the difference to
// show (Mesh::coarse, Mesh::coarseBelowPixels).
namespace MeshDetail {

// How tall the mesh's bounding sphere, placed by model, stands on a screen
// viewportHeight pixels tall (projectionScaleY: the projection's [1][1]).
// Infinite when its centre lies at or behind the eye.
float ScreenHeight(const Mesh& mesh, const Mat4& model, const Mat4& viewProjection, float projectionScaleY,
                   float viewportHeight);

// The version to draw at that height.
const Mesh& ForScreenHeight(const Mesh& mesh, float pixels);

}  // namespace MeshDetail

}  // namespace engine

/*
 * Estimates a mesh's height on screen from its bounds, then picks the full or coarse mesh by that
 * height.
 */
#include "engine/render/MeshDetail.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace MeshDetail {

float ScreenHeight(const Mesh& mesh, const Mat4& model, const Mat4& viewProjection, float projectionScaleY,
                   float viewportHeight) {
    const Vec3 center = (mesh.boundsMin() + mesh.boundsMax()) * 0.5f;
    const float localRadius = glm::length(mesh.boundsMax() - mesh.boundsMin()) * 0.5f;
    // The largest axis scale, so an unevenly scaled mesh is not judged too small.
    const float scale =
        std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    const float depth = (viewProjection * model * Vec4(center, 1)).w;
    if (depth <= 0)
        return std::numeric_limits<float>::infinity();
    // Radius 1, projection scale 2, 1000 pixels and depth 10 give 200 pixels.
    return localRadius * scale * projectionScaleY * viewportHeight / depth;
}

const Mesh& ForScreenHeight(const Mesh& mesh, float pixels) {
    return mesh.coarse && pixels < mesh.coarseBelowPixels ? *mesh.coarse : mesh;
}

}  // namespace MeshDetail

}  // namespace engine

#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Triangle geometry in an object's local space. Triangles wind so that
// (b - a) x (c - a) points out of the surface. Meshes are shared through
// std::shared_ptr; the backend keeps its GPU copy while the mesh lives and
// re-uploads it when version() changes.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    explicit Mesh(std::string meshName = {});

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // one per position
    std::vector<Vec2> uvs;      // empty, or one per position (v = 0 at the top of a texture)
    std::vector<Color> colors;  // empty (all white), or one per position; multiplies the material color
    std::vector<std::uint32_t> indices;  // three per triangle

    // The same shape with fewer triangles, drawn instead of this mesh where
    // it stands less than coarseBelowPixels tall on screen (see MeshDetail):
    // a character part far off carries no more triangles than it shows.
    std::shared_ptr<const Mesh> coarse;
    float coarseBelowPixels = 0;

    // Unique for the process; the backend's cache key.
    std::uint64_t id() const { return _id; }
    // Bumped by MarkChanged; the backend re-uploads a mesh whose version moved.
    std::uint32_t version() const { return _version; }
    void MarkChanged();

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    // Local-space box around every position (zero box for an empty mesh).
    Vec3 boundsMin() const { return _boundsMin; }
    Vec3 boundsMax() const { return _boundsMax; }
    void RecalculateBounds();

    // Adds another mesh's triangles, moved by transform and tinted by color
    // (per-vertex colors are filled in for both meshes as needed).
    void Append(const Mesh& other, const Mat4& transform, const Color& color = Color::White());

    // Normals averaged over vertices that share a position: the outline is
    // drawn by pushing the surface out along these, so hard edges stay closed.
    std::vector<Vec3> SmoothNormals() const;

    // Every index in range and every attribute array the right length.
    bool IsValid() const;

private:
    std::uint64_t _id;
    std::uint32_t _version = 1;
    Vec3 _boundsMin{0, 0, 0};
    Vec3 _boundsMax{0, 0, 0};
};

}  // namespace engine

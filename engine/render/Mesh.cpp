/*
 * Keeps a mesh's vertex arrays, cached bounds and version in step. The arrays are public, so code
 * that edits them directly has to call MarkChanged afterwards; Append does so itself. Optional
 * arrays are either empty or as long as positions, and Append pads them with neutral values to
 * hold to that.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <tuple>

namespace engine {

namespace {

std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

Mesh::Mesh(std::string meshName) : name(std::move(meshName)), _id(NextMeshId()) {}

// Raises the version and recomputes the bounds together, so that neither lags behind the arrays.
void Mesh::MarkChanged() {
    ++_version;
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        _boundsMin = _boundsMax = Vec3(0);
        return;
    }
    // Starting from a real vertex instead of zero keeps the box tight for a mesh that doesn't
    // contain the origin.
    _boundsMin = _boundsMax = positions.front();
    for (const Vec3& position : positions) {
        _boundsMin = glm::min(_boundsMin, position);
        _boundsMax = glm::max(_boundsMax, position);
    }
}

void Mesh::Append(const Mesh& other, const Mat4& transform, const Color& color) {
    // Must be read before vertices are added: it is the offset for the appended indices. With 24
    // vertices already here, the other mesh's index 3 becomes 27.
    const auto base = static_cast<std::uint32_t>(positions.size());
    const bool wantColors = !colors.empty() || !other.colors.empty() || color != Color::White();
    // Existing vertices are padded first, so that the colors pushed below line up with their own
    // positions.
    if (wantColors && colors.size() < positions.size())
        colors.resize(positions.size(), Color::White());
    const bool wantUvs = !uvs.empty() || !other.uvs.empty();
    if (wantUvs && uvs.size() < positions.size())
        uvs.resize(positions.size(), Vec2(0));

    // Normals follow the inverse transpose so that scaled parts keep unit, perpendicular normals.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t index = 0; index < other.positions.size(); ++index) {
        // w = 1 makes the translation apply to positions; the normals below go through a 3x3
        // matrix and ignore it.
        positions.push_back(Vec3(transform * Vec4(other.positions[index], 1)));
        const Vec3 normal = index < other.normals.size() ? other.normals[index] : Vec3(0, 1, 0);
        normals.push_back(glm::normalize(normalMatrix * normal));
        if (wantUvs)
            uvs.push_back(index < other.uvs.size() ? other.uvs[index] : Vec2(0));
        if (wantColors) {
            const Color own = index < other.colors.size() ? other.colors[index] : Color::White();
            colors.push_back(own * color);
        }
    }
    // A mirroring transform turns the triangles inside out: swap two corners to keep them facing out.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    // Writing the bound as index + 2 avoids unsigned wrap-around on an empty list and ignores an
    // incomplete last triple.
    for (std::size_t index = 0; index + 2 < other.indices.size(); index += 3) {
        indices.push_back(base + other.indices[index]);
        // A triangle 0, 1, 2 is stored as 0, 2, 1 under a mirroring transform.
        indices.push_back(base + other.indices[index + (mirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[index + (mirrored ? 1 : 2)]);
    }
    MarkChanged();
}

// Works in two passes: sum the normals per position, then give each vertex the normalized sum of
// its position. At a box corner (1,0,0), (0,1,0) and (0,0,1) add up to (1,1,1), so all three
// vertices get about 0.577 on each axis.
std::vector<Vec3> Mesh::SmoothNormals() const {
    // Positions are compared exactly: the generators emit identical corners for shared edges.
    std::map<std::tuple<float, float, float>, Vec3> sums;
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const Vec3& position = positions[index];
        sums[{position.x, position.y, position.z}] += index < normals.size() ? normals[index] : Vec3(0);
    }
    std::vector<Vec3> smooth;
    smooth.reserve(positions.size());
    for (const Vec3& position : positions) {
        const Vec3 sum = sums[{position.x, position.y, position.z}];
        const float length = glm::length(sum);
        // Normals that cancel out have no direction to normalize, so up stands in and no division
        // by zero occurs.
        smooth.push_back(length > 1e-6f ? sum / length : Vec3(0, 1, 0));
    }
    return smooth;
}

bool Mesh::IsValid() const {
    const std::size_t count = positions.size();
    if (normals.size() != count)
        return false;
    if (!uvs.empty() && uvs.size() != count)
        return false;
    if (!colors.empty() && colors.size() != count)
        return false;
    if (indices.size() % 3 != 0)
        return false;
    // An empty mesh passes, as there is no index to fail the test.
    return std::all_of(indices.begin(), indices.end(),
                       [count](std::uint32_t index) { return index < count; });
}

}  // namespace engine

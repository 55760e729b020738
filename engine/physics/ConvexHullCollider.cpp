/*
 * Turns a point cloud into a hull of corners and faces with Bullet's hull computer, and rejects
 * sets that enclose no volume. The result is held as shared const data, so Shape passes on a
 * pointer instead of copying the corners.
 */
#include "engine/physics/ConvexHullCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/ColliderGeometry.h"

#include <LinearMath/btConvexHullComputer.h>

namespace engine {
namespace {

std::shared_ptr<const detail::HullData> ComputeHull(const std::vector<Vec3>& points) {
    // A tetrahedron, the smallest solid, needs four points.
    if (points.size() < 4)
        return nullptr;
    std::vector<float> coordinates;
    coordinates.reserve(points.size() * 3);
    for (const Vec3& point : points)
        coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
    btConvexHullComputer computer;
    // The stride is three packed floats, so twelve points make 36 values. The two zeros turn off
    // shrinking of the hull.
    computer.compute(coordinates.data(), 3 * sizeof(float), static_cast<int>(points.size()), 0, 0);
    if (computer.vertices.size() < 4 || computer.faces.size() < 4)
        return nullptr;

    auto hull = std::make_shared<detail::HullData>();
    // The computer works on a quantised copy: take the corners from the input itself.
    for (int index = 0; index < computer.vertices.size(); ++index) {
        // Corners are added in the computer's own order, which keeps the vertex indices collected
        // for the faces below valid for this list.
        hull->vertices.push_back(points[static_cast<std::size_t>(computer.original_vertex_index[index])]);
    }
    for (int faceIndex = 0; faceIndex < computer.faces.size(); ++faceIndex) {
        detail::HullFace face;
        // A face is given as the index of one of its edges; following the next edge until the
        // first comes round again visits each corner once. The test comes last because the walk
        // starts on the edge that ends it.
        const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[faceIndex]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            face.corners.push_back(edge->getTargetVertex());
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        hull->faces.push_back(std::move(face));
    }
    // Placing at unit scale fills in the face planes; a flat set has no volume.
    detail::LocalShape probe;
    probe.kind = detail::ShapeKind::ConvexHull;
    probe.hull = hull;
    const detail::ColliderGeometry placed =
        detail::ColliderGeometry::Place(probe, Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
    if (placed.Volume() <= 1e-9f)
        return nullptr;
    // Only the faces are taken over; at unit scale, zero position and identity rotation they are
    // still in the object's frame.
    hull->faces = placed.hull.faces;
    return hull;
}

}  // namespace

ConvexHullCollider::ConvexHullCollider() = default;
ConvexHullCollider::~ConvexHullCollider() = default;

bool ConvexHullCollider::SetPoints(const std::vector<Vec3>& points) {
    // The old hull is replaced even on failure, so a rejected set leaves the collider without a
    // shape rather than with its former one.
    _hull = ComputeHull(points);
    ShapeChanged();
    if (!_hull) {
        Log::Warning("ConvexHullCollider on \"" + gameObject().name + "\": the " +
                     std::to_string(points.size()) + " points span no volume; the collider has no shape");
        return false;
    }
    return true;
}

std::vector<Vec3> ConvexHullCollider::vertices() const {
    return _hull ? _hull->vertices : std::vector<Vec3>{};
}

detail::LocalShape ConvexHullCollider::Shape() const {
    detail::LocalShape shape;
    shape.kind = detail::ShapeKind::ConvexHull;
    shape.hull = _hull;
    return shape;
}

}  // namespace engine

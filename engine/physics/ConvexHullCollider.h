#pragma once

#include "engine/physics/Collider.h"

#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct HullData;
}

// The convex hull of a set of points in the object's frame (a hexagonal
// platform is its twelve corners), scaled with the object. Points inside the
// hull are dropped; fewer than four points that span a volume give no shape.
class ConvexHullCollider : public Collider {
public:
    ConvexHullCollider();
    ~ConvexHullCollider() override;

    // Builds the hull; false (with a warning, and no shape) when the points
    // span no volume.
    bool SetPoints(const std::vector<Vec3>& points);
    // The corners of the hull, in the object's frame.
    std::vector<Vec3> vertices() const;

    detail::LocalShape Shape() const override;

private:
    std::shared_ptr<const detail::HullData> _hull;
};

}  // namespace engine

/*
 * Models the walkable ground as convex outlines and answers where a character can stand and run.
 * OfMap gathers the outlines from the platforms' colliders through a cache, while Add takes
 * corners directly; both build them with MakePiece. Clearance, the signed depth in the best piece,
 * is what the run tests sample along a line, and Route searches over the runs that Crossable
 * accepts. Piece indices are positions in the current list, so they mean nothing on another floor.
 */
#include "game/automation/ArenaFloor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "game/arena/Map.h"
#include "game/arena/Platform.h"
#include "game/arena/PlatformShape.h"

namespace game {

namespace {

// Far below a usual clearance, so that a floor without matching pieces reads as void.
constexpr float kNoFloor = -1e6f;
constexpr float kSampleStep = 0.1f;

// Positive when o, a, b turn left, zero when they lie on one line: (0,0), (1,0), (0,1) gives 1.
float Cross(engine::Vec2 o, engine::Vec2 a, engine::Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain; counter-clockwise, collinear corners dropped.
std::vector<engine::Vec2> ConvexHull(std::vector<engine::Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // unique compares neighbours only, hence the sort first. An upright box has its top and bottom
    // corners at the same spots seen from above, so its eight points become four.
    points.erase(std::unique(points.begin(), points.end(),
                             [](engine::Vec2 a, engine::Vec2 b) { return glm::distance(a, b) < 1e-4f; }),
                 points.end());
    if (points.size() < 3)
        return {};
    // Each pass adds at most one entry per point, so twice the number of points is enough.
    std::vector<engine::Vec2> hull(points.size() * 2);
    std::size_t count = 0;
    for (const engine::Vec2& point : points) {
        while (count >= 2 && Cross(hull[count - 2], hull[count - 1], point) <= 0)
            --count;
        hull[count++] = point;
    }
    // Builds the other side from right to left, starting at the last point but one because the
    // last already ends the first side. The bound lower keeps the finished side from being popped.
    for (std::size_t index = points.size() - 1, lower = count + 1; index-- > 0;) {
        const engine::Vec2& point = points[index];
        while (count >= lower && Cross(hull[count - 2], hull[count - 1], point) <= 0)
            --count;
        hull[count++] = point;
    }
    // The second pass ends on the starting point again, so that copy is dropped. Points all on one
    // line leave two corners here and count as no outline.
    hull.resize(count - 1);
    return hull.size() >= 3 ? hull : std::vector<engine::Vec2>{};
}

// The collider's corners in world space: a box's eight, a hull's vertices.
std::vector<engine::Vec3> WorldCorners(const engine::GameObject& object) {
    std::vector<engine::Vec3> corners;
    const engine::Transform& transform = object.transform();
    if (const auto* box = object.GetComponent<engine::BoxCollider>()) {
        const engine::Vec3 half = box->size() * 0.5f;
        for (float x : {-half.x, half.x}) {
            for (float y : {-half.y, half.y}) {
                for (float z : {-half.z, half.z}) {
                    corners.push_back(transform.TransformPoint(box->center() + engine::Vec3(x, y, z)));
                }
            }
        }
    } else if (const auto* hull = object.GetComponent<engine::ConvexHullCollider>()) {
        for (const engine::Vec3& vertex : hull->vertices())
            corners.push_back(transform.TransformPoint(vertex));
    }
    return corners;
}

}  // namespace

const ArenaFloor::Kept::Shape& ArenaFloor::Kept::Of(const Platform& platform) {
    // The key is the platform's address, which a later platform may reuse, so the cache must be
    // cleared when the map changes. References to entries stay valid while others are added.
    Shape& shape = _shapes[&platform];
    if (!shape.from.Changed(platform))
        return shape;
    const engine::GameObject& object = platform.gameObject();
    const std::vector<engine::Vec3> corners = WorldCorners(object);
    // Cleared before the early return, so that a platform whose collider has gone does not keep
    // its old outline.
    shape.walkable = false;
    if (corners.empty())
        return shape;
    shape.top = -std::numeric_limits<float>::max();
    std::vector<engine::Vec2> flat;
    flat.reserve(corners.size());
    for (const engine::Vec3& corner : corners) {
        // The highest corner sets the height, so a tilted platform counts as level at its highest
        // point.
        shape.top = std::max(shape.top, corner.y);
        flat.emplace_back(corner.x, corner.z);
    }
    shape.walkable = MakePiece(flat, shape.top, -1, shape.piece);
    return shape;
}

ArenaFloor ArenaFloor::OfMap(const Map& map, float height, float below, float above, Kept& kept) {
    ArenaFloor floor;
    for (std::size_t index = 0; index < map.platforms.size(); ++index) {
        const Platform* platform = map.platforms[index].Get();
        if (!platform || !platform->isShow || !platform->gameObject().activeInHierarchy())
            continue;
        const Kept::Shape& shape = kept.Of(*platform);
        // Both limits are included: with height 2, below 1.2 and above 0.8, tops from 0.8 to 2.8
        // count.
        if (!shape.walkable || shape.top < height - below || shape.top > height + above)
            continue;
        floor._pieces.push_back(shape.piece);
        // The index is set on the copy; the cached piece keeps -1, as it does not depend on the
        // place in the list.
        floor._pieces.back().platform = static_cast<int>(index);
    }
    return floor;
}

void ArenaFloor::Add(const std::vector<engine::Vec2>& corners, float top, int platform) {
    Piece piece;
    if (MakePiece(corners, top, platform, piece))
        _pieces.push_back(std::move(piece));
}

bool ArenaFloor::MakePiece(const std::vector<engine::Vec2>& corners, float top, int platform, Piece& piece) {
    // The cache passes in a piece that was filled before; centre and radius are accumulated below
    // and must start from zero.
    piece = Piece{};
    piece.outline = ConvexHull(corners);
    if (piece.outline.empty())
        return false;
    for (const engine::Vec2& corner : piece.outline)
        piece.centre += corner;
    piece.centre /= static_cast<float>(piece.outline.size());
    for (const engine::Vec2& corner : piece.outline) {
        piece.radius = std::max(piece.radius, glm::distance(corner, piece.centre));
    }
    piece.top = top;
    piece.platform = platform;
    return true;
}

float ArenaFloor::Inside(const Piece& piece, engine::Vec2 point) {
    float inside = std::numeric_limits<float>::max();
    const std::size_t count = piece.outline.size();
    for (std::size_t index = 0; index < count; ++index) {
        const engine::Vec2 a = piece.outline[index];
        const engine::Vec2 edge = piece.outline[(index + 1) % count] - a;
        const float length = glm::length(edge);
        if (length <= 0)
            continue;
        // The edge turned a quarter left, which points inward only because the outline is
        // counter-clockwise. An edge along (2,0) gives (0,1), so a point 0.5 above it scores 0.5
        // and one 0.5 below it -0.5.
        const engine::Vec2 inward{-edge.y / length, edge.x / length};
        inside = std::min(inside, glm::dot(point - a, inward));
    }
    return inside;
}

float ArenaFloor::Clearance(engine::Vec2 point, bool safeOnly) const {
    float best = kNoFloor;
    for (const Piece& piece : _pieces) {
        if (safeOnly && !piece.safe)
            continue;
        // Far outside a piece only its distance matters, and a rough one does.
        const float beyond = glm::distance(point, piece.centre) - piece.radius;
        // The circle holds the whole outline, so the point is surely off this piece. The rough
        // value is still negative and cannot make void look like floor.
        if (beyond > 0) {
            best = std::max(best, -beyond);
            continue;
        }
        best = std::max(best, Inside(piece, point));
    }
    return best;
}

int ArenaFloor::PieceAt(engine::Vec2 point, float margin, bool safeOnly) const {
    int found = -1;
    float deepest = margin;
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        const Piece& piece = _pieces[index];
        if (safeOnly && !piece.safe)
            continue;
        // A negative margin also accepts points a little outside the outline, but this test still
        // limits them to the piece's circle.
        if (glm::distance(point, piece.centre) > piece.radius)
            continue;
        const float inside = Inside(piece, point);
        if (inside >= deepest) {
            deepest = inside;
            found = static_cast<int>(index);
        }
    }
    return found;
}

int ArenaFloor::NearestPiece(engine::Vec2 point, bool safeOnly) const {
    int found = -1;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        if (safeOnly && !_pieces[index].safe)
            continue;
        // Measured to centres, not edges: a small neighbour can win over the large platform
        // underfoot, so ask PieceAt first when the point may be on the floor.
        const float distance = glm::distance(point, _pieces[index].centre);
        if (distance < nearest) {
            nearest = distance;
            found = static_cast<int>(index);
        }
    }
    return found;
}

bool ArenaFloor::Crossable(engine::Vec2 from, engine::Vec2 to, float maxGap) const {
    const float length = glm::distance(from, to);
    // At least one step, so a run of no length does not divide by zero. A length of 0.25 gives
    // three steps of about 0.083.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleStep)));
    float voidRun = 0;
    for (int step = 0; step <= steps; ++step) {
        const engine::Vec2 point =
            from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        if (Clearance(point) >= 0) {
            voidRun = 0;
            continue;
        }
        // Each void sample counts as one whole step and a floor sample resets the sum. With steps
        // of 0.1 and maxGap 0.35, the fourth void sample in a row fails the run.
        voidRun += length / static_cast<float>(steps);
        if (voidRun > maxGap)
            return false;
    }
    // A short gap at the very end passes the loop, so the end point is tested by itself.
    return Clearance(to) >= 0;
}

bool ArenaFloor::RunLands(engine::Vec2 from, engine::Vec2 direction, float reach, float maxGap) const {
    // With reach 0.75 and maxGap 0.5 this gives 13 steps, and the first sample that can count as a
    // landing is at 0.8. The direction must have length 1 for these to be distances.
    const int steps = static_cast<int>(std::ceil((reach + maxGap) / kSampleStep));
    float voidRun = 0;
    for (int step = 0; step <= steps; ++step) {
        const float along = kSampleStep * static_cast<float>(step);
        if (Clearance(from + direction * along) >= 0) {
            if (along >= reach)
                return true;
            voidRun = 0;
            continue;
        }
        voidRun += kSampleStep;
        if (voidRun > maxGap)
            return false;
    }
    return false;
}

std::vector<int> ArenaFloor::Route(int from, int to, float maxGap) const {
    const int count = static_cast<int>(_pieces.size());
    // Lets callers pass on the -1 of PieceAt or NearestPiece unchecked.
    if (from < 0 || to < 0 || from >= count || to >= count)
        return {};
    // Dijkstra over centre-to-centre runs; neighbours are tested only when reached.
    constexpr float kUnreached = std::numeric_limits<float>::max();
    std::vector<float> distance(count, kUnreached);
    std::vector<int> previous(count, -1);
    std::vector<bool> done(count, false);
    distance[from] = 0;
    for (;;) {
        int current = -1;
        for (int index = 0; index < count; ++index) {
            if (!done[index] && distance[index] < kUnreached &&
                (current < 0 || distance[index] < distance[current])) {
                current = index;
            }
        }
        if (current < 0)
            return {};
        // Steps are never negative, so the nearest open piece already has its final distance and
        // the search can stop.
        if (current == to)
            break;
        done[current] = true;
        const Piece& here = _pieces[current];
        for (int next = 0; next < count; ++next) {
            if (done[next])
                continue;
            const Piece& there = _pieces[next];
            const float step = glm::distance(here.centre, there.centre);
            // The cheap distance tests come before Crossable, which samples the whole floor many
            // times. Two pieces of radius 1 with maxGap 0.5 are not tried as neighbours when their
            // centres are 3 apart.
            if (step > here.radius + there.radius + maxGap)
                continue;
            if (distance[current] + step >= distance[next])
                continue;
            if (!Crossable(here.centre, there.centre, maxGap))
                continue;
            distance[next] = distance[current] + step;
            previous[next] = current;
        }
    }
    std::vector<int> route;
    // Walks back from the goal; the start still has -1 as its previous piece, which ends the loop.
    // When from equals to, the route is that one piece.
    for (int at = to; at >= 0; at = previous[at])
        route.push_back(at);
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace game

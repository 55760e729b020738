/*
 * Builds ready-made shapes, each centred on the origin, by feeding vertices and triangles to a
 * Builder. Flat faces go through FlatQuad and Cap, round shapes are profiles turned around Y by
 * Revolve, and the rounded box projects six grids onto its surface. All triangles pass through
 * Builder::Triangle, which settles the winding, so callers supply a rough outward direction
 * instead of a corner order. Finish comes last: it computes the bounds and gives the mesh away.
 */
#include "engine/render/MeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::MeshGenerator {

namespace {

constexpr float kTwoPi = Mathf::Pi * 2.0f;

// Appends geometry with the winding chosen from the intended outward normal,
// so no generator has to get the corner order right by hand.
class Builder {
public:
    explicit Builder(const char* name) : _mesh(std::make_shared<Mesh>(name)) {}

    // Grows the three arrays together, so one index addresses position, normal and uv alike.
    std::uint32_t Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
        _mesh->positions.push_back(position);
        _mesh->normals.push_back(normal);
        _mesh->uvs.push_back(uv);
        return static_cast<std::uint32_t>(_mesh->positions.size() - 1);
    }

    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(_mesh->positions.size()); }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& outward) {
        const auto& p = _mesh->positions;
        const Vec3 cross = glm::cross(p[b] - p[a], p[c] - p[a]);
        if (glm::dot(cross, cross) < 1e-20f)
            return;  // degenerate (a pole or a zero-width strip)
        // Swapping two corners reverses the cross product, so (b - a) x (c - a) ends up on the
        // outward side, as Mesh requires.
        if (glm::dot(cross, outward) < 0)
            std::swap(b, c);
        _mesh->indices.insert(_mesh->indices.end(), {a, b, c});
    }

    // Quad a-b-c-d in order around its edge.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, const Vec3& outward) {
        // The quad is split along a-c, and each half is tested by itself: if one edge has shrunk
        // to a point, one triangle still remains.
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }

    // A flat face with its own four corners.
    void FlatQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal) {
        // The first corner is the bottom left of the texture, since v = 0 is at its top. Corners
        // are not shared with neighbouring faces, which keeps the edges between them hard.
        const auto ia = Vertex(a, normal, {0, 1});
        const auto ib = Vertex(b, normal, {1, 1});
        const auto ic = Vertex(c, normal, {1, 0});
        const auto id = Vertex(d, normal, {0, 0});
        Quad(ia, ib, ic, id, normal);
    }

    // A grid of rows x columns vertices (row-major) joined into quads, each
    // quad facing away from center (smooth shapes).
    void Grid(std::uint32_t first, int rows, int columns, const Vec3& center) {
        // The vertices must already have been added row by row from index first; this only joins
        // them.
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column + 1 < columns; ++column) {
                // With first 0 and 4 columns, row 1, column 2 gives a = 6, b = 7, c = 11 and d =
                // 10.
                const std::uint32_t a = first + row * columns + column;
                const std::uint32_t b = a + 1;
                const std::uint32_t c = a + columns + 1;
                const std::uint32_t d = a + columns;
                const auto& p = _mesh->positions;
                const Vec3 mid = (p[a] + p[b] + p[c] + p[d]) * 0.25f;
                // This direction points outward only if center lies on the inner side of every
                // quad, as it does for a convex shape around it.
                Quad(a, b, c, d, mid - center);
            }
        }
    }

    std::shared_ptr<Mesh> Finish() {
        _mesh->RecalculateBounds();
        // The builder gives up its mesh here, so nothing may be added afterwards.
        return std::move(_mesh);
    }

private:
    std::shared_ptr<Mesh> _mesh;
};

// Angle 0 lies on +X and a quarter turn leads to +Z.
Vec3 OnCircle(float angle, float radius, float y) {
    return {Mathf::Cos(angle) * radius, y, Mathf::Sin(angle) * radius};
}

// A ring of flat-faced side quads around Y between two heights (prisms).
void FlatSides(Builder& builder, int sides, float radius, float bottom, float top, float startAngle) {
    for (int side = 0; side < sides; ++side) {
        const float a0 = startAngle + kTwoPi * side / sides;
        const float a1 = startAngle + kTwoPi * (side + 1) / sides;
        // The normal is taken at the middle angle of the side: for a hexagon starting at 0, the
        // first side spans 0 to 60 degrees and faces 30.
        const Vec3 normal = glm::normalize(OnCircle((a0 + a1) * 0.5f, 1, 0));
        builder.FlatQuad(OnCircle(a0, radius, bottom), OnCircle(a1, radius, bottom),
                         OnCircle(a1, radius, top), OnCircle(a0, radius, top), normal);
    }
}

// A flat disc cap of a shape around Y, facing up or down.
void Cap(Builder& builder, int sides, float radius, float y, bool up, float startAngle) {
    const Vec3 normal{0, up ? 1.0f : -1.0f, 0};
    const auto center = builder.Vertex({0, y, 0}, normal, {0.5f, 0.5f});
    std::vector<std::uint32_t> rim;
    for (int side = 0; side < sides; ++side) {
        const float angle = startAngle + kTwoPi * side / sides;
        // The sine is subtracted because v grows downwards, which puts the +Z side of the disc at
        // the top of the texture.
        rim.push_back(builder.Vertex(OnCircle(angle, radius, y), normal,
                                     {0.5f + 0.5f * Mathf::Cos(angle), 0.5f - 0.5f * Mathf::Sin(angle)}));
    }
    // The remainder closes the fan: with 6 sides, the last triangle joins rim 5 to rim 0.
    for (int side = 0; side < sides; ++side)
        builder.Triangle(center, rim[side], rim[(side + 1) % sides], normal);
}

// Rows of a surface of revolution around Y: each profile point (radius, y,
// normal in the XY half-plane) becomes a ring of segments + 1 vertices.
struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal;  // (outward, up)
    float v;
};

// Adds one ring for each profile point, then joins neighbouring rings with quads. The order of the
// points sets which rings are joined.
void Revolve(Builder& builder, const std::vector<ProfilePoint>& profile, int segments) {
    const std::uint32_t first = builder.VertexCount();
    for (const ProfilePoint& point : profile) {
        // The last vertex repeats the first one's position with u = 1. Sharing it instead would
        // squeeze the whole texture backwards into the last segment.
        for (int segment = 0; segment <= segments; ++segment) {
            const float angle = kTwoPi * segment / segments;
            const Vec3 normal = glm::normalize(
                Vec3(Mathf::Cos(angle) * point.normal.x, point.normal.y, Mathf::Sin(angle) * point.normal.x));
            builder.Vertex(OnCircle(angle, point.radius, point.y), normal,
                           {static_cast<float>(segment) / segments, point.v});
        }
    }
    // Quads face away from the axis at their own height.
    for (std::size_t row = 0; row + 1 < profile.size(); ++row) {
        for (int segment = 0; segment < segments; ++segment) {
            // With 8 segments a ring has 9 vertices, so row 1, segment 2 gives a = first + 11, b =
            // first + 12, c = first + 21 and d = first + 20.
            const std::uint32_t a = first + static_cast<std::uint32_t>(row * (segments + 1) + segment);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + segments + 2;
            const std::uint32_t d = a + segments + 1;
            const float angle = kTwoPi * (segment + 0.5f) / segments;
            // Neighbouring profile normals must not cancel out, as their sum is normalized here.
            const Vec2 n = glm::normalize(profile[row].normal + profile[row + 1].normal);
            const Vec3 outward(Mathf::Cos(angle) * n.x, n.y, Mathf::Sin(angle) * n.x);
            builder.Quad(a, b, c, d, outward);
        }
    }
}

}  // namespace

// Six separate faces make 24 vertices and 12 triangles. If one dimension is zero, the four faces
// that collapse add no triangles.
std::shared_ptr<Mesh> Box(const Vec3& size) {
    Builder builder("Box");
    const Vec3 h = size * 0.5f;
    // Corners run from the bottom-left as seen from outside the face (left-handed world).
    builder.FlatQuad({h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {0, 0, 1});
    builder.FlatQuad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 0, -1});
    builder.FlatQuad({h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {1, 0, 0});
    builder.FlatQuad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {-1, 0, 0});
    builder.FlatQuad({-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 1, 0});
    builder.FlatQuad({h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {0, -1, 0});
    return builder.Finish();
}

// Lays a grid over each face of the sharp box, finds the nearest point of a smaller inner box for
// each grid point, and places the vertex at distance r from there.
std::shared_ptr<Mesh> RoundedBox(const Vec3& size, float radius, int segments) {
    segments = std::max(segments, 1);
    // The small minimum keeps the uv divisions below away from zero.
    const Vec3 h = glm::max(size * 0.5f, Vec3(1e-4f));
    // A radius above the smallest half size would turn the inner box inside out. Size (2, 1, 1)
    // with radius 0.8 gives r = 0.5 and an inner box of (0.5, 0, 0).
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    const Vec3 inner = h - Vec3(r);

    // Grid coordinates along one axis: the rounded band in equal angles, the flat middle as one span.
    auto coordinates = [&](float half, float innerHalf) {
        std::vector<float> values;
        // Steps run from the outside in, so the values ascend. The tangent of equal angles gives
        // equal turns of the normal: half 1, inner half 0.6 and 2 segments give -1, -0.766, -0.6,
        // 0.6, 0.766, 1.
        for (int step = segments; step >= 1; --step) {
            values.push_back(-innerHalf -
                             (half - innerHalf) * Mathf::Tan(Mathf::Pi * 0.25f * step / segments));
        }
        values.push_back(-innerHalf);
        // With no flat middle both values would be 0, so one is enough.
        if (innerHalf > 0)
            values.push_back(innerHalf);
        for (int step = 1; step <= segments; ++step) {
            values.push_back(innerHalf +
                             (half - innerHalf) * Mathf::Tan(Mathf::Pi * 0.25f * step / segments));
        }
        return values;
    };

    Builder builder("RoundedBox");
    // Each face: axis it faces along, and the two axes its grid spans.
    const int faces[6][3] = {{2, 0, 1}, {2, 0, 1}, {0, 2, 1}, {0, 2, 1}, {1, 0, 2}, {1, 0, 2}};
    for (int face = 0; face < 6; ++face) {
        const int axis = faces[face][0];
        const int uAxis = faces[face][1];
        const int vAxis = faces[face][2];
        // Each pair in the table is one axis, first its positive side and then its negative one.
        const float sign = face % 2 == 0 ? 1.0f : -1.0f;
        const std::vector<float> us = coordinates(h[uAxis], inner[uAxis]);
        const std::vector<float> vs = coordinates(h[vAxis], inner[vAxis]);
        const std::uint32_t first = builder.VertexCount();
        for (float v : vs) {
            for (float u : us) {
                Vec3 onFace;
                onFace[axis] = sign * (inner[axis] + r);
                onFace[uAxis] = u;
                onFace[vAxis] = v;
                // Clamping finds the nearest point of the inner box. Over the flat middle only the
                // face's own axis changes, so the normal there is straight.
                const Vec3 core = glm::clamp(onFace, -inner, inner);
                Vec3 direction = onFace - core;
                const float length = glm::length(direction);
                Vec3 normal;
                normal[axis] = sign;
                if (length > 1e-6f)
                    normal = direction / length;
                // For a cube of size 2 with radius 0.4, grid point (1, 0, 1) has core (0.6, 0,
                // 0.6) and lands at (0.883, 0, 0.883). The adjoining face computes the same
                // position and normal there, so the seam is closed and smooth.
                const Vec3 position = core + normal * r;
                // The uv comes from the flat grid before rounding, so it spans 0 to 1 across the
                // face.
                builder.Vertex(position, normal,
                               {(u + h[uAxis]) / (2 * h[uAxis]), 1.0f - (v + h[vAxis]) / (2 * h[vAxis])});
            }
        }
        builder.Grid(first, static_cast<int>(vs.size()), static_cast<int>(us.size()), Vec3(0));
    }
    return builder.Finish();
}

// The radius reaches to the corners, one of which lies on +X. Across two opposite sides the prism
// measures radius * 1.73.
std::shared_ptr<Mesh> HexPrism(float radius, float height) {
    Builder builder("HexPrism");
    const float half = height * 0.5f;
    FlatSides(builder, 6, radius, -half, half, 0);
    Cap(builder, 6, radius, half, true, 0);
    Cap(builder, 6, radius, -half, false, 0);
    return builder.Finish();
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    // Fewer than 3 segments or 2 rings would enclose no volume.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Builder builder("Sphere");
    std::vector<ProfilePoint> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = Mathf::Pi * ring / rings;  // 0 at the top
        // On a sphere the normal is also the unit position, so the profile point is simply the
        // normal times the radius.
        const Vec2 normal(Mathf::Sin(polar), Mathf::Cos(polar));
        profile.push_back({radius * normal.x, radius * normal.y, normal, static_cast<float>(ring) / rings});
    }
    Revolve(builder, profile, segments);
    return builder.Finish();
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    // The height includes both caps. Radius 0.5 and height 2 leave 0.5 on each side of the middle;
    // a height below twice the radius leaves 0, and the shape becomes a sphere.
    const float straight = std::max(height - 2 * radius, 0.0f) * 0.5f;
    const float total = straight * 2 + radius * 2;
    Builder builder("Capsule");
    std::vector<ProfilePoint> profile;
    auto add = [&](float polar, float centerY) {
        const Vec2 normal(Mathf::Sin(polar), Mathf::Cos(polar));
        const float y = centerY + radius * normal.y;
        // Texture v follows the height, not the ring number: in that example y = 1 gives 0 and the
        // upper cap's edge at y = 0.5 gives 0.25.
        profile.push_back({radius * normal.x, y, normal, (total * 0.5f - y) / total});
    };
    for (int ring = 0; ring <= capRings; ++ring)
        add(Mathf::Pi * 0.5f * ring / capRings, straight);
    // The lower cap starts with its own ring at the widest point. Joined to the last ring of the
    // upper cap, it forms the straight wall.
    for (int ring = 0; ring <= capRings; ++ring)
        add(Mathf::Pi * 0.5f * (1 + static_cast<float>(ring) / capRings), -straight);
    Revolve(builder, profile, segments);
    return builder.Finish();
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    Builder builder("Cylinder");
    // The wall's normals are horizontal while the caps add vertices of their own, so the wall
    // shades smoothly and the rims stay sharp.
    Revolve(builder, {{radius, half, {1, 0}, 0}, {radius, -half, {1, 0}, 1}}, segments);
    Cap(builder, segments, radius, half, true, 0);
    Cap(builder, segments, radius, -half, false, 0);
    return builder.Finish();
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    // The side falls along (radius, -height), and (height, radius) is perpendicular to it: radius
    // 3 and height 4 give (0.8, 0.6).
    const Vec2 slope = glm::normalize(Vec2(height, radius));
    Builder builder("Cone");
    // The tip ring has zero radius: its triangles collapse and are dropped, leaving a fan.
    Revolve(builder, {{0, half, slope, 0}, {radius, -half, slope, 1}}, segments);
    Cap(builder, segments, radius, -half, false, 0);
    return builder.Finish();
}

std::shared_ptr<Mesh> Plane(float width, float depth) {
    Builder builder("Plane");
    const float x = width * 0.5f;
    const float z = depth * 0.5f;
    // A single face towards +Y, with the top of the texture at +Z.
    builder.FlatQuad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {0, 1, 0});
    return builder.Finish();
}

std::shared_ptr<Mesh> Quad(float width, float height) {
    Builder builder("Quad");
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    // The face looks towards -Z, so a viewer looking along +Z sees the texture upright and
    // unmirrored.
    builder.FlatQuad({-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, {0, 0, -1});
    return builder.Finish();
}

}  // namespace engine::MeshGenerator

/*
 * Checks the geometry of generated meshes and the operations on them. Closed shapes come from a
 * table and must be valid, centred on the origin, of the expected size and facing outwards; flat
 * sheets are checked against a fixed side instead. Further tests cover appending one mesh to
 * another, including a mirrored one, and smoothing normals across hard edges. The outward test
 * relies on the shape lying around the origin, so it suits neither sheets nor parts that were
 * moved away.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshGenerator.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

struct ShapeCase {
    std::string name;
    // A function and not a finished mesh, so the shape is built inside the test, where the trace
    // names it.
    std::function<std::shared_ptr<Mesh>()> make;
    Vec3 size;  // expected bounds size
};

// Sizes are full extents. The capsule's 2 includes its caps, the hexagon of radius 1 is 2 wide but
// 2 * 0.866 = 1.732 deep, and a rounding radius of 5 must not grow the unit box. Round shapes use
// 12 segments, a multiple of four, so vertices lie on both horizontal axes; with 10 the depth
// would be about 0.951 instead of 1.
std::vector<ShapeCase> Shapes() {
    return {
        {"box",
         [] {
             return MeshGenerator::Box({1, 2, 3});
         },
         {1, 2, 3}},
        {"rounded box",
         [] {
             return MeshGenerator::RoundedBox({2, 1, 2}, 0.2f, 3);
         },
         {2, 1, 2}},
        {"rounded box, radius too big",
         [] {
             return MeshGenerator::RoundedBox({1, 1, 1}, 5, 2);
         },
         {1, 1, 1}},
        {"hex prism", [] { return MeshGenerator::HexPrism(1, 0.5f); }, {2, 0.5f, 2 * 0.8660254f}},
        {"sphere", [] { return MeshGenerator::Sphere(0.5f, 12, 8); }, {1, 1, 1}},
        {"capsule", [] { return MeshGenerator::Capsule(0.5f, 2, 12, 3); }, {1, 2, 1}},
        {"cylinder", [] { return MeshGenerator::Cylinder(0.5f, 1, 12); }, {1, 1, 1}},
        {"cone", [] { return MeshGenerator::Cone(0.5f, 1, 12); }, {1, 1, 1}},
    };
}

TEST(MeshGenerator, ClosedShapesAreValidCentredAndFaceOutwards) {
    for (const ShapeCase& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const auto mesh = shape.make();
        ASSERT_TRUE(mesh->IsValid());
        ASSERT_GT(mesh->triangleCount(), 0u);
        const Vec3 size = mesh->boundsMax() - mesh->boundsMin();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(size[axis], shape.size[axis], 1e-3f);
        const Vec3 center = (mesh->boundsMax() + mesh->boundsMin()) * 0.5f;
        EXPECT_NEAR(glm::length(center), 0, 1e-3f);

        // Every shape is convex around its centre: each triangle's winding
        // normal and its stored normals point away from the middle.
        for (std::size_t index = 0; index < mesh->indices.size(); index += 3) {
            const Vec3& a = mesh->positions[mesh->indices[index]];
            const Vec3& b = mesh->positions[mesh->indices[index + 1]];
            const Vec3& c = mesh->positions[mesh->indices[index + 2]];
            // The cross product follows the index order and has twice the triangle's area as its
            // length, so a triangle without area fails the strict comparison below too.
            const Vec3 winding = glm::cross(b - a, c - a);
            // The centre was just checked to be the origin, so the centroid itself is the outward
            // direction.
            const Vec3 centroid = (a + b + c) / 3.0f;
            ASSERT_GT(glm::dot(winding, centroid), 0) << "triangle " << index / 3;
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3& normal = mesh->normals[mesh->indices[index + corner]];
                ASSERT_NEAR(glm::length(normal), 1, 1e-3f);
                // Smooth normals differ from the face normal, so they only have to point to the
                // same side of it.
                ASSERT_GT(glm::dot(normal, winding), 0) << "triangle " << index / 3;
            }
        }
    }
}

TEST(MeshGenerator, FlatSheetsFaceTheirDocumentedSide) {
    const auto plane = MeshGenerator::Plane(2, 4);
    const auto quad = MeshGenerator::Quad(1, 1);
    // A sheet has no inside to point away from, so the side is given: up for the plane, -Z for the
    // quad.
    for (const auto& [mesh, normal] : {std::pair{plane, Vec3(0, 1, 0)}, std::pair{quad, Vec3(0, 0, -1)}}) {
        ASSERT_EQ(mesh->triangleCount(), 2u);
        const auto& p = mesh->positions;
        const auto& i = mesh->indices;
        for (std::size_t index = 0; index < i.size(); index += 3) {
            EXPECT_GT(
                glm::dot(glm::cross(p[i[index + 1]] - p[i[index]], p[i[index + 2]] - p[i[index]]), normal),
                0);
        }
    }
    // The second argument of Plane is its depth along z.
    EXPECT_FLOAT_EQ(plane->boundsMax().z - plane->boundsMin().z, 4);
}

TEST(Mesh, AppendMovesTintsAndKeepsMirroredPartsFacingOut) {
    Mesh body("body");
    const auto part = MeshGenerator::Box({1, 1, 1});
    body.Append(*part, glm::translate(Mat4(1), Vec3(2, 0, 0)));
    // A negative scale on one axis turns the winding round, so Append has to reverse the index
    // order for the part to keep facing out.
    body.Append(*part, glm::scale(Mat4(1), Vec3(-1, 1, 1)), Color(1, 0, 0, 1));
    ASSERT_TRUE(body.IsValid());
    EXPECT_EQ(body.vertexCount(), 2 * part->vertexCount());
    // The unit box moved by 2 reaches 2 + 0.5; the mirrored one stays around the origin.
    EXPECT_FLOAT_EQ(body.boundsMax().x, 2.5f);
    // The part appended without a tint still gets a colour, white, so that colours and vertices
    // stay in step.
    EXPECT_EQ(body.colors.front(), Color::White());
    EXPECT_EQ(body.colors.back(), Color(1, 0, 0, 1));
    // Starts at the second part. The first is centred on x = 2, so its face at x = 1.5 points
    // towards the origin and would fail this test although it is correct.
    for (std::size_t index = part->indices.size(); index < body.indices.size(); index += 3) {
        const Vec3& a = body.positions[body.indices[index]];
        const Vec3& b = body.positions[body.indices[index + 1]];
        const Vec3& c = body.positions[body.indices[index + 2]];
        ASSERT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f), 0);
    }
    const std::uint32_t before = body.version();
    body.MarkChanged();
    EXPECT_NE(body.version(), before);
}

TEST(Mesh, SmoothNormalsCloseTheCornersOfHardEdges) {
    const auto box = MeshGenerator::Box({2, 2, 2});
    const auto smooth = box->SmoothNormals();
    ASSERT_EQ(smooth.size(), box->vertexCount());
    for (std::size_t index = 0; index < smooth.size(); ++index) {
        // Every box vertex is a corner: its smooth normal points along the corner's diagonal.
        EXPECT_NEAR(glm::dot(smooth[index], glm::normalize(box->positions[index])), 1, 1e-5f);
    }
}

}  // namespace
}  // namespace engine

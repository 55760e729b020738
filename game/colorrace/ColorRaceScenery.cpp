/*
 * Dresses the surroundings of the track with simple generated meshes under one "Scenery" object.
 * BuildRaceScenery sets the sky and fog colors, then places islands, balloons and bunting by the
 * track's own lengths and widths, so the scenery grows with the authored grid. Part creates nearly
 * every visible piece, and the other helpers work out positions, colors and variety from a running
 * index. Nothing is random, so the same track gives the same scenery.
 */
#include "game/colorrace/ColorRaceScenery.h"

#include <cmath>
#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/Abyss.h"
#include "game/arena/templates/MapBuilder.h"
#include "game/colorrace/ColorRaceTrack.h"
#include "game/core/AutoRotate.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
namespace Mesh = engine::MeshGenerator;
using MapBuilder::HexColor;

constexpr float kIslandSpacing = 22;
constexpr float kIslandSide = 17;  // from the track's middle

// Creates one painted mesh as a child of parent. Position and angles are local, so pieces move and
// turn with their parent; the returned object lets a caller hang more on it, as BigWheel does.
GameObject* Part(Transform& parent, const std::string& name, std::shared_ptr<const engine::Mesh> mesh,
                 const Color& color, const Vec3& position, const Vec3& euler = {0, 0, 0}) {
    GameObject* object = parent.gameObject().world().CreateGameObject(name, &parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles(euler);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), MapBuilder::Paint(color));
    return object;
}

void Trees(Transform& top, int index) {
    for (int tree = 0; tree < 2 + index % 2; ++tree) {
        // Spaces the trees 1.6 apart and sets every second one back: tree 0 stands at x -1.5, z 0
        // and tree 1 at x 0.1, z 0.7.
        const Vec3 base{-1.5f + 1.6f * static_cast<float>(tree), 0, 0.7f * static_cast<float>(tree % 2)};
        Part(top, "Trunk", Mesh::Cylinder(0.22f, 1.6f, 8), HexColor("#8D5B3A"), base + Vec3(0, 0.8f, 0));
        Part(top, "Crown", Mesh::Sphere(1.0f, 12, 8), HexColor("#4CAF50"), base + Vec3(0, 2.1f, 0));
    }
}

void Tent(Transform& top, int index) {
    Part(top, "Tent", Mesh::Cone(1.8f, 2.4f, 10), index % 2 ? HexColor("#F03E3E") : HexColor("#4263EB"),
         {0, 1.2f, 0});
    Part(top, "Flag", Mesh::Cone(0.25f, 0.6f, 4), HexColor("#FFD43B"), {0, 2.7f, 0});
}

// Stands a slowly turning wheel on a post. The cabins are children of the wheel, so the one
// AutoRotate carries them round.
void BigWheel(Transform& top) {
    Part(top, "Stand", Mesh::Box({0.3f, 3.2f, 0.3f}), HexColor("#868E96"), {0, 1.6f, 0});
    // Tipping the cylinder by 90 degrees about x lays its axis level. Its local Y is still that
    // axis, so spinning about Y turns the wheel in its own plane.
    GameObject* wheel =
        Part(top, "Wheel", Mesh::Cylinder(0.25f, 0.3f, 8), HexColor("#F03E3E"), {0, 3.2f, -0.2f}, {90, 0, 0});
    auto* spin = wheel->AddComponent<AutoRotate>();
    spin->axis = RotateAxis::Y;
    spin->speed = 25;
    const Color cabins[] = {HexColor("#FFD43B"), HexColor("#4DABF7"), HexColor("#69DB7C"),
                            HexColor("#F783AC")};
    for (int cabin = 0; cabin < 8; ++cabin) {
        // Eight cabins 45 degrees apart close the circle: cabin 2 is at 90 degrees, local (0, 0,
        // 2.2). With four colors in turn, cabins facing each other, such as 1 and 5, share a
        // color.
        const float angle = engine::Mathf::Deg2Rad * 45.0f * static_cast<float>(cabin);
        Part(wheel->transform(), "Cabin", Mesh::Sphere(0.35f, 10, 6), cabins[cabin % 4],
             {2.2f * engine::Mathf::Cos(angle), 0, 2.2f * engine::Mathf::Sin(angle)});
    }
}

// Builds one floating island and chooses what stands on it. side is -1 or 1, and the index varies
// distance and height: index 5 on side 1 lies at x 17 + 3 * 2 = 23 and y -4 + 1.5 = -2.5.
void Island(Transform& root, int index, float side, float z) {
    GameObject* island = root.gameObject().world().CreateGameObject("Island " + std::to_string(index), &root);
    island->transform().SetLocalPosition({side * (kIslandSide + 3.0f * static_cast<float>(index % 3)),
                                          -4.0f + 1.5f * static_cast<float>(index % 2), z});
    Transform& top = island->transform();
    // Turned upside down so that the rock tapers downward. Its wide end reaches -2.6 + 2.25 =
    // -0.35, inside the grass disc that spans -0.5 to 0, so no gap shows.
    Part(top, "Rock", Mesh::Cone(3.2f, 4.5f, 9), HexColor("#A0785A"), {0, -2.6f, 0}, {180, 0, 0});
    Part(top, "Top", Mesh::Cylinder(3.3f, 0.5f, 12), HexColor("#8CE99A"), {0, -0.25f, 0});
    switch (index % 4) {
        case 0:
            Trees(top, index);
            break;
        case 1:
            Tent(top, index);
            break;
        case 2:
            BigWheel(top);
            break;
        default:
            Trees(top, index + 1);
            break;
    }
}

// Balloons high over the course, clear of the race camera's view of the track.
void Balloons(Transform& root, float length) {
    const Color colors[] = {HexColor("#FF6B6B"), HexColor("#4DABF7"), HexColor("#FFD43B"),
                            HexColor("#B197FC")};
    // One balloon per 18 units, on alternating sides. A grid 79.2 long gets five, at z 9, 27, 45,
    // 63 and 81.
    for (int balloon = 0; balloon * 18.0f < length; ++balloon) {
        const float side = balloon % 2 ? 1.0f : -1.0f;
        const Vec3 at{side * (11.0f + 2.0f * static_cast<float>(balloon % 3)),
                      7.0f + static_cast<float>(balloon % 3), 9.0f + 18.0f * static_cast<float>(balloon)};
        Part(root, "Balloon", Mesh::Sphere(1.1f, 14, 10), colors[balloon % 4], at);
        // The string runs from 0.9 to 3.9 below the balloon's centre, so its upper end is hidden
        // inside the sphere of radius 1.1.
        Part(root, "String", Mesh::Cylinder(0.03f, 3, 4), HexColor("#F8F9FA"), at - Vec3(0, 2.4f, 0));
    }
}

// Little flags on a line over the start pad.
void Bunting(Transform& root, const ColorRaceTrack& track) {
    const float width = static_cast<float>(track.grid.columns) * track.grid.columnSize;
    // Half the start length behind the first row's near edge: with rows of 3.3 and a start of 8, z
    // is -1.65 - 4 = -5.65.
    const float z = -track.grid.rowSize * 0.5f - track.startLength * 0.5f;
    const Color colors[] = {HexColor("#FF6B6B"), HexColor("#FFD43B"), HexColor("#69DB7C"),
                            HexColor("#4DABF7")};
    for (float side : {-1.0f, 1.0f})
        Part(root, "Pole", Mesh::Cylinder(0.12f, 4.5f, 8), HexColor("#868E96"),
             {side * (width * 0.5f + 0.5f), 2.25f, z});
    // Rounded down, then spread evenly: a width of 16.5 gives 16 flags about 1.03 apart. A width
    // below 1 gives none, and the loop with its division by flags does not run.
    const int flags = static_cast<int>(width);
    for (int flag = 0; flag < flags; ++flag) {
        const float x = -width * 0.5f + (static_cast<float>(flag) + 0.5f) * width / static_cast<float>(flags);
        Part(root, "Flag", Mesh::Cone(0.3f, 0.6f, 3), colors[flag % 4], {x, 4.0f, z}, {180, 0, 0});
    }
}

}  // namespace

void BuildRaceScenery(engine::World& world, const ColorRaceTrack& track) {
    engine::RenderEnvironment& environment = world.System<engine::RenderSystem>().environment();
    environment.skyTop = HexColor("#8EC5FF");
    environment.skyBottom = HexColor("#FFE3F1");
    environment.sunIntensity = 0.8f;
    // The same color as the lower sky, so distant pieces fade into the horizon.
    environment.fogColor = HexColor("#FFE3F1");

    GameObject* root = world.CreateGameObject("Scenery");
    Transform& at = root->transform();
    const float length = track.GridLength() + track.finishLength;
    Abyss::Build(at, {HexColor("#8CE99A"), HexColor("#7C6FD6"), HexColor("#FFF0F8")}, {0, 0, length * 0.5f},
                 0, length * 0.5f + 20);
    int index = 0;
    // Runs one spacing beyond the finish pad so that the view past it is not bare. With a start of
    // 8 and a length of 89.2, z takes -8, 14, 36, 58, 80 and 102, which makes six pairs.
    for (float z = -track.startLength; z < length + kIslandSpacing; z += kIslandSpacing) {
        Island(at, index, -1, z + 6.0f * static_cast<float>(index % 2));
        // Half a spacing further on than the left island, so the two sides are staggered.
        Island(at, index + 1, 1, z + 11.0f);
        // Left islands get even indices and right ones odd. By Island's switch the left side
        // alternates trees and wheels, the right side tents and trees.
        index += 2;
    }
    Balloons(at, track.GridLength());
    Bunting(at, track);
}

}  // namespace game

/*
 * Turns course data into scene objects and hands the controller what it needs to run them. Each
 * piece gets a holder at its course position, with a colliding slab and a separate look below it;
 * a moving piece moves as a whole, while a turning one turns an inner root so that its post stays
 * still. Gates share one shape, and a trigger makes the checkpoint and finish gates react. Pieces
 * come first, then checkpoints, start and finish, and last the floor, whose height depends on the
 * lowest platform.
 */
#include "game/challenge/CourseBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/arena/Abyss.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/templates/CharacterEffects.h"
#include "game/arena/templates/MapBuilder.h"
#include "game/challenge/ChallengeCheckPoint.h"
#include "game/challenge/ChallengeGameController.h"
#include "game/challenge/ChallengeTags.h"
#include "game/challenge/MovingPlatform.h"
#include "game/challenge/RotatePlatform.h"

namespace game::CourseBuilder {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;
namespace Mesh = engine::MeshGenerator;
using MapBuilder::HexColor;
using MapBuilder::Paint;
using MapBuilder::Part;

constexpr float kGroundBelow = 8;  // the deadly floor's trigger, under the lowest top
constexpr float kTriggerSpan = 600;
constexpr float kGateWidth = 5;
constexpr float kGateHeight = 3.2f;
// Lifts the spawn markers a little off the surface, so a player placed there does not start sunk
// into the platform.
constexpr float kSpawnLift = 0.05f;

Color Lighter(const Color& color) {
    return Color{color.r + (1 - color.r) * 0.25f, color.g + (1 - color.g) * 0.25f,
                 color.b + (1 - color.b) * 0.25f, 1};
}

// A platform's solid slab, its top at the parent's origin, and its look
// (the meshes) as a child of its own, which a moving platform draws between
// steps. The slab has no body, also when its parent moves: a kinematic body
// would drag a rider along by friction at its own speed on top of the carry
// its parent gives, and the rider would slide forward on every leg. Moved as
// scenery it carries the rider exactly. Returns the look.
Transform& AddSlab(Transform& parent, const ChallengeCourse::Piece& piece, const Color& color) {
    engine::World& world = parent.gameObject().world();
    GameObject* slab = world.CreateGameObject("Platform", &parent);
    slab->tag = ArenaTags::kPlatform;
    slab->layer = kPlatformLayer;
    // Lowered by half its thickness because the box is centred on its object: a slab 0.6 thick
    // sits at -0.3, and its top meets the parent's origin.
    slab->transform().SetLocalPosition({0, -piece.size.y * 0.5f, 0});
    slab->AddComponent<engine::BoxCollider>()->SetSize(piece.size);
    GameObject* look = world.CreateGameObject("Look", &slab->transform());
    look->AddComponent<engine::MeshRenderer>(Mesh::RoundedBox(piece.size, 0.15f, 2), Paint(color));
    // A lighter inlay on the top, so the edges read against the sky.
    const Vec3 inlay{std::max(piece.size.x - 0.5f, 0.5f), 0.04f, std::max(piece.size.z - 0.5f, 0.5f)};
    // Centred 0.01 above the slab's top and 0.04 thick, the inlay stands 0.03 proud, so the two
    // surfaces do not flicker through each other.
    Part(look->transform(), "Top", Mesh::Box(inlay), Lighter(color), {0, piece.size.y * 0.5f + 0.01f, 0});
    return look->transform();
}

// The returned record is what the controller keeps for the piece: mover or turner is set only for
// its own kind, and both stay empty for a still one. A piece without its own colour takes the
// section's.
CoursePiece BuildPiece(Transform& root, const ChallengeCourse::Piece& piece, const Color& sectionColor,
                       int index) {
    engine::World& world = root.gameObject().world();
    const Color color = piece.color.value_or(sectionColor);
    CoursePiece built{piece, {}, {}};
    GameObject* holder = world.CreateGameObject("Piece " + std::to_string(index), &root);
    holder->transform().SetLocalPosition(piece.position);
    const float top = piece.size.y * 0.5f;  // the top, in the look's frame
    switch (piece.kind) {
        case ChallengeCourse::Kind::Static:
            AddSlab(holder->transform(), piece, color);
            break;
        case ChallengeCourse::Kind::Moving: {
            auto* mover = holder->AddComponent<MovingPlatform>();
            mover->to = piece.to;
            mover->moveTime = piece.moveTime;
            mover->waitTime = piece.waitTime;
            built.mover = mover;
            Transform& look = AddSlab(holder->transform(), piece, color);
            mover->look = &look;
            // Hazard stripes at both ends: it will not wait for anyone.
            for (float side : {-1.0f, 1.0f}) {
                // Centred 0.2 in from the edge, each 0.3 deep stripe stops 0.05 short of it. The
                // stripes hang on the look, so they are drawn wherever the moving slab is drawn.
                Part(look, "Stripe", Mesh::Box({piece.size.x, 0.06f, 0.3f}), HexColor("#FFD43B"),
                     {0, top + 0.03f, side * (piece.size.z * 0.5f - 0.2f)});
            }
            break;
        }
        case ChallengeCourse::Kind::Rotating: {
            // The pivot post stands still; the root above it turns.
            Part(holder->transform(), "Pivot", Mesh::Cylinder(0.45f, 8, 12), HexColor("#868E96"),
                 {0, -piece.size.y - 4, 0});
            GameObject* turning = world.CreateGameObject("rotateRoot", &holder->transform());
            auto* turner = holder->AddComponent<RotatePlatform>();
            // Only this inner root turns, with slab and look below it; the component itself sits
            // on the holder, beside the still post. The piece's to and moveTime, which give a
            // moving piece its travel, here give the turn and its duration.
            turner->rotateRoot = &turning->transform();
            turner->to = piece.to;
            turner->rotateTime = piece.moveTime;
            turner->waitTime = piece.waitTime;
            built.turner = turner;
            Transform& look = AddSlab(turning->transform(), piece, color);
            turner->look = &look;
            Part(look, "Hub", Mesh::Cylinder(0.5f, 0.08f, 16), HexColor("#FFD43B"), {0, top + 0.05f, 0});
            break;
        }
    }
    return built;
}

struct Gate {
    GameObject* object;
    engine::MeshRenderer* banner;
};

// Two posts and a banner across the way.
Gate BuildGate(Transform& root, const std::string& name, const Vec3& at, const Color& posts,
               const Color& banner) {
    GameObject* gate = root.gameObject().world().CreateGameObject(name, &root);
    gate->transform().SetLocalPosition(at);
    for (float side : {-1.0f, 1.0f}) {
        Part(gate->transform(), "Post", Mesh::Cylinder(0.16f, kGateHeight, 10), posts,
             {side * kGateWidth * 0.5f, kGateHeight * 0.5f, 0});
        Part(gate->transform(), "Knob", Mesh::Sphere(0.26f, 10, 8), posts,
             {side * kGateWidth * 0.5f, kGateHeight + 0.1f, 0});
    }
    GameObject* plate =
        Part(gate->transform(), "Banner", Mesh::RoundedBox({kGateWidth - 0.2f, 0.7f, 0.12f}, 0.05f, 1),
             banner, {0, kGateHeight - 0.45f, 0});
    return {gate, plate->GetComponent<engine::MeshRenderer>()};
}

// Replaces the object's tag, by which the player tells one trigger from another. The centre is in
// the object's frame, so a gate, whose origin is at its foot, passes half its height.
void AddTrigger(GameObject& object, const char* tag, const Vec3& size, const Vec3& center) {
    object.tag = tag;
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetTrigger(true);
}

void BuildCheckPoint(Transform& root, const ChallengeCourse::CheckPoint& point, int index,
                     ChallengeGameController& controller) {
    // The banner shows the state: grey until reached, then green.
    const Color unvisited = HexColor("#ADB5BD");
    Gate built = BuildGate(root, "CheckPoint " + std::to_string(index), point.position, HexColor("#F8F9FA"),
                           unvisited);
    GameObject* gate = built.object;
    auto* checkPoint = gate->AddComponent<ChallengeCheckPoint>();
    checkPoint->rend = built.banner;
    checkPoint->checkpointMat = Paint(unvisited);
    auto active = engine::Material::Create(HexColor("#40C057"), "checkpoint active");
    active->emission = HexColor("#1B5E20");
    checkPoint->checkpointActiveMat = active;
    checkPoint->activeFx = AddConfetti(gate->transform());
    // A child of the gate, so the respawn position follows the gate's own place, lifted like the
    // start marker.
    GameObject* spawn = root.gameObject().world().CreateGameObject("spawnPoint", &gate->transform());
    spawn->transform().SetLocalPosition({0, kSpawnLift, 0});
    checkPoint->spawnPoint = &spawn->transform();
    AddTrigger(*gate, ChallengeTags::kCheckpoint, {kGateWidth, kGateHeight, 0.8f},
               {0, kGateHeight * 0.5f, 0});
    controller.checkPoints.emplace_back(checkPoint);
}

// The finish arch: a checkered beam over the last platform.
GameObject* BuildFinish(Transform& root, const Vec3& at) {
    GameObject* finish = BuildGate(root, "Finish", at, HexColor("#E03131"), HexColor("#FFFFFF")).object;
    constexpr int kSquares = 12;
    // The banner is 4.8 wide, so each square is 0.4; column 0 is centred at -2.2 and column 11 at
    // 2.2.
    const float square = (kGateWidth - 0.2f) / kSquares;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < kSquares; ++column) {
            // Only the dark squares are added and the white banner shows between them: row 0 keeps
            // the odd columns, row 1 the even ones. At 0.14 deep they stand 0.01 out of the 0.12
            // banner on both faces.
            if ((row + column) % 2 == 0)
                continue;
            Part(finish->transform(), "Check", Mesh::Box({square, 0.35f, 0.14f}), HexColor("#212529"),
                 {-(kGateWidth - 0.2f) * 0.5f + square * (static_cast<float>(column) + 0.5f),
                  kGateHeight - 0.45f + (row == 0 ? 0.175f : -0.175f), 0});
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        Part(finish->transform(), "Flag", Mesh::Cone(0.35f, 0.9f, 4), HexColor("#FFD43B"),
             {side * kGateWidth * 0.5f, kGateHeight + 0.75f, 0}, {0, 0, side * -90.0f});
    }
    AddTrigger(*finish, ChallengeTags::kFinish, {kGateWidth, kGateHeight, 1.2f}, {0, kGateHeight * 0.5f, 0});
    return finish;
}

void BuildFloor(Transform& root, const ChallengeCourse& course) {
    float lowest = course.playerSpawn.y;
    for (const ChallengeCourse::Piece* piece : course.Path()) {
        // For a moving piece, to is an offset from its position; a turning piece's to is no travel
        // and must not lower the floor. A platform at 2 with to.y of -5 counts as -3, which puts
        // the trigger's centre at -11 if nothing lies lower.
        const float travel = piece->kind == ChallengeCourse::Kind::Moving ? piece->to.y : 0;
        lowest = std::min({lowest, piece->position.y, piece->position.y + travel});
    }
    const float middle = (course.playerSpawn.z + course.finish.z) * 0.5f;
    engine::World& world = root.gameObject().world();
    GameObject* ground = world.CreateGameObject("Ground", &root);
    ground->transform().SetLocalPosition({0, lowest - kGroundBelow, middle});
    AddTrigger(*ground, ArenaTags::kGround, {kTriggerSpan, 2, kTriggerSpan}, {0, 0, 0});
    // With the spawn at z 0 and the finish at 100, the middle is 50 and the half length 50, so the
    // 70 passed on allows 20 past both ends.
    const float halfLength = std::abs(course.finish.z - course.playerSpawn.z) * 0.5f;
    Abyss::Build(root, {HexColor("#4DABF7"), HexColor("#3D7BC4"), HexColor("#FFFFFF")}, {0, 0, middle},
                 lowest, halfLength + 20);
}

}  // namespace

void Build(engine::World& world, const ChallengeCourse& course, ChallengeGameController& controller) {
    GameObject* root = world.CreateGameObject("Course");
    Transform& at = root->transform();
    // Emptied first, so that building again does not mix old entries with new ones.
    controller.coursePieces.clear();
    controller.checkPoints.clear();
    int index = 0;
    for (const ChallengeCourse::Section& section : course.sections) {
        // The index runs on across sections, so piece names stay unique and the controller's list
        // follows the course order.
        for (const ChallengeCourse::Piece& piece : section.pieces)
            controller.coursePieces.push_back(BuildPiece(at, piece, section.color, index++));
    }
    int checkIndex = 0;
    for (const ChallengeCourse::CheckPoint& point : course.CheckPoints())
        BuildCheckPoint(at, point, checkIndex++, controller);

    GameObject* spawn = world.CreateGameObject("playerSpawn", &at);
    spawn->transform().SetLocalPosition(course.playerSpawn + Vec3(0, kSpawnLift, 0));
    controller.playerSpawn = &spawn->transform();
    controller.start = &spawn->transform();
    BuildGate(at, "Start", course.playerSpawn + Vec3(0, 0, 2.5f), HexColor("#4C6EF5"), HexColor("#FFD43B"));
    controller.end = &BuildFinish(at, course.finish)->transform();
    BuildFloor(at, course);
}

}  // namespace game::CourseBuilder

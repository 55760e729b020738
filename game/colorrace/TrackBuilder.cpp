/*
 * Turns a track description into scene objects: the platform grid, a pad at either end, the finish
 * line with its arch, two triggers and the spawn points. BuildTrack runs the steps and works out
 * from the grid's spacing where the pads and the line lie, while the helpers build the pieces.
 * They share one layout: x runs across the track and is centred on 0, z grows towards the finish
 * with row 0 centred on z 0, and surfaces to stand on have their top at height 0. References to
 * the pieces needed later are gathered in the returned BuiltTrack.
 */
#include "game/colorrace/TrackBuilder.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/templates/MapBuilder.h"
#include "game/colorrace/ColorRacePlatform.h"
#include "game/colorrace/ColorRacePlatformController.h"
#include "game/colorrace/ColorRaceTrack.h"
#include "game/colorrace/RacerFooting.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec3;
namespace Mesh = engine::MeshGenerator;
using MapBuilder::HexColor;
using MapBuilder::Paint;

constexpr float kSymbolShare = 0.64f;  // of the platform's side
// Keeps the symbol just clear of the platform's top; two surfaces at the same height would flicker
// through each other.
constexpr float kSymbolLift = 0.02f;
constexpr float kGroundY = -6;  // the racers are out once they have fallen this far
// Centred on the track, so it reaches 300 to each side and also catches racers who fall off well
// away from the grid.
constexpr float kTriggerSpan = 600;
constexpr float kFinishDepth = 1.2f;  // the "Finish" trigger along the track
constexpr float kFinishHeight = 6;
constexpr int kCheckers = 10;  // squares across the finish line
constexpr float kPadThickness = 1.2f;

// Adds a visible piece under parent, with position relative to it. It gets no collider, so such
// pieces are decoration that racers pass through.
GameObject* Part(engine::Transform& parent, const std::string& name, std::shared_ptr<const engine::Mesh> mesh,
                 const engine::Color& color, const Vec3& position) {
    GameObject* object = parent.gameObject().world().CreateGameObject(name, &parent);
    object->transform().SetLocalPosition(position);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), Paint(color));
    return object;
}

// The tag also serves as the object's name. The box is centred on centre and size gives its full
// extents.
void AddTrigger(engine::World& world, const char* tag, const Vec3& centre, const Vec3& size) {
    GameObject* object = world.CreateGameObject(tag);
    object->tag = tag;
    object->transform().SetPosition(centre);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
}

// A solid pad of the track's width whose top is at height 0, from z0 to z1.
GameObject* AddPad(engine::World& world, const char* name, float width, float z0, float z1,
                   const engine::Color& color) {
    GameObject* pad = world.CreateGameObject(name);
    pad->tag = ArenaTags::kPlatform;
    // The position is the pad's centre, so it sinks by half the thickness: 1.2 thick puts the
    // centre at -0.6 and the top at 0.
    pad->transform().SetPosition({0, -kPadThickness * 0.5f, (z0 + z1) * 0.5f});
    const Vec3 size{width, kPadThickness, z1 - z0};
    pad->AddComponent<engine::MeshRenderer>(Mesh::RoundedBox(size, 0.2f, 2), Paint(color));
    pad->AddComponent<engine::BoxCollider>()->SetSize(size);
    return pad;
}

// Creates the controller, copies the grid settings into it, then makes the platforms as its
// children and lists them in its platforms.
ColorRacePlatformController* BuildGrid(engine::World& world, const ColorRaceTrack& track) {
    GameObject* root = world.CreateGameObject("ColorRacePlatformController");
    auto* controller = root->AddComponent<ColorRacePlatformController>();
    controller->gridLayout = track.grid;
    controller->maxRowBetweenSameColor = track.maxRowBetweenSameColor;
    GameObject* container = world.CreateGameObject("FallingPlatforms", &root->transform());
    controller->fallingPlatformContainer = &container->transform();

    const GridLayout& grid = track.grid;
    const float size = track.platformSize;
    // One mesh is made before the loops and shared by every platform; the platforms differ only in
    // their own components.
    const auto body = Mesh::RoundedBox({size, track.platformThickness, size}, 0.18f, 2);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // Centres the columns on x 0 for odd and even counts alike. With a column size of 2,
            // five columns run from -4 to 4 and four columns from -3 to 3.
            const float x =
                (static_cast<float>(column) - 0.5f * static_cast<float>(grid.columns - 1)) * grid.columnSize;
            GameObject* object = world.CreateGameObject(
                "Platform " + std::to_string(row) + "-" + std::to_string(column), &root->transform());
            object->tag = ArenaTags::kPlatform;
            // Lowered by half the thickness so that the top lies at height 0, level with the pads.
            object->transform().SetLocalPosition({x, -track.platformThickness * 0.5f, row * grid.rowSize});
            auto* platform = object->AddComponent<ColorRacePlatform>();
            platform->rend = object->AddComponent<engine::MeshRenderer>(body, Paint(HexColor("#FFFFFF")));
            object->AddComponent<engine::BoxCollider>()->SetSize({size, track.platformThickness, size});
            // A kinematic body is not pulled down by gravity, so the platform hangs in place until
            // something moves it.
            object->AddComponent<engine::Rigidbody>()->SetKinematic(true);

            GameObject* symbol = world.CreateGameObject("Symbol", &object->transform());
            // Relative to the platform's centre, so half the thickness leads up to its top. As a
            // child, the symbol moves along with the platform.
            symbol->transform().SetLocalPosition({0, track.platformThickness * 0.5f + kSymbolLift, 0});
            // Lying flat and facing up, its top towards the finish.
            symbol->transform().SetLocalEulerAngles({90, 0, 0});
            auto* sprite = symbol->AddComponent<engine::SpriteRenderer>();
            sprite->size = {size * kSymbolShare, size * kSymbolShare};
            platform->symbolRend = sprite;
            // Appended row by row, so the platform at a row and column has the index row * columns
            // + column.
            controller->platforms.emplace_back(platform);
        }
    }
    return controller;
}

// The parts are placed relative to the line, so z 0 is its near edge and larger z lies beyond it.
// Only the trigger, which is not a child, uses world positions.
engine::Transform* BuildFinish(engine::World& world, float width, float lineZ) {
    GameObject* finish = world.CreateGameObject("FinishLine");
    finish->transform().SetPosition({0, 0, lineZ});
    engine::Transform& at = finish->transform();
    const float square = width / kCheckers;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < kCheckers; ++column) {
            // Neighbours along a row and between the two rows differ in parity, which gives the
            // chequered pattern. A width of 10 makes squares of side 1, centred from x -4.5 to
            // 4.5.
            const bool dark = (row + column) % 2 == 0;
            Part(at, "Check", Mesh::Box({square, 0.04f, square}),
                 dark ? HexColor("#22223B") : HexColor("#FFFFFF"),
                 {-width * 0.5f + square * (column + 0.5f), 0.02f, square * (row + 0.5f)});
        }
    }
    // The arch over the line: two striped posts and a banner.
    for (float side : {-1.0f, 1.0f}) {
        // Six bands centred at heights 0.5 to 5.5 make up one post, alternating red and white from
        // the bottom.
        for (int band = 0; band < 6; ++band) {
            Part(at, "Post", Mesh::Cylinder(0.45f, 1, 14),
                 band % 2 ? HexColor("#FFFFFF") : HexColor("#F03E3E"),
                 {side * (width * 0.5f + 0.6f), 0.5f + band, square});
        }
        Part(at, "Knob", Mesh::Sphere(0.6f, 14, 10), HexColor("#FFD43B"),
             {side * (width * 0.5f + 0.6f), 6.4f, square});
    }
    // Its half width is the track's plus 1.2, which carries it 0.6 past the centre of each post.
    Part(at, "Banner", Mesh::RoundedBox({width + 2.4f, 1.6f, 0.4f}, 0.2f, 2), HexColor("#22223B"),
         {0, 5.6f, square});
    for (int column = 0; column < kCheckers * 2; ++column) {
        // The checks cover the track's width plus 2, a little less than the banner. They are 0.42
        // deep against its 0.4, so they stand out by 0.01 on both faces instead of being hidden
        // inside it.
        const float step = (width + 2) / (kCheckers * 2);
        Part(at, "BannerCheck", Mesh::Box({step, 0.5f, 0.42f}),
             column % 2 ? HexColor("#FFFFFF") : HexColor("#22223B"),
             {-(width + 2) * 0.5f + step * (column + 0.5f), 6.05f, square});
    }
    // Starts exactly at the line and extends 1.2 beyond it, with its bottom at height 0.
    AddTrigger(world, RaceTags::kFinish, {0, kFinishHeight * 0.5f, lineZ + kFinishDepth * 0.5f},
               {width, kFinishHeight, kFinishDepth});
    return &at;
}

}  // namespace

BuiltTrack BuildTrack(engine::World& world, const ColorRaceTrack& track) {
    BuiltTrack built;
    built.platforms = BuildGrid(world, track);

    const float width = static_cast<float>(track.grid.columns) * track.grid.columnSize;
    // The empty space between two rows of platforms; the start pad keeps the same distance from
    // row 0.
    const float gap = track.grid.rowSize - track.platformSize;
    const float gridStart = -track.grid.rowSize * 0.5f;
    // Row 0 begins at half a platform before z 0, and the pad ends one gap before that. With rows
    // 3 apart, platforms of 2.5 and a startLength of 6, the gap is 0.5 and the pad runs from -7.5
    // to -1.75.
    AddPad(world, "StartPad", width, gridStart - track.startLength, -track.platformSize * 0.5f - gap,
           HexColor("#F1F3F5"));
    // The finish pad, the chequered line and the trigger all start from this one z, so they stay
    // aligned when the grid's sizes change.
    const float lineZ = track.FinishZ() + gap * 0.5f;
    AddPad(world, "FinishPad", width, lineZ, lineZ + track.finishLength, HexColor("#F1F3F5"));
    built.finishLine = BuildFinish(world, width, lineZ);
    // The box is 1 high around kGroundY, so its top is at -5.5. It is centred on the middle of the
    // grid's length.
    AddTrigger(world, RaceTags::kGround, {0, kGroundY, track.GridLength() * 0.5f},
               {kTriggerSpan, 1, kTriggerSpan});

    GameObject* spawns = world.CreateGameObject("Spawns");
    GameObject* player = world.CreateGameObject("PlayerSpawn", &spawns->transform());
    // The spawn is a point on the ground plane: its y is the distance along the track and becomes
    // the world's z.
    player->transform().SetPosition({track.playerSpawn.x, 0, track.playerSpawn.y});
    built.playerSpawn = &player->transform();
    // Keeps the order of the description, so entry i of built.botSpawns belongs to entry i of
    // track.botSpawns.
    for (std::size_t index = 0; index < track.botSpawns.size(); ++index) {
        GameObject* spawn = world.CreateGameObject("BotSpawn " + std::to_string(index), &spawns->transform());
        spawn->transform().SetPosition({track.botSpawns[index].x, 0, track.botSpawns[index].y});
        built.botSpawns.emplace_back(&spawn->transform());
    }
    return built;
}

}  // namespace game

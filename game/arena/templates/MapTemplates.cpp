/*
 * Turns map layouts into templates, functions that build a complete map under a parent when
 * called. The ordinary maps share one path: a layout record is looked up by type and a platform is
 * added at each of its centres. The falling-tiles map has its own builder, which stacks three
 * floors of tiles and then places the start points on the top one. Creating a template builds
 * nothing; each call makes a new map in the world that is current at that moment.
 */
#include "game/arena/templates/MapTemplates.h"

#include <cmath>
#include <limits>

#include "game/arena/Map.h"
#include "game/arena/MapBonusFall.h"
#include "game/arena/templates/MapBuilder.h"

namespace game::MapTemplates {

namespace {

using MapBuilder::HexColor;
using MapBuilder::PlatformLook;
using MapBuilder::Shape;

constexpr float kFallY = -4;     // a falling head passes here, well below every platform
constexpr float kGroundY = -10;  // the ground under the floating arena

// The name is a bare pointer, so it has to be a string literal or something else that outlives the
// record.
struct Layout {
    const char* name;
    PlatformLook look;
    std::vector<engine::Vec3> centres;
    std::vector<engine::Color> palette;
};

// The nested braces fill PlatformLook and Layout by position, so reordering fields there changes
// these entries. Each grid puts one cell at the origin, where the player starts.
Layout LayoutOf(MapType type) {
    switch (type) {
        // Side 3.4 at pitch 4.2 leaves 0.8 between neighbouring bodies, or 0.66 between their
        // curbs.
        case MapType::Square3X3:
            return {"Map Square3X3",
                    {Shape::Square, 3.4f, 0.7f, true},
                    MapBuilder::SquareGrid(3, 3, 1, 1, 4.2f),
                    {HexColor("#FF7A59"), HexColor("#FFC23C"), HexColor("#4CC9F0"), HexColor("#9B7BFF"),
                     HexColor("#5BD17A")}};
        case MapType::Square4X4:
            return {"Map Square4X4",
                    {Shape::Square, 3.3f, 0.7f, true},
                    MapBuilder::SquareGrid(4, 4, 1, 1, 4.0f),
                    {HexColor("#FF6B8B"), HexColor("#FFA94D"), HexColor("#38D9A9"), HexColor("#4DABF7"),
                     HexColor("#B197FC")}};
        // Radius 2.0 is 3.46 across the flats, so pitch 4.26 leaves the same 0.8 gap as the 3 x 3
        // squares.
        case MapType::Hexagon3X3:
            return {"Map Hexagon3X3",
                    {Shape::Hexagon, 2.0f, 0.7f, true},
                    MapBuilder::HexGrid(3, 3, 1, 1, 4.26f),
                    {HexColor("#FF8787"), HexColor("#FFD43B"), HexColor("#69DB7C"), HexColor("#74C0FC"),
                     HexColor("#E599F7")}};
        case MapType::Hexagon4X4:
            return {"Map Hexagon4X4",
                    {Shape::Hexagon, 1.9f, 0.7f, true},
                    MapBuilder::HexGrid(4, 4, 1, 1, 4.04f),
                    {HexColor("#FA5252"), HexColor("#FAB005"), HexColor("#40C057"), HexColor("#228BE6"),
                     HexColor("#BE4BDB")}};
        // A type without a case of its own also gets this map. Its 25 platforms reach 7.8 units
        // from the origin on both axes and carry no sticker.
        case MapType::Bonus:
        default:
            // Room for fifteen bots two units clear of the player and half a
            // unit clear of each other, and one platform to bomb every 2 s
            // for almost a minute.
            return {"Map Bonus",
                    {Shape::Square, 3.3f, 0.7f, false},
                    MapBuilder::SquareGrid(5, 5, 2, 2, 3.9f),
                    {HexColor("#FF8FA3"), HexColor("#FFB86B"), HexColor("#69DB7C"), HexColor("#5CB8FF"),
                     HexColor("#A78BFA")}};
    }
}

}  // namespace

// Captures the type by value, so the template stays usable after this call returns. The layout is
// worked out anew on each build.
engine::Template Get(MapType type) {
    return [type](engine::Transform* parent) {
        const Layout layout = LayoutOf(type);
        Map* map = MapBuilder::MakeMap(parent, layout.name, layout.palette, kFallY, kGroundY);
        for (const engine::Vec3& centre : layout.centres)
            MapBuilder::AddPlatform(*map, layout.look, centre);
        return &map->gameObject();
    };
}

// BonusFall isn't listed, as it has no case in LayoutOf; a new layout needs an entry both there
// and here.
std::vector<engine::Template> All() {
    return {Get(MapType::Square3X3), Get(MapType::Square4X4), Get(MapType::Hexagon3X3),
            Get(MapType::Hexagon4X4), Get(MapType::Bonus)};
}

namespace {

constexpr int kRings = 4;             // tiles per floor: 61
constexpr float kTileRadius = 0.62f;  // corner radius
constexpr float kTileThickness = 0.35f;
constexpr float kTileGap = 0.06f;
// Puts the floor tops at 0, -3.2 and -6.4.
constexpr float kFloorSpacing = 3.2f;
// Lower than kFallY, which would lie between the second and third floors and catch a head before
// it reached the last tiles.
constexpr float kBonusFallFallY = -9.5f;
constexpr float kBonusFallGroundY = -13;
constexpr float kBotRingRadius = 3.4f;

}  // namespace

// Repeats the steps of MakeMap because the root needs a MapBonusFall component. The first 61
// entries of its platform list are the top floor.
engine::Template BonusFall() {
    return [](engine::Transform* parent) {
        const std::vector<engine::Color> floors = {HexColor("#FF8FAB"), HexColor("#74C0FC"),
                                                   HexColor("#8CE99A")};
        engine::World& world = engine::World::Current();
        engine::GameObject* root = world.CreateGameObject("Map BonusFall", parent);
        auto* map = root->AddComponent<MapBonusFall>();
        map->platformColors = floors;
        MapBuilder::AddTriggers(root->transform(), kBonusFallFallY, kBonusFallGroundY);
        // Flat-to-flat width plus the gap: 0.62 * 1.732 + 0.06 = 1.134.
        const float pitch = kTileRadius * std::sqrt(3.0f) + kTileGap;
        // Computed once for all three floors. Its centres have y = 0, so they serve unchanged as
        // top-floor positions for the bots below.
        const std::vector<engine::Vec3> patch = MapBuilder::HexPatch(kRings, pitch);
        for (std::size_t floor = 0; floor < floors.size(); ++floor) {
            auto material = MapBuilder::Paint(floors[floor]);
            const float top = -kFloorSpacing * static_cast<float>(floor);
            for (const engine::Vec3& centre : patch) {
                MapBuilder::AddTile(*map, kTileRadius, kTileThickness, centre + engine::Vec3(0, top, 0),
                                    material);
            }
        }

        // Captures by reference, which is fine only because it is used before this build returns.
        auto spawnAt = [&](const char* name, const engine::Vec3& at) {
            engine::GameObject* spawn = world.CreateGameObject(name, &root->transform());
            spawn->transform().SetLocalPosition(at);
            return &spawn->transform();
        };
        map->playerSpawnTrans = spawnAt("PlayerSpawn", engine::Vector3::zero);
        // Steps of 45 degrees spread exactly eight bots round the circle; another bot count needs
        // another step.
        for (int bot = 0; bot < kBonusFallBots; ++bot) {
            const float angle = engine::Mathf::Deg2Rad * (22.5f + 45.0f * static_cast<float>(bot));
            const engine::Vec3 wanted{kBotRingRadius * engine::Mathf::Cos(angle), 0,
                                      kBotRingRadius * engine::Mathf::Sin(angle)};
            // Start on the middle of the nearest top-floor tile.
            engine::Vec3 nearest = patch.front();
            // The strict comparison keeps the earlier centre on a tie. Bot 0 wants (3.14, 1.30) in
            // X and Z and gets the tile at (2.95, 1.70).
            for (const engine::Vec3& centre : patch) {
                if (glm::distance(centre, wanted) < glm::distance(nearest, wanted))
                    nearest = centre;
            }
            map->botSpawnTransList.emplace_back(
                spawnAt(("BotSpawn " + std::to_string(bot)).c_str(), nearest));
        }
        return root;
    };
}

}  // namespace game::MapTemplates

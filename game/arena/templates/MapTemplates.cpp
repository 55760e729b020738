#include "game/arena/templates/MapTemplates.h"

#include <cmath>
#include <limits>

#include "game/arena/Map.h"
#include "game/arena/MapBonusFall.h"
#include "game/arena/templates/MapBuilder.h"

namespace game::MapTemplates {

namespace {

using MapBuilder::PlatformLook;
using MapBuilder::Shape;

constexpr float kFallY = -4;     // a falling head passes here, well below every platform
constexpr float kGroundY = -10;  // the ground under the floating arena

struct Layout {
    const char* name;
    PlatformLook look;
    std::vector<engine::Vec3> centres;
    std::vector<engine::Color> palette;
};

engine::Color Hex(const char* text) {
    return engine::Color::FromHex(text).value_or(engine::Color::White());
}

Layout LayoutOf(MapType type) {
    switch (type) {
        case MapType::Square3X3:
            return {"Map Square3X3",
                    {Shape::Square, 3.4f, 0.7f, true},
                    MapBuilder::SquareGrid(3, 3, 1, 1, 4.2f),
                    {Hex("#FF7A59"), Hex("#FFC23C"), Hex("#4CC9F0"), Hex("#9B7BFF"), Hex("#5BD17A")}};
        case MapType::Square4X4:
            return {"Map Square4X4",
                    {Shape::Square, 3.3f, 0.7f, true},
                    MapBuilder::SquareGrid(4, 4, 1, 1, 4.0f),
                    {Hex("#FF6B8B"), Hex("#FFA94D"), Hex("#38D9A9"), Hex("#4DABF7"), Hex("#B197FC")}};
        case MapType::Hexagon3X3:
            return {"Map Hexagon3X3",
                    {Shape::Hexagon, 2.0f, 0.7f, true},
                    MapBuilder::HexGrid(3, 3, 1, 1, 4.26f),
                    {Hex("#FF8787"), Hex("#FFD43B"), Hex("#69DB7C"), Hex("#74C0FC"), Hex("#E599F7")}};
        case MapType::Hexagon4X4:
            return {"Map Hexagon4X4",
                    {Shape::Hexagon, 1.9f, 0.7f, true},
                    MapBuilder::HexGrid(4, 4, 1, 1, 4.04f),
                    {Hex("#FA5252"), Hex("#FAB005"), Hex("#40C057"), Hex("#228BE6"), Hex("#BE4BDB")}};
        case MapType::Bonus:
        default:
            // Room for fifteen bots two units clear of the player and half a
            // unit clear of each other, and one platform to bomb every 2 s
            // for almost a minute.
            return {"Map Bonus",
                    {Shape::Square, 3.3f, 0.7f, false},
                    MapBuilder::SquareGrid(5, 5, 2, 2, 3.9f),
                    {Hex("#FF8FA3"), Hex("#FFB86B"), Hex("#69DB7C"), Hex("#5CB8FF"), Hex("#A78BFA")}};
    }
}

}  // namespace

engine::Template Get(MapType type) {
    return [type](engine::Transform* parent) {
        const Layout layout = LayoutOf(type);
        Map* map = MapBuilder::MakeMap(parent, layout.name, layout.palette, kFallY, kGroundY);
        for (const engine::Vec3& centre : layout.centres)
            MapBuilder::AddPlatform(*map, layout.look, centre);
        return &map->gameObject();
    };
}

std::vector<engine::Template> All() {
    return {Get(MapType::Square3X3), Get(MapType::Square4X4), Get(MapType::Hexagon3X3),
            Get(MapType::Hexagon4X4), Get(MapType::Bonus)};
}

namespace {

constexpr int kRings = 4;             // tiles per floor: 61
constexpr float kTileRadius = 0.62f;  // corner radius
constexpr float kTileThickness = 0.35f;
constexpr float kTileGap = 0.06f;
constexpr float kFloorSpacing = 3.2f;
constexpr float kBonusFallFallY = -9.5f;
constexpr float kBonusFallGroundY = -13;
constexpr float kBotRingRadius = 3.4f;

}  // namespace

engine::Template BonusFall() {
    return [](engine::Transform* parent) {
        const std::vector<engine::Color> floors = {Hex("#FF8FAB"), Hex("#74C0FC"), Hex("#8CE99A")};
        engine::World& world = engine::World::Current();
        engine::GameObject* root = world.CreateGameObject("Map BonusFall", parent);
        auto* map = root->AddComponent<MapBonusFall>();
        map->platformColors = floors;
        MapBuilder::AddTriggers(root->transform(), kBonusFallFallY, kBonusFallGroundY);
        const float pitch = kTileRadius * std::sqrt(3.0f) + kTileGap;
        const std::vector<engine::Vec3> patch = MapBuilder::HexPatch(kRings, pitch);
        for (std::size_t floor = 0; floor < floors.size(); ++floor) {
            auto material = MapBuilder::Paint(floors[floor]);
            const float top = -kFloorSpacing * static_cast<float>(floor);
            for (const engine::Vec3& centre : patch) {
                MapBuilder::AddTile(*map, kTileRadius, kTileThickness, centre + engine::Vec3(0, top, 0),
                                    material);
            }
        }

        auto spawnAt = [&](const char* name, const engine::Vec3& at) {
            engine::GameObject* spawn = world.CreateGameObject(name, &root->transform());
            spawn->transform().SetLocalPosition(at);
            return &spawn->transform();
        };
        map->playerSpawnTrans = spawnAt("PlayerSpawn", engine::Vector3::zero);
        for (int bot = 0; bot < kBonusFallBots; ++bot) {
            const float angle = engine::Mathf::Deg2Rad * (22.5f + 45.0f * static_cast<float>(bot));
            const engine::Vec3 wanted{kBotRingRadius * std::cos(angle), 0, kBotRingRadius * std::sin(angle)};
            // Start on the middle of the nearest top-floor tile.
            engine::Vec3 nearest = patch.front();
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

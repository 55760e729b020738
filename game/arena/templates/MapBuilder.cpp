/*
 * Builds the pieces of an arena map as engine objects: the root with its triggers, platforms,
 * tiles and plain coloured parts, plus the lists of centres to stand them on. A caller takes
 * centres from one of the grid functions and passes them to AddPlatform or AddTile, which append
 * to the map's platform list; the length of that list numbers the next object. The palette has to
 * be on the map before AddPlatform runs, because the first color is read there. Plain colors go
 * through one material cache, so unrelated objects can share a material.
 */
#include "game/arena/templates/MapBuilder.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/Abyss.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/ArenaMaterials.h"
#include "engine/render/HighlightEffect.h"
#include "game/arena/Map.h"
#include "game/arena/MiniPlatform.h"
#include "game/arena/Platform.h"

namespace game::MapBuilder {

namespace {

constexpr float kSqrt3 = 1.7320508f;
constexpr float kTriggerSpan = 400;   // the triggers reach far past any map
constexpr float kPlateShare = 0.72f;  // the sticker plate covers this share of the top
// The plate is 0.03 thick and centred at this height, so it sinks 0.005 into the platform and
// stands 0.025 above it.
constexpr float kPlateLift = 0.01f;
constexpr engine::Color kHighlightColor{1.0f, 0.86f, 0.2f, 1};
constexpr float kPlatformMass = 20;
constexpr engine::Color kRimColor{1.0f, 0.97f, 0.9f, 1};  // a pale curb that outlines every top
// Added to the whole size: a square grows 0.07 on each side, a hexagon 0.14 at the corners.
constexpr float kRimWidth = 0.14f;
constexpr float kRimDepth = 0.24f;

// The box is one unit high and centred on y, so a trigger at -4 is entered at -3.5. The tag
// doubles as the object's name.
void AddTrigger(engine::Transform& parent, const char* tag, float y) {
    engine::GameObject* object = parent.gameObject().world().CreateGameObject(tag, &parent);
    object->tag = tag;
    object->transform().SetLocalPosition({0, y, 0});
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({kTriggerSpan, 1, kTriggerSpan});
    box->SetTrigger(true);
}

// Twelve points, a bottom and a top one per corner. The first corner lies on +X, so two flats face
// +Z and -Z, which is the orientation HexGrid and HexPatch space their cells for.
std::vector<engine::Vec3> HexCorners(float radius, float halfHeight) {
    std::vector<engine::Vec3> corners;
    for (int corner = 0; corner < 6; ++corner) {
        const float angle = engine::Mathf::Deg2Rad * 60.0f * static_cast<float>(corner);
        for (float y : {-halfHeight, halfHeight})
            corners.emplace_back(radius * engine::Mathf::Cos(angle), y, radius * engine::Mathf::Sin(angle));
    }
    return corners;
}

// Used for the body, the curb and the highlight alike, so the three keep the same outline. Note
// that size is a corner radius for a hexagon but a full side for a square.
std::shared_ptr<const engine::Mesh> BodyMesh(const PlatformLook& look) {
    if (look.shape == Shape::Hexagon)
        return engine::MeshGenerator::HexPrism(look.size, look.thickness);
    return engine::MeshGenerator::RoundedBox({look.size, look.thickness, look.size}, 0.18f, 2);
}

// Across the flats for a hexagon, the side for a square.
float InnerWidth(const PlatformLook& look) {
    return look.shape == Shape::Hexagon ? look.size * kSqrt3 : look.size;
}

}  // namespace

engine::Color HexColor(const char* text) {
    return engine::Color::FromHex(text).value_or(engine::Color::White());
}

// The static cache keeps its materials alive until the program ends. Changing a returned material
// changes whatever else is painted in that color, so code that needs special settings creates its
// own.
std::shared_ptr<engine::Material> Paint(const engine::Color& color) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Material>> cache;
    // Indexing inserts an empty slot for a new color; holding it by reference lets the new
    // material be stored without a second lookup.
    auto& slot = cache[{color.r, color.g, color.b, color.a}];
    if (!slot)
        slot = engine::Material::Create(color);
    return slot;
}

engine::GameObject* Part(engine::Transform& parent, const std::string& name,
                         std::shared_ptr<const engine::Mesh> mesh, const engine::Color& color,
                         const engine::Vec3& position, const engine::Vec3& euler) {
    engine::GameObject* object = parent.gameObject().world().CreateGameObject(name, &parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalEulerAngles(euler);
    object->AddComponent<engine::MeshRenderer>(std::move(mesh), Paint(color));
    return object;
}

// Sets the palette before returning, so the map is ready for AddPlatform. A map with another
// component class can't use this and calls AddTriggers itself.
Map* MakeMap(engine::Transform* parent, const char* name, std::vector<engine::Color> palette, float fallY,
             float groundY) {
    engine::World& world = engine::World::Current();
    engine::GameObject* root = world.CreateGameObject(name, parent);
    auto* map = root->AddComponent<Map>();
    map->platformColors = std::move(palette);
    AddTriggers(root->transform(), fallY, groundY);
    return map;
}

void AddTriggers(engine::Transform& parent, float fallY, float groundY) {
    AddTrigger(parent, ArenaTags::kFall, fallY);
    AddTrigger(parent, ArenaTags::kGround, groundY);
}

// Builds the body, collider, curb, shadow, highlight and optional sticker, handing the Platform
// component the renderers and objects it works with. topCenter is in the map's local space.
engine::GameObject* AddPlatform(Map& map, const PlatformLook& look, const engine::Vec3& topCenter) {
    engine::World& world = map.world();
    const int index = static_cast<int>(map.platforms.size());
    engine::GameObject* object =
        world.CreateGameObject("Platform " + std::to_string(index), &map.transform());
    object->tag = ArenaTags::kPlatform;
    // The object's origin is the middle of the slab: a top at y = 0 with thickness 0.7 puts it at
    // -0.35.
    object->transform().SetLocalPosition(topCenter - engine::Vec3(0, look.thickness * 0.5f, 0));

    const engine::Color base =
        map.platformColors.empty() ? engine::Color::White() : map.platformColors.front();
    auto* body = object->AddComponent<engine::MeshRenderer>(BodyMesh(look), Paint(base));
    // The collider follows the unwidened look, so the curb and highlight stick out without being
    // solid.
    if (look.shape == Shape::Hexagon) {
        object->AddComponent<engine::ConvexHullCollider>()->SetPoints(
            HexCorners(look.size, look.thickness * 0.5f));
    } else {
        object->AddComponent<engine::BoxCollider>()->SetSize({look.size, look.thickness, look.size});
    }
    // A kinematic body ignores gravity and forces, which keeps the platform floating. The mass
    // matters only once that flag is cleared.
    auto* rigidbody = object->AddComponent<engine::Rigidbody>();
    rigidbody->SetMass(kPlatformMass);
    rigidbody->SetKinematic(true);

    auto* platform = object->AddComponent<Platform>();
    platform->platformRenderer = body;

    // The rim: a pale band round the top edge, just below it, so the edge
    // shows against the drop from any side.
    PlatformLook curb = look;
    curb.size += kRimWidth;
    curb.thickness = kRimDepth;
    // For thickness 0.7 the centre is 0.35 - 0.12 - 0.02 = 0.21, so the band runs from 0.09 to
    // 0.33. Staying 0.02 below the top keeps the two faces from flickering through each other.
    Part(object->transform(), "Rim", BodyMesh(curb), kRimColor,
         {0, look.thickness * 0.5f - kRimDepth * 0.5f - 0.02f, 0});
    Abyss::AddShadow(map.transform(), object->transform(), look.size * 0.85f,
                     topCenter.y - Abyss::kGroundDepth);

    // The highlight: a glowing rim just wider than the platform, under its top.
    engine::GameObject* highlight = world.CreateGameObject("Highlight", &object->transform());
    highlight->transform().SetLocalPosition({0, look.thickness * 0.5f - 0.12f, 0});
    // Wider than the curb (0.22 against 0.14), otherwise the curb would hide the glow.
    PlatformLook rim = look;
    rim.size += 0.22f;
    rim.thickness = 0.2f;
    // A material of its own, not one from Paint: the emission and unlit settings would spread to
    // other users of a cached one.
    auto glow = engine::Material::Create(kHighlightColor, "highlight");
    glow->emission = engine::Color(0.8f, 0.65f, 0.1f, 1);
    glow->unlit = true;
    highlight->AddComponent<engine::MeshRenderer>(BodyMesh(rim), glow);
    platform->highlight = highlight;

    // Without a sticker both sticker pointers on the platform are left as the component
    // initialised them.
    if (look.withSticker) {
        const float plate = InnerWidth(look) * kPlateShare;
        engine::GameObject* plateObject = world.CreateGameObject("StickerPlate", &object->transform());
        plateObject->transform().SetLocalPosition({0, look.thickness * 0.5f + kPlateLift, 0});
        // HexPrism takes a corner radius, so the flat-to-flat width is divided back: radius 2.0
        // gives a plate 2.49 wide and a prism radius of 1.44. The casts give both branches one
        // type.
        std::shared_ptr<const engine::Mesh> plateMesh =
            look.shape == Shape::Hexagon
                ? std::shared_ptr<const engine::Mesh>(engine::MeshGenerator::HexPrism(plate / kSqrt3, 0.03f))
                : std::shared_ptr<const engine::Mesh>(
                      engine::MeshGenerator::RoundedBox({plate, 0.03f, plate}, 0.12f, 2));
        platform->stickerBgRend =
            plateObject->AddComponent<engine::MeshRenderer>(plateMesh, ArenaMaterials::Blank());

        engine::GameObject* picture = world.CreateGameObject("Sticker", &object->transform());
        // Ends up 0.015 above the plate's face, enough to keep the picture from fighting with it
        // for depth.
        picture->transform().SetLocalPosition({0, look.thickness * 0.5f + kPlateLift + 0.03f, 0});
        // Lying flat and facing up, its top away from the cameras (which look along +Z).
        picture->transform().SetLocalEulerAngles({90, 0, 0});
        auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
        sprite->size = {plate * 0.86f, plate * 0.86f};
        platform->stickerRend = sprite;
    }
    // Appended last; the index above was read before this, so the first platform is number 0.
    map.platforms.emplace_back(platform);
    return object;
}

// The collider sits on the tile object and the mesh on a child, so the two can move apart. The
// material comes from the caller and may be shared by many tiles.
engine::GameObject* AddTile(Map& map, float radius, float thickness, const engine::Vec3& topCenter,
                            const std::shared_ptr<engine::Material>& material) {
    engine::World& world = map.world();
    const int index = static_cast<int>(map.platforms.size());
    engine::GameObject* object = world.CreateGameObject("Tile " + std::to_string(index), &map.transform());
    object->tag = ArenaTags::kPlatform;
    object->layer = ArenaLayers::kTile;
    object->transform().SetLocalPosition(topCenter - engine::Vec3(0, thickness * 0.5f, 0));
    object->AddComponent<engine::ConvexHullCollider>()->SetPoints(HexCorners(radius, thickness * 0.5f));

    engine::GameObject* visual = world.CreateGameObject("Body", &object->transform());
    visual->layer = ArenaLayers::kTile;
    // Slightly smaller than the collider: radius 0.62 is drawn as 0.60, which widens the visible
    // seam while the solid surface keeps its full size.
    auto* body = visual->AddComponent<engine::MeshRenderer>(
        engine::MeshGenerator::HexPrism(radius * 0.97f, thickness), material);
    auto* flash = object->AddComponent<engine::HighlightEffect>();
    flash->overlayColor = engine::Color(1.0f, 0.35f, 0.3f, 1);

    Abyss::AddShadow(map.transform(), object->transform(), radius, topCenter.y - Abyss::kGroundDepth);

    auto* tile = object->AddComponent<MiniPlatform>();
    tile->platformRenderer = body;
    tile->flashEffect = flash;
    tile->graphicMaterial = material;
    map.platforms.emplace_back(tile);
    return object;
}

// Neighbouring columns are 0.866 pitch apart in X and half a pitch in Z, which makes the distance
// exactly one pitch. Cells come out column by column, and that order becomes the platform order.
std::vector<engine::Vec3> HexGrid(int columns, int rows, int originColumn, int originRow, float pitch) {
    std::vector<engine::Vec3> centres;
    const float columnStep = pitch * kSqrt3 * 0.5f;
    for (int column = 0; column < columns; ++column) {
        // Parity counts from the origin column, so that column is never shifted. The test is != 0
        // because C++ gives -1 for -1 % 2: with origin 1, columns 0 and 2 both shift.
        const float shift = (column - originColumn) % 2 != 0 ? pitch * 0.5f : 0.0f;
        for (int row = 0; row < rows; ++row) {
            centres.emplace_back(columnStep * static_cast<float>(column - originColumn), 0,
                                 pitch * static_cast<float>(row - originRow) + shift);
        }
    }
    return centres;
}

// Cells come out row by row. An even grid has no middle cell: 4 x 4 with origin (1, 1) and pitch 4
// runs from -4 to 8 on both axes.
std::vector<engine::Vec3> SquareGrid(int columns, int rows, int originColumn, int originRow, float pitch) {
    std::vector<engine::Vec3> centres;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            centres.emplace_back(pitch * static_cast<float>(column - originColumn), 0,
                                 pitch * static_cast<float>(row - originRow));
        }
    }
    return centres;
}

// Gives 1 + 3n(n + 1) centres for n rings: 61 for four, a single one for zero. The first entry is
// on the edge of the patch, not in its middle.
std::vector<engine::Vec3> HexPatch(int rings, float pitch) {
    std::vector<engine::Vec3> centres;
    const float columnStep = pitch * kSqrt3 * 0.5f;
    for (int q = -rings; q <= rings; ++q) {
        // The bounds keep q, r and q + r within the ring count, which cuts a hexagon out of a
        // slanted grid. With four rings, q = -4 allows r from 0 to 4 (5 cells) and q = 0 allows -4
        // to 4 (9 cells).
        for (int r = std::max(-rings, -q - rings); r <= std::min(rings, -q + rings); ++r) {
            // Axial coordinates of flat-topped hexagons.
            centres.emplace_back(columnStep * static_cast<float>(q), 0,
                                 pitch * (static_cast<float>(r) + static_cast<float>(q) * 0.5f));
        }
    }
    return centres;
}

}  // namespace game::MapBuilder

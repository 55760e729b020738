#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace engine {
class Mesh;
}

namespace game {

class Map;

// The pieces every map template is made of. Platform tops lie at the height
// of the platform's position plus half its thickness; the builders below put
// the tops of the arena at y = 0, where the player starts.
namespace MapBuilder {

// The shape of a platform or tile.
enum class Shape { Square, Hexagon };

struct PlatformLook {
    Shape shape = Shape::Square;
    float size = 3.4f;  // square side, or hexagon corner radius
    float thickness = 0.7f;
    bool withSticker = true;  // a sticker plate and picture on top (ordinary maps)
};

// The map's root object with its Map component and the palette; the
// "Ground" trigger at groundY and the "Fall" trigger at fallY lie under it,
// wide enough for anything that drops off the arena.
Map* MakeMap(engine::Transform* parent, const char* name, std::vector<engine::Color> palette, float fallY,
             float groundY);

// The "Fall" trigger at fallY and the "Ground" trigger at groundY under parent.
void AddTriggers(engine::Transform& parent, float fallY, float groundY);

// A platform of the given look whose top is at topCenter, tagged "Platform",
// on a kinematic body, with a highlight marker (hidden) and, when asked, the
// sticker plate and picture. Appended to the map's platforms.
engine::GameObject* AddPlatform(Map& map, const PlatformLook& look, const engine::Vec3& topCenter);

// A crumbling tile of the falling-tiles map: a flat-topped hexagon with its
// top at topCenter, on the tile layer, tagged "Platform", no body (it never
// falls, it goes). Its visible body is a child, so the tile sinks without
// its collider moving. Appended to the map's platforms.
engine::GameObject* AddTile(Map& map, float radius, float thickness, const engine::Vec3& topCenter,
                            const std::shared_ptr<engine::Material>& material);

// Centres of a flat-topped hexagon grid: `columns` x `rows`, odd columns half
// a row further along +Z, the cell (originColumn, originRow) at the origin.
// `pitch` is the distance between neighbouring centres.
std::vector<engine::Vec3> HexGrid(int columns, int rows, int originColumn, int originRow, float pitch);
// Centres of a square grid with the cell (originColumn, originRow) at the origin.
std::vector<engine::Vec3> SquareGrid(int columns, int rows, int originColumn, int originRow, float pitch);
// Centres of a hexagonal patch of flat-topped hexagons: `rings` rings around the centre.
std::vector<engine::Vec3> HexPatch(int rings, float pitch);

// A color written as "#RRGGBB" in the content tables; white for a typo.
engine::Color HexColor(const char* text);

// A shared plain material of one color (cached by color).
std::shared_ptr<engine::Material> Paint(const engine::Color& color);

// A scenery part: a mesh of one color under parent at a local position and
// turn (Euler degrees), no collider.
engine::GameObject* Part(engine::Transform& parent, const std::string& name,
                         std::shared_ptr<const engine::Mesh> mesh, const engine::Color& color,
                         const engine::Vec3& position, const engine::Vec3& euler = {0, 0, 0});

}  // namespace MapBuilder

}  // namespace game

#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/MathUtil.h"
#include "game/arena/PlatformShape.h"

namespace game {

class Map;
class Platform;

// Where a character can stand, seen from above: the tops of the platforms
// near one height, as convex outlines in the horizontal plane. Points are
// (x, z) world coordinates. The built-in player plans its runs on it: a run
// may cross the narrow gaps between neighbouring platforms at speed, but
// never stops over the void or runs off the outer edge.
class ArenaFloor {
public:
    struct Piece {
        std::vector<engine::Vec2> outline;  // convex, counter-clockwise
        engine::Vec2 centre{0, 0};          // mean of the outline's corners
        float radius = 0;                   // farthest corner from the centre
        float top = 0;                      // height of the walkable top
        bool safe = true;                   // may still be stood on when the hazard strikes
        int platform = -1;                  // index in the map's platform list
    };

    // The platforms' outlines as last worked out, by platform, with what they
    // were worked out from (every local pose from the platform up, and its
    // collider's shape): one that has not moved is not worked out again.
    class Kept {
    public:
        struct Shape {
            PlatformShape from;     // what the piece was made from
            bool walkable = false;  // the outline makes a piece
            float top = 0;
            Piece piece;
        };
        // The platform's shape, worked out again only if it changed.
        const Shape& Of(const Platform& platform);
        // Forgets every platform (a new map's come).
        void Clear() { _shapes.clear(); }

    private:
        std::unordered_map<const Platform*, Shape> _shapes;
    };

    // The standing platforms of the map whose tops lie within [height - below,
    // height + above]; dropped platforms and crumbled tiles are left out.
    // Every piece is safe until the caller says otherwise.
    static ArenaFloor OfMap(const Map& map, float height, float below, float above, Kept& kept);

    // Adds a piece with the given corners (any order; their convex hull is
    // kept). Fewer than three distinct corners add nothing.
    void Add(const std::vector<engine::Vec2>& corners, float top = 0, int platform = -1);
    std::vector<Piece>& pieces() { return _pieces; }
    const std::vector<Piece>& pieces() const { return _pieces; }
    bool empty() const { return _pieces.empty(); }

    // How far point lies inside the piece: the distance to its nearest edge,
    // negative outside.
    static float Inside(const Piece& piece, engine::Vec2 point);
    // How far point lies inside the floor: the best Inside over the pieces
    // (safe ones only when asked); a large negative number without any.
    float Clearance(engine::Vec2 point, bool safeOnly = false) const;
    // The piece point lies deepest in, when it is at least margin inside; -1 otherwise.
    int PieceAt(engine::Vec2 point, float margin = 0, bool safeOnly = false) const;
    // The piece whose centre is nearest to point (safe ones only when asked); -1 without any.
    int NearestPiece(engine::Vec2 point, bool safeOnly = false) const;

    // A run along the segment never crosses more than maxGap of void at a
    // time and ends over the floor.
    bool Crossable(engine::Vec2 from, engine::Vec2 to, float maxGap) const;
    // A run from `from` along the unit direction lands on the floor somewhere
    // at least `reach` away (and at most maxGap further), never crossing more
    // than maxGap of void at a time on its way.
    bool RunLands(engine::Vec2 from, engine::Vec2 direction, float reach, float maxGap) const;
    // The pieces from one to the other, both included, each step a crossable
    // run between neighbouring centres, shortest by length; empty when there
    // is no way (or either index is out of range).
    std::vector<int> Route(int from, int to, float maxGap) const;

private:
    // The piece of the corners' hull, or none for fewer than three distinct corners.
    static bool MakePiece(const std::vector<engine::Vec2>& corners, float top, int platform, Piece& piece);

    std::vector<Piece> _pieces;
};

}  // namespace game

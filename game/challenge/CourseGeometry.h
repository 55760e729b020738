#pragma once

#include "engine/core/MathUtil.h"
#include "game/challenge/ChallengeCourse.h"

namespace game {

// The plan view of the course: where a platform's top lies on the ground
// plane at a moment of its motion. The course check and the built-in player
// both reason with it, so the pieces' motion is written once.
namespace CourseGeometry {

// The share of its way out (0 at rest where it started, 1 at the far end)
// of a platform that shuttles out in moveTime, rests waitTime, comes back in
// moveTime and rests again, `elapsed` seconds after it began.
float ShuttleFraction(double elapsed, float moveTime, float waitTime);

// A platform top seen from above: a rectangle turned by yaw degrees about Y.
struct Footprint {
    engine::Vec2 center{0, 0};  // (x, z)
    engine::Vec2 half{1, 1};    // half width (x) and half depth (z) before the turn
    float yaw = 0;
    float top = 0;  // height of the top

    // The point itself when inside, else the nearest point of the rectangle.
    engine::Vec2 Nearest(engine::Vec2 point) const;
    // Whether the point lies on the top, at least margin inside its edges.
    bool Contains(engine::Vec2 point, float margin = 0) const;
    // The point of the top nearest to point that keeps margin from its
    // edges (the centre line where the top is narrower than that).
    engine::Vec2 Inside(engine::Vec2 point, float margin) const;
};

// The piece's top at that share of its motion.
Footprint FootprintOf(const ChallengeCourse::Piece& piece, float fraction);
// The piece's top `elapsed` seconds after the course began.
Footprint FootprintAt(const ChallengeCourse::Piece& piece, double elapsed);
// The horizontal gap between two tops (0 when they overlap).
float Gap(const Footprint& a, const Footprint& b);

}  // namespace CourseGeometry

}  // namespace game

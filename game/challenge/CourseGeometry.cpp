/*
 * Turns a course piece and a time into a flat, yawed rectangle, and measures points and other
 * rectangles against it. Time first becomes a share of the way out, then the piece's kind decides
 * whether that share shifts or turns the rectangle. The point tests work in the rectangle's own
 * axes, where its edges are plain limits, and resulting points go back to world (x, z). Nothing is
 * stored between calls, so the same piece and time give the same answer.
 */
#include "game/challenge/CourseGeometry.h"

#include "engine/core/MathUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::CourseGeometry {

namespace {

using engine::Vec2;

// The rectangle's frame: world (x, z) to its own axes and back. Yaw turns +Z
// towards +X, as Quaternion::Euler(0, yaw, 0) does.
Vec2 ToLocal(const Footprint& print, Vec2 point) {
    const float radians = print.yaw * engine::Mathf::Deg2Rad;
    const float c = engine::Mathf::Cos(radians);
    const float s = engine::Mathf::Sin(radians);
    const Vec2 d = point - print.center;
    // With yaw 90 (c = 0, s = 1) a point one unit towards world +X comes out as (0, 1), the
    // rectangle's own +Z; ToWorld must stay the exact inverse of this.
    return {c * d.x - s * d.y, s * d.x + c * d.y};
}

Vec2 ToWorld(const Footprint& print, Vec2 local) {
    const float radians = print.yaw * engine::Mathf::Deg2Rad;
    const float c = engine::Mathf::Cos(radians);
    const float s = engine::Mathf::Sin(radians);
    return print.center + Vec2(c * local.x + s * local.y, -s * local.x + c * local.y);
}

std::array<Vec2, 4> Corners(const Footprint& print) {
    return {ToWorld(print, {-print.half.x, -print.half.y}), ToWorld(print, {print.half.x, -print.half.y}),
            ToWorld(print, {print.half.x, print.half.y}), ToWorld(print, {-print.half.x, print.half.y})};
}

}  // namespace

float ShuttleFraction(double elapsed, float moveTime, float waitTime) {
    if (moveTime <= 0)
        return 0;
    // With moveTime 2 and waitTime 1 the cycle is 6 s: 4 s in is 1 s into the return, giving 0.5,
    // and from 5 s the result is 0 until the next cycle.
    const double period = 2.0 * (static_cast<double>(moveTime) + waitTime);
    const double at = std::fmod(std::max(elapsed, 0.0), period);
    if (at < moveTime)
        return static_cast<float>(at / moveTime);
    if (at < moveTime + waitTime)
        return 1;
    if (at < 2.0 * moveTime + waitTime)
        return static_cast<float>(1.0 - (at - moveTime - waitTime) / moveTime);
    return 0;
}

Vec2 Footprint::Nearest(Vec2 point) const {
    const Vec2 local = ToLocal(*this, point);
    return ToWorld(*this, {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y)});
}

Vec2 Footprint::Inside(Vec2 point, float margin) const {
    const Vec2 local = ToLocal(*this, point);
    // Room is cut off at 0 because std::clamp needs its low bound no higher than its high one:
    // half 0.5 with margin 0.8 would otherwise give 0.3 to -0.3.
    const Vec2 room{std::max(half.x - margin, 0.0f), std::max(half.y - margin, 0.0f)};
    return ToWorld(*this, {std::clamp(local.x, -room.x, room.x), std::clamp(local.y, -room.y, room.y)});
}

bool Footprint::Contains(Vec2 point, float margin) const {
    const Vec2 local = ToLocal(*this, point);
    return std::abs(local.x) <= half.x - margin && std::abs(local.y) <= half.y - margin;
}

Footprint FootprintOf(const ChallengeCourse::Piece& piece, float fraction) {
    Footprint print;
    print.half = {piece.size.x * 0.5f, piece.size.z * 0.5f};
    print.center = {piece.position.x, piece.position.z};
    print.top = piece.position.y;
    if (piece.kind == ChallengeCourse::Kind::Moving) {
        print.center += Vec2(piece.to.x, piece.to.z) * fraction;
        print.top += piece.to.y * fraction;
    } else if (piece.kind == ChallengeCourse::Kind::Rotating) {
        print.yaw = piece.to.y * fraction;
    }
    return print;
}

Footprint FootprintAt(const ChallengeCourse::Piece& piece, double elapsed) {
    if (piece.kind == ChallengeCourse::Kind::Static)
        return FootprintOf(piece, 0);
    return FootprintOf(piece, ShuttleFraction(elapsed, piece.moveTime, piece.waitTime));
}

float Gap(const Footprint& a, const Footprint& b) {
    // Two convex rectangles: apart by the nearest corner of either to the
    // other, unless a corner of one lies inside the other or their edges cross.
    const auto cornersA = Corners(a);
    const auto cornersB = Corners(b);
    float gap = 1e30f;
    for (const Vec2& corner : cornersA) {
        if (b.Contains(corner))
            return 0;
        gap = std::min(gap, glm::length(corner - b.Nearest(corner)));
    }
    // Both sets of corners are needed: with half sizes 5 and 1 and centres 8 apart along x, a's
    // corners measure about 4.5 to b, while b's facing corners find the true gap of 2.
    for (const Vec2& corner : cornersB) {
        if (a.Contains(corner))
            return 0;
        gap = std::min(gap, glm::length(corner - a.Nearest(corner)));
    }
    // A cross of two bars (edges crossing, no corner inside) overlaps too.
    if (a.Contains(b.center) || b.Contains(a.center) || a.Contains(b.Nearest(a.center)))
        return 0;
    return gap;
}

}  // namespace game::CourseGeometry

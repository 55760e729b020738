/*
 * Checks that a course can be played from start to finish and returns the first problem found, as
 * a field path and a message, or nothing when all checks pass. Both ends must rest on still
 * platforms, each platform must be reachable from the one before it, also across a section border,
 * and checkpoints must advance along Z. Reachability is judged by sampling two footprints over
 * time and testing gap and rise at each moment.
 */
#include "game/challenge/CourseCheck.h"

#include <cmath>
#include <cstdio>

#include "game/challenge/CourseGeometry.h"

namespace game::CourseCheck {

namespace {

constexpr float kOnTopTolerance = 0.05f;
constexpr float kEdgeMargin = 0.3f;  // a point on a top keeps this far from its edges

using Kind = ChallengeCourse::Kind;
using CourseGeometry::Footprint;

std::string PieceField(std::size_t section, std::size_t piece) {
    return "sections[" + std::to_string(section) + "].pieces[" + std::to_string(piece) + "]";
}

std::string Metres(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// Only still platforms pass, which is why the footprint at time 0 is enough.
bool OnTop(const ChallengeCourse::Piece& piece, const engine::Vec3& point) {
    const Footprint print = CourseGeometry::FootprintOf(piece, 0);
    return piece.kind == Kind::Static && std::abs(point.y - print.top) <= kOnTopTolerance &&
           print.Contains({point.x, point.z}, kEdgeMargin);
}

}  // namespace

// A positive rise goes up. Below kStepGap the player walks across without a hop, so the step
// height limits the rise; from kStepGap on, the hop limits alone decide.
bool Crossable(float gap, float rise) {
    if (rise > kMaxHopRise || -rise > kMaxDrop || gap > kMaxHopGap)
        return false;
    return gap >= kStepGap || rise <= kMaxStepRise;
}

// Both platforms are read at the same instant, so a small gap counts only if the rise is passable
// at that moment too. The result is the smallest such gap, or nothing if no sampled moment works.
// Two still platforms need a single sample.
std::optional<float> BestCrossing(const ChallengeCourse::Piece& from, const ChallengeCourse::Piece& to) {
    const bool still = from.kind == Kind::Static && to.kind == Kind::Static;
    std::optional<float> best;
    for (double at = 0; at <= kWatchSeconds; at += kWatchStep) {
        const Footprint a = CourseGeometry::FootprintAt(from, at);
        const Footprint b = CourseGeometry::FootprintAt(to, at);
        const float gap = CourseGeometry::Gap(a, b);
        if (Crossable(gap, b.top - a.top) && (!best || gap < *best))
            best = gap;
        if (still)
            break;
    }
    return best;
}

std::optional<Problem> Check(const ChallengeCourse& course) {
    if (course.sections.empty())
        return Problem{"sections", "the course needs at least one section"};
    const std::vector<const ChallengeCourse::Piece*> path = course.Path();
    if (!OnTop(*path.front(), course.playerSpawn))
        return Problem{"playerSpawn", "must stand on the first platform, which must be still"};
    if (!OnTop(*path.back(), course.finish))
        return Problem{"finish", "must stand on the last platform, which must be still"};
    if (course.finish.z <= course.playerSpawn.z)
        return Problem{"finish", "must lie further along +Z than the player's start"};

    const ChallengeCourse::Piece* before = nullptr;
    // Starts at the spawn, so the first checkpoint must lie beyond it; each later one must pass
    // the one before, and an equal z is refused.
    float lastZ = course.playerSpawn.z;
    for (std::size_t s = 0; s < course.sections.size(); ++s) {
        const ChallengeCourse::Section& section = course.sections[s];
        for (std::size_t p = 0; p < section.pieces.size(); ++p) {
            const ChallengeCourse::Piece& piece = section.pieces[p];
            if (before && !BestCrossing(*before, piece)) {
                return Problem{
                    PieceField(s, p),
                    "cannot be reached from the platform before it: no moment with a gap of at most " +
                        Metres(kMaxHopGap) + " and a rise of at most " + Metres(kMaxHopRise)};
            }
            before = &piece;
        }
        if (!section.checkpoint)
            continue;
        const engine::Vec3& point = section.checkpoint->position;
        const std::string field = "sections[" + std::to_string(s) + "].checkpoint";
        bool onPath = false;
        for (const ChallengeCourse::Piece& piece : section.pieces)
            onPath = onPath || OnTop(piece, point);
        if (!onPath)
            return Problem{field, "must stand on a still platform of its own section"};
        if (point.z <= lastZ || point.z >= course.finish.z)
            return Problem{field,
                           "must lie further along the course than the one before and before the finish"};
        lastZ = point.z;
    }
    return std::nullopt;
}

}  // namespace game::CourseCheck

#include "game/automation/ChallengePilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/challenge/ChallengeGameController.h"
#include "game/challenge/ChallengePlayer.h"
#include "game/challenge/CourseCheck.h"

namespace game {

namespace {

using engine::Vec2;

constexpr float kLandingMargin = 1.2f;  // how far onto the next top it aims
constexpr float kWaitMargin = 1.0f;     // how far from its own top's edge it waits
constexpr float kArrived = 0.3f;        // closer than this to its aim, it stands
constexpr float kStandTolerance = 0.6f;
constexpr float kHopReach = 2.2f;       // the widest gap it takes on (the hop clears 3)
constexpr double kStartUp = 0.35;       // turning and reaching full speed
constexpr double kLandingSlack = 0.25;  // its arrival is a guess: the top must hold around it
constexpr float kLandingHold = 0.3f;

Vec2 Plan(const engine::Vec3& point) {
    return {point.x, point.z};
}

double TravelTime(Vec2 from, Vec2 to, float speed) {
    return glm::length(to - from) / std::max(speed, 0.1f) + kStartUp;
}

}  // namespace

void ChallengePilot::UpdateStanding(const ChallengeGameController& course, const ChallengePlayer& player) {
    if (!player.isOnPlatform())
        return;
    const engine::Vec3 feet = player.transform().position();
    int found = -1;
    for (int index = 0; index < static_cast<int>(course.coursePieces.size()); ++index) {
        const CourseGeometry::Footprint top = course.coursePieces[index].Now();
        if (std::abs(feet.y - top.top) <= kStandTolerance && top.Contains(Plan(feet), -0.3f))
            found = index;
    }
    if (found >= 0)
        _on = found;
}

bool ChallengePilot::Ready(const ChallengeGameController& course, int next, Vec2 from, Vec2 aim,
                           float speed) const {
    const CoursePiece& own = course.coursePieces[_on];
    const CoursePiece& target = course.coursePieces[next];
    if (own.data.kind == ChallengeCourse::Kind::Static && target.data.kind == ChallengeCourse::Kind::Static)
        return true;
    const double arrival = TravelTime(from, aim, speed);
    // About when it leaves its own top, the next one must be near enough to
    // walk or hop over, and no higher than a hop rises.
    const double leaving = arrival * 0.5;
    const CourseGeometry::Footprint a = own.After(leaving);
    const CourseGeometry::Footprint b = target.After(leaving);
    const float gap = CourseGeometry::Gap(a, b);
    if (gap > kHopReach || !CourseCheck::Crossable(gap, b.top - a.top))
        return false;
    // And where it lands, the next top must be, a little early or late too.
    for (double at : {arrival - kLandingSlack, arrival, arrival + kLandingSlack}) {
        if (!target.After(at).Contains(aim, kLandingHold))
            return false;
    }
    return true;
}

engine::Vec2 ChallengePilot::Steer(ChallengeGameController& course, ChallengePlayer& player) {
    const int count = static_cast<int>(course.coursePieces.size());
    if (count == 0)
        return {0, 0};
    UpdateStanding(course, player);
    if (_on < 0)
        return {0, 0};
    const Vec2 at = Plan(player.transform().position());
    const float speed = player.speed();
    Vec2 aim;
    const int next = _on + 1;
    if (next >= count) {
        if (!course.end)
            return {0, 0};
        // Through the finish arch.
        aim = Plan(course.end->position()) + Vec2(0, 1);
    } else {
        const CoursePiece& own = course.coursePieces[_on];
        const CoursePiece& target = course.coursePieces[next];
        // Where the next top will be when it gets there (twice refined).
        aim = target.Now().Inside(at, kLandingMargin);
        for (int pass = 0; pass < 2; ++pass)
            aim = target.After(TravelTime(at, aim, speed)).Inside(at, kLandingMargin);
        // Once off its own top it is committed: it keeps aiming at the next.
        const bool leftOwn = !own.Now().Contains(at);
        if (!leftOwn && !Ready(course, next, at, aim, speed))
            aim = own.Now().Inside(target.Now().Inside(at, 0), kWaitMargin);
    }
    const Vec2 way = aim - at;
    const float distance = glm::length(way);
    if (distance < kArrived)
        return {0, 0};
    return way / distance;
}

}  // namespace game

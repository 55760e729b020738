/*
 * Finds how close a drop is to the player and fades a pulsing ring in to match. While the player
 * stands on a platform and is not dancing, each late update gathers the outlines of the platforms
 * in play, then tests points ahead and to both sides against them, nearest first. The result is a
 * target from 0 to 1 that the shown danger follows smoothly. Outlines are cached per platform in
 * _kept, and _outlines only points into that cache.
 */
#include "game/arena/EdgeCue.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/arena/GameController.h"
#include "game/arena/Platform.h"
#include "game/arena/PlatformShape.h"
#include "game/arena/Player.h"

namespace game {

namespace {

constexpr float kTopAbove = 0.8f;   // a top counts from this far above the feet
constexpr float kTopBelow = 2.2f;   // to this far below them
constexpr float kSideShare = 0.5f;  // the sides are looked at this share of the reach
constexpr float kPeakAlpha = 0.7f;
constexpr float kFade = 8;  // how fast the ring follows the danger, per second

}  // namespace

void EdgeCue::GatherOutlines() {
    // Emptied before _kept may be cleared, because these pointers lead into _kept. Entries added
    // later in the loop do not disturb them: an unordered_map keeps its elements in place when it
    // rehashes. With 9 platforms the cache is dropped once it holds more than 34 entries.
    _outlines.clear();
    const GameController* arena = GameController::Existing();
    if (!arena)
        return;
    const std::vector<Platform*> platforms = arena->LivePlatforms();
    // Platforms of levels gone leave their entries behind; a few levels' worth are let go at once.
    if (_kept.size() > 2 * platforms.size() + 16)
        _kept.clear();
    for (const Platform* platform : platforms) {
        if (!platform->isShow || !platform->gameObject().activeInHierarchy())
            continue;
        Kept& kept = _kept[platform];
        if (kept.from.Changed(*platform))
            kept.made = MakeOutline(*platform, kept.outline);
        if (kept.made)
            _outlines.push_back(&kept.outline);
    }
}

// Fills the outline with the collider's points in world space, flattened to x and z. A box gives
// the four corners of its upper face, a hull all its vertices. Fewer than three points returns
// false and leaves the outline as it was.
bool EdgeCue::MakeOutline(const Platform& platform, Outline& outline) {
    const engine::Transform& where = platform.transform();
    std::vector<engine::Vec3> local;
    if (const auto* box = platform.GetComponent<engine::BoxCollider>()) {
        const engine::Vec3 half = box->size() * 0.5f;
        for (float x : {-half.x, half.x})
            for (float z : {-half.z, half.z})
                local.push_back(box->center() + engine::Vec3(x, half.y, z));
    } else if (const auto* hull = platform.GetComponent<engine::ConvexHullCollider>()) {
        local = hull->vertices();
    }
    if (local.size() < 3)
        return false;
    outline.corners.clear();
    outline.top = -std::numeric_limits<float>::infinity();
    engine::Vec2 middle{0, 0};
    for (const engine::Vec3& corner : local) {
        const engine::Vec3 world = where.TransformPoint(corner);
        outline.corners.emplace_back(world.x, world.z);
        outline.top = std::max(outline.top, world.y);
        middle += outline.corners.back();
    }
    middle /= static_cast<float>(outline.corners.size());
    // Corners above and below share a place on the plan; order them round the middle.
    // Each corner's angle is worked out once (a comparison would take two arctangents).
    std::vector<std::pair<float, engine::Vec2>> byAngle;
    for (const engine::Vec2& corner : outline.corners)
        byAngle.emplace_back(engine::Mathf::Atan2(corner.y - middle.y, corner.x - middle.x), corner);
    std::sort(byAngle.begin(), byAngle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t index = 0; index < byAngle.size(); ++index)
        outline.corners[index] = byAngle[index].second;
    return true;
}

bool EdgeCue::GroundUnder(const engine::Vec3& point) const {
    for (const Outline* kept : _outlines) {
        const Outline& outline = *kept;
        // Positive when the top lies under the point. Feet at 1.0 accept tops from -1.2 to 1.8, so
        // a platform far below does not count as ground.
        const float below = point.y - outline.top;
        if (below > kTopBelow || below < -kTopAbove)
            continue;
        bool inside = true;
        const std::size_t count = outline.corners.size();
        for (std::size_t corner = 0; corner < count && inside; ++corner) {
            const engine::Vec2 from = outline.corners[corner];
            const engine::Vec2 to = outline.corners[(corner + 1) % count];
            // The corners run by rising angle, so a point inside has a cross of zero or more for
            // every edge. For the edge (0,0) to (1,0), z 0.5 gives 0.5 and z -0.1 gives -0.1,
            // which is outside. The small tolerance keeps points on an edge inside.
            const float cross = (to.x - from.x) * (point.z - from.y) - (to.y - from.y) * (point.x - from.x);
            inside = cross >= -1e-4f;
        }
        if (inside)
            return true;
    }
    return false;
}

void EdgeCue::LateUpdate() {
    if (!ring)
        return;
    const Player* player = GetComponent<Player>();
    float target = 0;
    if (player && player->isOnPlatform() && !player->isDancing()) {
        GatherOutlines();
        const engine::Vec3 feet = transform().position();
        const float scale = std::max(transform().lossyScale().x, 0.1f);
        engine::Vec3 ahead = transform().forward();
        ahead.y = 0;
        if (glm::length(ahead) > 1e-3f) {
            ahead = glm::normalize(ahead);
            const engine::Vec3 side{ahead.z, 0, -ahead.x};
            // Nearest first: the first step without ground says how close the drop is.
            constexpr int kSteps = 4;
            for (int step = 1; step <= kSteps && target == 0; ++step) {
                const float share = static_cast<float>(step) / kSteps;
                const float distance = reach * scale * share;
                const bool drop = !GroundUnder(feet + ahead * distance) ||
                                  !GroundUnder(feet + side * distance * kSideShare) ||
                                  !GroundUnder(feet - side * distance * kSideShare);
                // Step 1 of 4 gives 1 and step 4 gives 0.25. A non-zero target also ends the loop.
                if (drop)
                    target = 1.0f - share + 1.0f / kSteps;
            }
        }
    }
    const float frame = engine::Time::unscaledDeltaTime();
    // Capping the factor at 1 keeps a long frame from overshooting the target: 1/60 s closes about
    // 13 percent of the gap, 1/8 s or more closes all of it.
    _danger += (target - _danger) * std::min(frame * kFade, 1.0f);
    _pulse = _danger > 0.02f ? _pulse + frame : 0;
    const bool show = _danger > 0.02f;
    if (ring->gameObject().activeSelf() != show)
        ring->gameObject().SetActive(show);
    if (show) {
        const float beat = 0.75f + 0.25f * engine::Mathf::Sin(_pulse * 9.0f);
        ring->material().color.a = kPeakAlpha * _danger * beat;
    }
}

}  // namespace game

#include "game/arena/Name.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/Bot.h"
#include "game/arena/Player.h"
#include "game/core/GameManager.h"
#include "game/util/PlayerNameText.h"
#include "game/util/Utils.h"

namespace game {

namespace {
constexpr float kFollowRate = 15;         // share of the way to the head per second
constexpr float kReferenceDistance = 20;  // the tag is drawn at fontSize from this far
constexpr float kMinTextScale = 0.7f;
constexpr float kMaxTextScale = 1.4f;
constexpr float kTagWidth = 640;       // interface units of the text's box
constexpr float kEdgeMargin = 12;      // tags stay this far inside the screen
constexpr float kFadeFrom = 30;        // beyond this distance a bot's tag fades...
constexpr float kFadedAlpha = 0.35f;   // ...down to this at maxDistance
constexpr float kCoveredAlpha = 0.3f;  // a bot's tag over one already drawn this frame

// The tags drawn so far this frame (canvas rectangles), so later ones can give way.
struct DrawnTags {
    std::int64_t frame = -1;
    std::vector<engine::Rect> rects;
};
DrawnTags& Drawn() {
    static DrawnTags drawn;
    return drawn;
}
[[maybe_unused]] const bool kReset = engine::ProcessState::Register([] { Drawn() = {}; });

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

void Name::Start() {
    engine::Transform* parent = transform().parent();
    engine::GameObject* holder = parent ? &parent->gameObject() : nullptr;
    GameManager* manager = Gm();
    if (isPlayer) {
        Player* player = holder ? holder->GetComponentInParent<Player>() : nullptr;
        follow = player ? player->GetHeadTrans() : nullptr;
        // The typed name is drawn as rich text: its markup must stay literal.
        const std::string typed =
            manager ? PlayerNameText::ForRichText(manager->data.user.name) : std::string();
        text = typed.empty() ? "Player" : typed;
    } else {
        Bot* bot = holder ? holder->GetComponentInParent<Bot>() : nullptr;
        follow = bot ? bot->GetHeadTrans() : nullptr;
        text = BotName();
    }
    mainCamera = engine::Camera::main();
    // Without a head the tag stays where it is and initScale keeps its default.
    if (follow) {
        initScale = follow->lossyScale().y;
        transform().SetPosition(follow->position() + offset);
    }
}

std::string Name::BotName() const {
    GameManager* manager = GameManager::Existing();
    const int kills = manager ? manager->data.user.killCount : 0;
    const engine::Transform* parent = transform().parent();
    const int place = parent ? parent->GetSiblingIndex() : 0;
    // With 12 kills, carriers at sibling indexes 0 and 3 ask for ranks 12 and 15, so bots under
    // one parent get different ranks.
    return Utils::GetNameByRank(kills + place);
}

engine::Vec3 Name::TargetPosition() const {
    if (!follow)
        return transform().position();
    const float scale = follow->lossyScale().y;
    // Half of the relative growth: from initScale 1 to scale 1.5 the rise is 0.25, which lifts an
    // offset of 0.55 to 0.6875. The test avoids a division by zero.
    const float rise = initScale > 0 ? (scale - initScale) * 0.5f / initScale : 0;
    return follow->position() + offset + offset * rise;
}

void Name::LateUpdate() {
    if (!mainCamera)
        mainCamera = engine::Camera::main();
    if (mainCamera) {
        const engine::Vec3 away = transform().position() - mainCamera->transform().position();
        // Only pitch and yaw are kept; a roll of 0 holds the tag upright.
        const engine::Vec3 euler = engine::Quaternion::EulerAngles(engine::Quaternion::LookRotation(away));
        transform().SetRotation(engine::Quaternion::Euler(euler.x, euler.y, 0));
    }
    if (follow) {
        // At 60 frames a second the share is 0.25. Frames longer than 1/15 s are held to 1, so the
        // tag lands on its target instead of overshooting.
        const float share = engine::Mathf::Clamp(engine::Time::deltaTime() * kFollowRate, 0, 1);
        transform().SetPosition(engine::Vector3::Lerp(transform().position(), TargetPosition(), share));
    }
    Draw();
}

void Name::Draw() {
    engine::RenderSystem* render = world().FindSystem<engine::RenderSystem>();
    if (!render || !render->picturesWanted() || !mainCamera || text.empty())
        return;
    const engine::Vec3 viewport = mainCamera->WorldToViewportPoint(transform().position());
    if (viewport.z <= mainCamera->nearClipPlane || viewport.z > maxDistance)
        return;
    engine::Canvas2D& canvas = render->canvas();
    const engine::Vec2 size = canvas.size();
    engine::Vec2 point(viewport.x * size.x, (1 - viewport.y) * size.y);

    engine::TextStyle style;
    style.fontSize = fontSize * std::clamp(kReferenceDistance / viewport.z, kMinTextScale, kMaxTextScale);
    style.color = color;
    style.bold = true;
    style.outlineWidth = style.fontSize * 0.08f;
    style.outlineColor = engine::Color(0.1f, 0.1f, 0.15f, 0.9f);
    const float height = style.fontSize * 1.6f;

    // Kept inside the screen, by the text's own width.
    const engine::TextBlock& block = _drawn.Layout(text, style, {kTagWidth, height}, canvas.textMetrics());
    const float width = std::min(block.size.x + style.outlineWidth * 2, size.x);
    point.x =
        std::clamp(point.x, width * 0.5f + kEdgeMargin, std::max(size.x - width * 0.5f - kEdgeMargin, 0.0f));
    point.y = std::clamp(point.y, height * 0.5f + kEdgeMargin,
                         std::max(size.y - height * 0.5f - kEdgeMargin, 0.0f));
    const engine::Rect box{point.x - width * 0.5f, point.y - height * 0.5f, width, height};

    // Bots' tags give way: far ones fade, and one over a tag already drawn fades more.
    DrawnTags& drawn = Drawn();
    if (drawn.frame != world().time().frameCount) {
        drawn.frame = world().time().frameCount;
        drawn.rects.clear();
    }
    const engine::Color fullColor = style.color;
    if (!isPlayer) {
        const float far =
            std::clamp((viewport.z - kFadeFrom) / std::max(maxDistance - kFadeFrom, 1.0f), 0.0f, 1.0f);
        float alpha = 1.0f - far * (1.0f - kFadedAlpha);
        if (std::any_of(drawn.rects.begin(), drawn.rects.end(),
                        [&](const engine::Rect& other) { return Overlaps(box, other); }))
            alpha = std::min(alpha, kCoveredAlpha);
        style.color.a *= alpha;
        style.outlineColor.a *= alpha;
    }
    drawn.rects.push_back(box);

    const engine::CanvasLayer previous = canvas.layer();
    canvas.SetLayer(engine::CanvasLayer::Screen);
    // The laid-out runs carry the letters' color: a tag that gives way is drawn from a block laid out
    // in its faded look, kept apart from the full one.
    const engine::TextBlock& shown =
        style.color == fullColor ? block
                                 : _fadedDrawn.Layout(text, style, {kTagWidth, height}, canvas.textMetrics());
    canvas.DrawText(engine::Rect{point.x - kTagWidth * 0.5f, point.y - height * 0.5f, kTagWidth, height},
                    shown, style);
    canvas.SetLayer(previous);
}

}  // namespace game

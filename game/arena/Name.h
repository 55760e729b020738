#pragma once

#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/KeptTextBlock.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

// The floating name tag over a character's head: the person's name over the
// player ("Player" when none was typed), a rank name over each bot (the
// bots' names follow the player's kill rank). It follows the head, rises half
// as fast as the character grows, and faces away from the camera. The text
// is drawn on the interface canvas at the tag's place on screen. Hide it by
// deactivating its object.
class Name : public GameBehaviour {
public:
    engine::Vec3 offset{0, 0.55f, 0};  // above the head, scene units
    bool isPlayer = false;
    std::string text;  // rich text, as drawn
    engine::Ref<engine::Transform> follow;
    engine::Ref<engine::Camera> mainCamera;
    float initScale = 1;  // the followed bone's height scale at start

    // Drawing of the text.
    engine::Color color = engine::Color::White();
    float fontSize = 40;     // interface units
    float maxDistance = 60;  // farther than this from the camera the tag is not drawn

    // Virtual: the race's bot tags choose their text themselves.
    void Start() override;
    void LateUpdate() override;

    // Where the tag is heading this frame: the head + offset, raised by
    // offset * ((head scale - initScale) * 0.5 / initScale).
    engine::Vec3 TargetPosition() const;

protected:
    // The rank name of the bot that carries the tag (virtual for the race's tags).
    virtual std::string BotName() const;

private:
    void Draw();

    engine::KeptTextBlock _drawn;       // in the tag's full look
    engine::KeptTextBlock _fadedDrawn;  // in its look while it gives way
};

}  // namespace game

/*
 * Paints the active joystick as three discs on the canvas's screen layer, taking the geometry from
 * the input system and the colours from its own fields, without changing input state.
 */
#include "engine/input/JoystickOverlay.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// A square of side 2 * radius with corners of that radius is a circle.
void DrawDisc(Canvas2D& canvas, Vec2 centre, float radius, const Color& color) {
    ImageStyle style;
    style.color = color;
    style.cornerRadius = radius;
    canvas.DrawImage({centre.x - radius, centre.y - radius, radius * 2, radius * 2}, style);
}

}  // namespace

void JoystickOverlay::Render() {
    const InputSystem* input = _world.FindSystem<InputSystem>();
    RenderSystem* render = _world.FindSystem<RenderSystem>();
    if (!visible || !input || !render || !input->joystick().active())
        return;
    const FloatingJoystick& joystick = input->joystick();
    const FloatingJoystickSettings& settings = joystick.settings();
    Canvas2D& canvas = render->canvas();
    const CanvasLayer previous = canvas.layer();
    canvas.SetLayer(CanvasLayer::Screen);
    // The knob may reach the rim, so the ring reaches a little past it.
    const float ringRadius = settings.radius + settings.knobRadius * 0.35f;
    DrawDisc(canvas, joystick.origin(), ringRadius, ringColor);
    // Painted over the first disc: radius 100 and knobRadius 40 give 114 outside and about 97
    // here.
    DrawDisc(canvas, joystick.origin(), ringRadius * 0.85f, ringHollowColor);
    DrawDisc(canvas, joystick.knob(), settings.knobRadius, knobColor);
    // The canvas is shared, so it gets its former layer back.
    canvas.SetLayer(previous);
}

}  // namespace engine

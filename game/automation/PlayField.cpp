#include "game/automation/PlayField.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace game::PlayField {

std::optional<engine::Vec2> FreePixel(engine::World& world, const engine::InputSystem& input) {
    auto* ui = world.FindSystem<engine::ui::UiSystem>();
    const engine::Vec2 screen = input.screenSize();
    // Look from the middle of the screen downwards, then upwards, for a point
    // the interface does not cover.
    for (float share : {0.55f, 0.65f, 0.45f, 0.75f, 0.35f, 0.85f, 0.25f}) {
        for (float across : {0.5f, 0.3f, 0.7f}) {
            engine::Vec2 pixel{screen.x * across, screen.y * share};
            engine::Vec2 canvas = input.PixelToReference(pixel);
            if (ui && ui->IsPointOverUI(ui->CanvasToWorld(canvas)))
                continue;
            return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace game::PlayField

/*
 * Holds no state of its own: each call fetches the current world's render system and works from
 * its drawable size and resolution scale. A new resolution is therefore stored as a scale, and the
 * scene size is derived from it again on every query.
 */
#include "engine/render/Screen.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

RenderSystem& System() {
    return World::Current().System<RenderSystem>();
}

}  // namespace

int Screen::nativeWidth() {
    return static_cast<int>(System().DrawableSize().x);
}

int Screen::nativeHeight() {
    return static_cast<int>(System().DrawableSize().y);
}

int Screen::width() {
    RenderSystem& system = System();
    return std::max(1, static_cast<int>(std::lround(system.DrawableSize().x * system.resolutionScale())));
}

int Screen::height() {
    RenderSystem& system = System();
    return std::max(1, static_cast<int>(std::lround(system.DrawableSize().y * system.resolutionScale())));
}

void Screen::SetResolution(int width, int height, bool) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen::SetResolution: refused " + std::to_string(width) + " x " +
                     std::to_string(height));
        return;
    }
    RenderSystem& system = System();
    // Only the width sets the scale: on a 1920 x 1080 surface, asking for 960 x 700 gives 0.5.
    system.SetResolutionScale(static_cast<float>(width) / std::max(system.DrawableSize().x, 1.0f));
}

}  // namespace engine

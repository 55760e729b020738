#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"

namespace engine {

// The scene-wide look: one sun, ambient and rim light, linear fog, the depth
// haze of the drop below the play area and the sky gradient behind
// everything. One per world, on the RenderSystem; the game sets the fog
// color from the level's theme.
struct RenderEnvironment {
    Vec3 sunDirection = glm::normalize(Vec3(0.35f, -0.8f, 0.45f));  // the way the light travels (world)
    Color sunColor{1.0f, 0.97f, 0.9f, 1};
    float sunIntensity = 0.75f;
    Color ambientSky{0.62f, 0.66f, 0.74f, 1};     // ambient from above
    Color ambientGround{0.42f, 0.38f, 0.40f, 1};  // ambient from below
    Color rimColor{1, 1, 1, 1};
    float rimStrength = 0.35f;
    float rimPower = 3;  // higher: a thinner rim

    bool fog = true;
    Color fogColor{0.74f, 0.86f, 0.98f, 1};
    float fogStart = 25;  // world units from the camera
    float fogEnd = 90;

    // Depth haze: below depthFogTop everything fades towards depthFogColor,
    // reaching depthFogStrength at depthFogBottom (world heights), so the
    // ground far under floating platforms reads as a drop. The sky below
    // the horizon takes the same color. Needs fog on.
    bool depthFog = false;
    Color depthFogColor{0.30f, 0.45f, 0.70f, 1};
    float depthFogTop = -2;
    float depthFogBottom = -40;
    float depthFogStrength = 0.85f;  // 0..1

    Color skyTop{0.36f, 0.62f, 0.98f, 1};
    Color skyBottom{0.80f, 0.91f, 1.0f, 1};
};

}  // namespace engine

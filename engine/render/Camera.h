#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"

namespace engine {

// A perspective view from its object's transform: it looks along the
// object's forward (+Z) with the object's up. The render system draws
// through the main camera (see main()) and keeps `aspect` equal to the
// drawable's width / height. Camera rigs write the transform and the fov.
class Camera : public Component {
public:
    enum class ClearMode { Sky, SolidColor };

    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;  // world units
    float farClipPlane = 500;
    ClearMode clearMode = ClearMode::Sky;  // Sky: the environment's gradient
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int depth = 0;  // among cameras without the tag, the highest depth is main
    float aspect = 9.0f / 16.0f;
    // Moves only the picture, in the camera's own axes (x right, y up, z
    // forward): screen shake. Nothing that asks the camera where things are
    // (WorldToViewportPoint, rays) sees it.
    Vec3 drawOffset{0, 0, 0};

    // Camera space is right-handed for OpenGL: the world's +Z becomes -Z, so
    // the picture is not mirrored. Scale on the transform is ignored.
    Mat4 ViewMatrix() const;
    // The view the picture is drawn with: ViewMatrix moved by drawOffset.
    Mat4 DrawnViewMatrix() const;
    Vec3 DrawnPosition() const;
    // OpenGL clip space (depth -1..1).
    Mat4 ProjectionMatrix() const;

    // x, y in 0..1 from the bottom-left of the view; z = distance in front of
    // the camera along its forward (negative: behind).
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    // A ray from the camera through the viewport point (0..1 from the bottom-left).
    struct ViewRay {
        Vec3 origin{0};
        Vec3 direction{0};  // unit
    };
    ViewRay ViewportPointToRay(const Vec2& viewport) const;

    // The first active camera tagged "MainCamera", else the active camera of
    // highest depth (the first one enabled on ties); null when there is none.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

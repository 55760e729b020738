#pragma once

namespace engine {

// The screen as the game sees it, on the current world's render system: the
// resolution the scene is drawn at, and the full resolution of the surface.
// The interface is always drawn at full resolution.
class Screen {
public:
    // Pixels the 3D scene is drawn with (the full size times the render scale).
    static int width();
    static int height();
    // Pixels of the whole drawing surface (what the device's display offers).
    static int nativeWidth();
    static int nativeHeight();
    // Draws the scene at about width x height: the render scale becomes
    // width / nativeWidth (clamped to 0.25..1; the window itself keeps its
    // size). fullScreen is for the phone build; a desktop window ignores it.
    // Non-positive sizes are refused with a warning.
    static void SetResolution(int width, int height, bool fullScreen);
};

}  // namespace engine

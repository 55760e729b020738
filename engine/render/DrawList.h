#pragma once

#include "engine/core/MathUtil.h"
#include "engine/render/Color.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Canvas2D;
class Mesh;
struct Material;
struct Particle;
struct ParticleSettings;

// The view of one frame.
struct CameraView {
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 position{0, 0, 0};
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
    bool clearToSky = true;
    Color clearColor;
    float nearClip = 0.3f;
    float farClip = 500;
};

// One mesh to draw. Pointers are valid until the end of the frame's Render.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1};
    float distance = 0;  // from the camera, for back-to-front sorting
    bool outline = false;
    Color outlineColor;
    float outlineWidth = 0;
    Color overlayColor;
    float overlayAmount = 0;
};

// One world sprite: a quad of size centred on the model matrix's origin in its XY plane.
struct SpriteDraw {
    Sprite sprite;
    Color color;
    Mat4 model{1};  // billboards already turned to the camera
    Vec2 size{1, 1};
    bool fog = true;
    int sortingOrder = 0;
    float distance = 0;
};

// A blob shadow on the XZ plane.
struct ShadowDraw {
    Vec3 center{0};
    float radius = 0.5f;
    float opacity = 0.35f;
};

// The live particles of one system, in the space given by toWorld.
struct ParticleDraw {
    const std::vector<Particle>* particles = nullptr;
    const ParticleSettings* settings = nullptr;
    Mat4 toWorld{1};
    float distance = 0;
    int stride = 1;  // draws every stride-th particle (the lower quality levels thin them out)
};

// Something blended, in the back-to-front order it is drawn.
struct TransparentDraw {
    enum class Kind : std::uint8_t { Mesh, Sprite };
    Kind kind = Kind::Mesh;
    std::uint32_t index = 0;  // into transparentMeshes or sprites
};

// Everything the backend needs for one frame. Opaque meshes are sorted by
// material, then mesh; transparent items and particles back to front.
struct FrameDrawList {
    bool hasCamera = false;  // without a camera only the sky (or clear color) and the canvas show
    CameraView camera;
    RenderEnvironment environment;
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparentMeshes;
    std::vector<SpriteDraw> sprites;
    std::vector<TransparentDraw> transparent;
    std::vector<ShadowDraw> shadows;
    std::vector<ParticleDraw> particles;
    const Canvas2D* canvas = nullptr;
    float resolutionScale = 1;   // share of the drawable's resolution the 3D scene is drawn at
    std::string screenshotPath;  // non-empty: save this frame as PNG there before presenting

    void Clear();
};

}  // namespace engine

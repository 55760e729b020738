#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/StickerLibrary.h"
#include "engine/render/Texture.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class BlobShadow;
class Camera;
class DrawDeform;
class EmojiSource;
class Frustum;
class MeshRenderer;
class ParticleSystem;
class RenderBackend;
class Rigidbody;
class SpriteRenderer;
class TextMetrics;
class Transform;
class World;

// Collects what is visible (active and enabled renderers, sprites, shadows,
// particles) into a FrameDrawList at the Render step, hands it to the
// backend, then opens the canvas for the next frame's interface. Whatever a
// dynamic rigid body carries is drawn at the body's interpolated pose.
// Meshes wholly outside the main camera's view are left out of the list.
//
// The interface records into canvas() any time before the Render step of
// the systems ordered after it (SystemOrder::Interface < Rendering); the
// canvas is drawn after the 3D scene, layer by layer, then cleared.
class RenderSystem : public FrameSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    int Order() const override { return SystemOrder::Rendering; }
    void Render() override;

    // The backend that draws (not owned). Call SetBackend(nullptr) before
    // destroying it while the world lives on (the stickers' textures are
    // given back then). With none, draw lists are still built and textures
    // cannot be made.
    void SetBackend(RenderBackend* backend);
    RenderBackend* backend() const { return _backend; }
    // Real font metrics for the canvas (not owned; null: the estimate).
    void SetTextMetrics(const TextMetrics* metrics) { _canvas.SetTextMetrics(metrics); }
    // Emoji pictures for the stickers (not owned; null: drawn shapes).
    void SetEmojiSource(const EmojiSource* source) { _stickers.SetEmojiSource(source); }

    Canvas2D& canvas() { return _canvas; }
    RenderEnvironment& environment() { return _environment; }
    StickerLibrary& stickers() { return _stickers; }

    // Whether anyone looks at the frames (default true). A headless run has
    // no picture to check: without, Render still keeps the main camera's
    // aspect, counts the frame and hands the backend an empty frame (so a
    // screenshot it cannot take is still refused in its words), but builds no
    // draw list, the interface paints nothing and the sticker pictures wait.
    void SetPicturesWanted(bool wanted) {
        _picturesWanted = wanted;
        _stickers.SetPicturesWanted(wanted);
    }
    bool picturesWanted() const { return _picturesWanted; }

    // Shows the picture last drawn again for the next frames (at most
    // kMaxHoldFrames): a hit-stop that freezes only what is seen, while the
    // game goes on. A frame with a screenshot due is drawn anyway.
    static constexpr int kMaxHoldFrames = 8;
    void HoldPicture(int frames);
    int heldFrames() const { return _holdFrames; }

    // Builds this frame's draw list without drawing it (Render does both).
    const FrameDrawList& BuildDrawList();
    const FrameDrawList& drawList() const { return _frame; }
    // Frames handed to the backend so far.
    std::int64_t framesDrawn() const { return _framesDrawn; }

    // See Camera::main().
    Camera* MainCamera() const;

    // Size of the surface drawn to, in pixels (the canvas's size without a backend).
    Vec2 DrawableSize() const;
    // Share of the drawable's resolution the 3D scene is drawn at, 0.25..1
    // (the low-power graphics setting uses 0.5; see Screen).
    void SetResolutionScale(float scale);
    float resolutionScale() const { return _resolutionScale; }
    // Whether blob shadows are drawn, and every how many particles one is
    // drawn (1: all); what is left out costs nothing and changes no simulation.
    void SetDetail(bool shadows, int particleStride);
    bool shadowsDrawn() const { return _shadowsDrawn; }
    int particleStride() const { return _particleStride; }

    // A texture from the backend; an empty handle without one.
    TextureHandle CreateTexture(const Image& image, bool smooth = true);

    // Saves the first frame drawn at or after atSeconds of unscaled time as a PNG.
    void ScheduleScreenshot(double atSeconds, std::string path);
    bool HasPendingScreenshots() const { return !_screenshots.empty(); }

    // Called by the components when they become active and enabled, and when they stop.
    void Register(MeshRenderer* renderer);
    void Unregister(MeshRenderer* renderer);
    void Register(SpriteRenderer* renderer);
    void Unregister(SpriteRenderer* renderer);
    void Register(BlobShadow* shadow);
    void Unregister(BlobShadow* shadow);
    void Register(ParticleSystem* particles);
    void Unregister(ParticleSystem* particles);
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(DrawDeform* deform);
    void Unregister(DrawDeform* deform);

private:
    struct PendingScreenshot {
        double at;
        std::string path;
    };

    // The main camera, its aspect set to the drawable's.
    Camera* FitMainCamera() const;
    void TakeDueScreenshot();
    // Leaves out the meshes wholly outside view (null: no camera, all kept).
    void CollectMeshes(const Vec3& eye, const Frustum* view);
    // The draw of one renderer, into the opaque or the transparent list, unless it shows nothing.
    void AddMeshDraw(const MeshRenderer& renderer, const Vec3& eye, const Frustum* view);
    // Orders the renderers by material, then mesh, keeping the order they came in among equals.
    void SortOpaqueOrder();
    // Moves what a dynamic body carries from where the last physics step left
    // it towards where the step after it will, so motion stays smooth when
    // frames and steps do not line up. Null for anything without a dynamic
    // body (drawn where it stands); valid until the next call.
    const Mat4* CorrectionFor(const Transform& where);
    // The matrix of the nearest deform over where (identity without one).
    Mat4 DeformOver(const Transform& where) const;
    void CollectSprites(const Camera* camera, const Vec3& eye);
    void SortTransparent();

    World& _world;
    RenderBackend* _backend = nullptr;
    Canvas2D _canvas;
    RenderEnvironment _environment;
    StickerLibrary _stickers;
    FrameDrawList _frame;
    std::int64_t _framesDrawn = 0;
    float _interpolation = 1;  // this frame's share of the way from the last physics step to the next
    float _resolutionScale = 1;
    bool _shadowsDrawn = true;
    int _particleStride = 1;
    bool _picturesWanted = true;
    int _holdFrames = 0;
    std::vector<PendingScreenshot> _screenshots;

    std::vector<MeshRenderer*> _meshRenderers;
    std::vector<SpriteRenderer*> _spriteRenderers;
    std::vector<BlobShadow*> _shadows;
    std::vector<ParticleSystem*> _particleSystems;
    std::vector<Camera*> _cameras;
    std::vector<DrawDeform*> _deforms;
    struct Deforming {
        const Transform* root;
        Mat4 matrix;
    };
    std::vector<Deforming> _deforming;  // this frame's deforms that change something
    // _meshRenderers' indices by material, then mesh, and the keys they were sorted by; made
    // again when a renderer comes or goes or any key moves.
    std::vector<std::uint32_t> _opaqueOrder;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> _opaqueOrderKeys;
    bool _opaqueOrderStale = true;
    const Rigidbody* _correctedBody = nullptr;  // whose correction _correction holds this frame
    Mat4 _correction{1};
};

}  // namespace engine

/*
 * Each Render turns the registered components into one FrameDrawList, hands it to the backend and
 * opens the canvas again. Building the list starts with the camera, because its eye position and
 * frustum feed the passes after it. Meshes and sprites are collected next and merged into one
 * transparent order, then shadows and particles are added. The passes share the _interpolation
 * fraction and a one-entry cache of the last body's correction, both reset at the start of a
 * build. The registration lists hold bare pointers, so a component has to unregister before it is
 * destroyed.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawDeform.h"
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

// Registering twice leaves a single entry, so a component is not drawn twice in a frame. The
// search is linear, but it is paid on registration and not per frame.
template <typename T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// Keeps the order of the others, so draw order stays stable from frame to frame.
template <typename T>
void Remove(std::vector<T*>& list, T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    // An item that is not in the list is ignored, so a second Unregister does nothing.
    if (it != list.end())
        list.erase(it);
}

// Where a correction (see RenderSystem::CorrectionFor) puts a model or a point; none leaves it be.
Mat4 Corrected(const Mat4* correction, const Mat4& model) {
    // The correction multiplies from the left: it works in world space, after the model matrix has
    // placed the object.
    return correction ? *correction * model : model;
}
Vec3 Corrected(const Mat4* correction, const Vec3& point) {
    // The 1 in w lets the matrix's translation act on the point; with 0 only the rotation would.
    return correction ? Vec3(*correction * Vec4(point, 1)) : point;
}

// What the opaque draws are grouped by: material, then mesh (0 for none).
std::pair<std::uint64_t, std::uint64_t> OpaqueOrderKey(const MeshRenderer& renderer) {
    // Pairs compare by their first part, so the material decides and the mesh only breaks ties:
    // (2, 9) sorts before (3, 1).
    const Material* material = renderer.sharedMaterial().get();
    const Mesh* mesh = renderer.mesh().get();
    return {material ? material->id() : 0, mesh ? mesh->id() : 0};
}

// The middle of the bounding box, not the object's origin, so a mesh modelled away from its pivot
// is sorted by where its surface lies.
Vec3 MeshCenterInWorld(const Mesh& mesh, const Mat4& model) {
    return Vec3(model * Vec4((mesh.boundsMin() + mesh.boundsMax()) * 0.5f, 1));
}

}  // namespace

// Opening the canvas here lets the interface record, and gives DrawableSize an answer, before a
// backend is set.
RenderSystem::RenderSystem(World& world) : _world(world) {
    _canvas.BeginFrame(Canvas2D::kReferenceSize);
}

RenderSystem::~RenderSystem() {
    // A screenshot asked for on the command line must not vanish without a word.
    for (const PendingScreenshot& shot : _screenshots) {
        // TakeDueScreenshot erases the entries it takes, so those still listed were never passed
        // to a frame.
        std::ostringstream message;
        message << "Screenshot " << shot.path << " was not written: the run ended before " << shot.at << " s";
        Log::Warning(message.str());
    }
}

void RenderSystem::SetBackend(RenderBackend* backend) {
    _backend = backend;
    // The sticker library destroys its textures through the old backend inside this call, so the
    // old backend must still be alive here.
    _stickers.SetBackend(backend);
    if (_backend)
        _canvas.BeginFrame(_backend->DrawableSize());
}

Vec2 RenderSystem::DrawableSize() const {
    return _backend ? _backend->DrawableSize() : _canvas.pixelSize();
}

void RenderSystem::SetResolutionScale(float scale) {
    _resolutionScale = std::clamp(scale, 0.25f, 1.0f);
}

void RenderSystem::SetDetail(bool shadows, int particleStride) {
    _shadowsDrawn = shadows;
    // A stride of 0 or less becomes 1, which draws every particle.
    _particleStride = std::max(1, particleStride);
}

TextureHandle RenderSystem::CreateTexture(const Image& image, bool smooth) {
    return _backend ? _backend->CreateTexture(image, smooth) : TextureHandle{};
}

void RenderSystem::ScheduleScreenshot(double atSeconds, std::string path) {
    _screenshots.push_back({atSeconds, std::move(path)});
    // TakeDueScreenshot looks only at the front, so the earliest must stand there. The stable sort
    // keeps shots with equal times in the order they were asked for.
    std::stable_sort(_screenshots.begin(), _screenshots.end(),
                     [](const PendingScreenshot& a, const PendingScreenshot& b) { return a.at < b.at; });
}

void RenderSystem::Render() {
    if (_picturesWanted) {
        BuildDrawList();
    } else {
        // The camera's aspect is part of what the game sees (screen points, projections).
        FitMainCamera();
        _frame.Clear();
    }
    // The path is stored in _frame, so this has to follow the clearing or rebuilding of the list
    // above.
    TakeDueScreenshot();
    // A held frame skips the backend and is not counted in _framesDrawn. A frame with a screenshot
    // is drawn and uses up no hold: after HoldPicture(3) with a shot due on the second frame,
    // frames 1, 3 and 4 are held and frame 5 is drawn again.
    if (_holdFrames > 0 && _frame.screenshotPath.empty()) {
        // The window keeps the last picture shown.
        --_holdFrames;
    } else if (_backend) {
        _backend->DrawFrame(_frame);
        ++_framesDrawn;
    }
    // Comes after DrawFrame because _frame points at this canvas and holds no copy of it. It runs
    // on held frames too, so that the interface of a skipped frame does not pile up under the next
    // one.
    _canvas.BeginFrame(DrawableSize());
}

void RenderSystem::HoldPicture(int frames) {
    // Holds do not add up, the longer one wins: with 5 frames left a request for 3 changes
    // nothing, and a request for 20 gives 8. Negative counts become 0, so a call cannot shorten a
    // hold.
    _holdFrames = std::max(_holdFrames, std::clamp(frames, 0, kMaxHoldFrames));
}

void RenderSystem::TakeDueScreenshot() {
    // Takes at most one shot per call, as a frame carries a single path. Two shots due at the same
    // moment are therefore written from two successive frames.
    if (!_screenshots.empty() && _world.time().unscaledTime >= _screenshots.front().at) {
        _frame.screenshotPath = std::move(_screenshots.front().path);
        _screenshots.erase(_screenshots.begin());
    }
}

Camera* RenderSystem::FitMainCamera() const {
    Camera* camera = MainCamera();
    if (camera) {
        const Vec2 drawable = DrawableSize();
        // A surface of zero height keeps the camera's previous aspect and avoids the division by
        // zero.
        camera->aspect = drawable.y > 0 ? drawable.x / drawable.y : camera->aspect;
    }
    return camera;
}

Camera* RenderSystem::MainCamera() const {
    Camera* best = nullptr;
    // The first registered camera with the tag wins at once, whatever its depth. Without a tagged
    // one the greatest depth wins, and the strict comparison leaves a tie to the camera registered
    // first. The result is null when no camera is registered.
    for (Camera* camera : _cameras) {
        if (camera->gameObject().CompareTag("MainCamera"))
            return camera;
        if (!best || camera->depth > best->depth)
            best = camera;
    }
    return best;
}

const FrameDrawList& RenderSystem::BuildDrawList() {
    _frame.Clear();
    _frame.environment = _environment;
    _frame.resolutionScale = _resolutionScale;
    _frame.canvas = &_canvas;

    const TimeState& time = _world.time();
    // How far game time has moved from the last physics step into the next: with fixedTime 1.00, a
    // step of 0.02 and time 1.015 it is 0.75. The clamp keeps poses within one step, and a step
    // length of zero gives 1.
    _interpolation =
        time.fixedDeltaTime > 0
            ? std::clamp(static_cast<float>((time.time - time.fixedTime) / time.fixedDeltaTime), 0.0f, 1.0f)
            : 1.0f;
    // The cached correction belongs to the last build's poses and fraction, so it must be dropped
    // even if the same body comes first again.
    _correctedBody = nullptr;

    // The aspect has to be fitted before ProjectionMatrix is read below, or the first frame after
    // a resize would be stretched.
    Camera* camera = FitMainCamera();
    // Without a camera, distances are measured from the world's origin.
    Vec3 eye(0);
    if (camera) {
        const Transform& view = camera->transform();
        eye = camera->DrawnPosition();
        _frame.hasCamera = true;
        _frame.camera.view = camera->DrawnViewMatrix();
        _frame.camera.projection = camera->ProjectionMatrix();
        _frame.camera.position = eye;
        _frame.camera.forward = view.forward();
        _frame.camera.up = view.up();
        _frame.camera.clearToSky = camera->clearMode == Camera::ClearMode::Sky;
        _frame.camera.clearColor = camera->backgroundColor;
        _frame.camera.nearClip = camera->nearClipPlane;
        _frame.camera.farClip = camera->farClipPlane;
    }

    const Frustum view(_frame.camera.projection * _frame.camera.view);
    CollectMeshes(eye, _frame.hasCamera ? &view : nullptr);
    CollectSprites(camera, eye);
    // Needs both collectors to have run, since it stores indices into the lists they fill.
    SortTransparent();

    if (_shadowsDrawn) {
        for (const BlobShadow* shadow : _shadows) {
            const Transform& where = shadow->transform();
            // The radius follows the larger horizontal scale and ignores the height: a radius of
            // 0.5 under scale (2, 5, -3) becomes 1.5. The absolute values keep a mirrored object
            // from getting a negative radius.
            const Vec3 scale = where.lossyScale();
            const Vec3 position = Corrected(CorrectionFor(where), where.position());
            _frame.shadows.push_back({position + Vec3(0, shadow->heightOffset, 0),
                                      shadow->radius * std::max(std::abs(scale.x), std::abs(scale.z)),
                                      shadow->opacity});
        }
    }

    for (const ParticleSystem* system : _particleSystems) {
        if (system->particles().empty())
            continue;
        const Transform& where = system->transform();
        // World-space particles already have world positions and get no matrix, so they do not
        // move along with their emitter. Local ones follow the emitter, including the correction
        // of the body that carries it.
        const Mat4 toWorld = system->settings.worldSpace
                                 ? Mat4(1)
                                 : Corrected(CorrectionFor(where), where.localToWorldMatrix());
        const float distance = glm::length(system->transform().position() - eye);
        _frame.particles.push_back(
            {&system->particles(), &system->settings, toWorld, distance, _particleStride});
    }
    // Farthest first, so that nearer systems blend over those behind them. Particles are ordered
    // among themselves only, apart from the list SortTransparent builds.
    std::stable_sort(_frame.particles.begin(), _frame.particles.end(),
                     [](const ParticleDraw& a, const ParticleDraw& b) { return a.distance > b.distance; });
    return _frame;
}

Mat4 RenderSystem::DeformOver(const Transform& where) const {
    // The climb starts at where itself and ends at the first match, so nested deforms are not
    // combined. Identity deforms are not in _deforming, so an inner one at rest lets the outer one
    // act.
    for (const Transform* node = &where; node; node = node->parent()) {
        for (const Deforming& deform : _deforming) {
            if (deform.root == node)
                return deform.matrix;
        }
    }
    return Mat4(1);
}

void RenderSystem::CollectMeshes(const Vec3& eye, const Frustum* view) {
    // Has to be refilled before the first AddMeshDraw, which reads it through DeformOver.
    _deforming.clear();
    for (const DrawDeform* deform : _deforms) {
        if (!deform->IsIdentity())
            _deforming.push_back({&deform->transform(), deform->WorldMatrix()});
    }
    // The transparent ones go in the order they came (SortTransparent breaks distance ties by it).
    bool orderHolds = !_opaqueOrderStale && _opaqueOrderKeys.size() == _meshRenderers.size();
    for (std::size_t index = 0; index < _meshRenderers.size(); ++index) {
        const MeshRenderer& renderer = *_meshRenderers[index];
        // A renderer can change its material or mesh without registering again, so the keys are
        // compared every frame. The short circuit stops at the first mismatch, and the size check
        // made beforehand keeps the index inside _opaqueOrderKeys.
        orderHolds = orderHolds && OpaqueOrderKey(renderer) == _opaqueOrderKeys[index];
        const Material* material = renderer.sharedMaterial().get();
        if (material && material->transparent)
            AddMeshDraw(renderer, eye, view);
    }
    if (!orderHolds)
        SortOpaqueOrder();
    // The opaque ones grouped by material, then mesh, which saves state changes in the backend.
    for (const std::uint32_t index : _opaqueOrder) {
        // _opaqueOrder covers all mesh renderers, the transparent ones included, and the flag is
        // read anew here. A material that switches between opaque and transparent therefore needs
        // no new sort.
        const MeshRenderer& renderer = *_meshRenderers[index];
        const Material* material = renderer.sharedMaterial().get();
        if (material && !material->transparent)
            AddMeshDraw(renderer, eye, view);
    }
}

// Sorts indices and leaves _meshRenderers alone, since transparent draws rely on its order. The
// keys stay in renderer order, as CollectMeshes compares them: keys (7,1), (3,2), (7,1) give the
// order 1, 0, 2.
void RenderSystem::SortOpaqueOrder() {
    _opaqueOrderKeys.clear();
    _opaqueOrder.clear();
    for (std::size_t index = 0; index < _meshRenderers.size(); ++index) {
        _opaqueOrderKeys.push_back(OpaqueOrderKey(*_meshRenderers[index]));
        _opaqueOrder.push_back(static_cast<std::uint32_t>(index));
    }
    std::stable_sort(_opaqueOrder.begin(), _opaqueOrder.end(), [this](std::uint32_t a, std::uint32_t b) {
        return _opaqueOrderKeys[a] < _opaqueOrderKeys[b];
    });
    _opaqueOrderStale = false;
}

void RenderSystem::AddMeshDraw(const MeshRenderer& renderer, const Vec3& eye, const Frustum* view) {
    const Mesh* mesh = renderer.mesh().get();
    const Material* material = renderer.sharedMaterial().get();
    if (!mesh || !material || mesh->indices.empty())
        return;
    // Zero alpha hides only blended materials; an opaque one is drawn whatever its alpha. The
    // outline and overlay are dropped together with the mesh.
    if (material->transparent && material->color.a <= 0)
        return;
    const Transform& where = renderer.transform();
    MeshDraw draw;
    draw.mesh = mesh;
    draw.material = material;
    // A deform works on the transforms' own poses; the correction then carries the deformed mesh
    // to where its body is drawn.
    draw.model =
        Corrected(CorrectionFor(where), _deforming.empty() ? where.localToWorldMatrix()
                                                           : DeformOver(where) * where.localToWorldMatrix());
    // Decided before the frustum test, which widens the bounds by the outline's width. Otherwise
    // an outline still in view would vanish as soon as its mesh left the screen.
    draw.outline = renderer.outline && renderer.outlineWidth > 0;
    // The outline's hull stands out of the surface by its width.
    if (view && !view->MayContain(mesh->boundsMin(), mesh->boundsMax(), draw.model,
                                  draw.outline ? renderer.outlineWidth : 0.0f))
        return;
    draw.outlineColor = renderer.outlineColor;
    draw.outlineWidth = renderer.outlineWidth;
    draw.overlayColor = renderer.overlayColor;
    draw.overlayAmount = std::clamp(renderer.overlayAmount, 0.0f, 1.0f);
    if (material->transparent) {
        // Uses the final matrix, so the depth order matches where the mesh is drawn, deform and
        // correction included.
        draw.distance = glm::length(MeshCenterInWorld(*mesh, draw.model) - eye);
        _frame.transparentMeshes.push_back(draw);
    } else {
        _frame.opaque.push_back(draw);
    }
}

const Mat4* RenderSystem::CorrectionFor(const Transform& where) {
    const Rigidbody* body = where.gameObject().GetComponentInParent<Rigidbody>();
    // Kinematic and disabled bodies get no correction, so what they carry is drawn at its
    // transform's own pose.
    if (!body || body->isKinematic() || !body->isActiveAndEnabled())
        return nullptr;
    // A character's parts come one after another: its body's correction is made once for all.
    if (body != _correctedBody) {
        const Pose drawn = body->InterpolatedPose(_interpolation);
        const Transform& stepped = body->transform();
        const Mat4 toDrawn = glm::translate(Mat4(1), drawn.position) * glm::mat4_cast(drawn.rotation);
        // The inverse of the body's stepped pose: it undoes the position, then the rotation, the
        // conjugate being the inverse of a unit quaternion. With toDrawn it carries the body and
        // its children along rigidly. If the body stands at x = 2 and is drawn at 2.1, unrotated
        // in both, a hat at 2.5 is drawn at 2.6. Scale is in neither matrix, so it stays as the
        // model has it.
        const Mat4 fromStepped =
            glm::mat4_cast(glm::conjugate(stepped.rotation())) * glm::translate(Mat4(1), -stepped.position());
        _correction = toDrawn * fromStepped;
        _correctedBody = body;
    }
    return &_correction;
}

void RenderSystem::CollectSprites(const Camera* camera, const Vec3& eye) {
    for (const SpriteRenderer* renderer : _spriteRenderers) {
        if (!renderer->sprite || renderer->color.a <= 0)
            continue;
        const Transform& where = renderer->transform();
        SpriteDraw draw;
        draw.sprite = renderer->sprite;
        draw.color = renderer->color;
        draw.size = renderer->DrawSize();
        draw.fog = renderer->fog;
        draw.sortingOrder = renderer->sortingOrder;
        if (renderer->billboard && camera) {
            // Facing the camera: the quad's -Z normal points back at the eye, so it keeps the camera's
            // rotation.
            const Vec3 scale = where.lossyScale();
            const Vec3 position = Corrected(CorrectionFor(where), where.position());
            // Scale acts first, then the camera's rotation, then the position. The object's own
            // rotation is left out, while its scale still sizes the quad.
            draw.model = glm::translate(Mat4(1), position) * glm::mat4_cast(camera->transform().rotation()) *
                         glm::scale(Mat4(1), scale);
        } else {
            // Also taken by billboards when there is no camera to face.
            draw.model = Corrected(CorrectionFor(where), where.localToWorldMatrix());
        }
        draw.distance = glm::length(where.position() - eye);
        _frame.sprites.push_back(draw);
    }
}

void RenderSystem::SortTransparent() {
    // Meshes go in before sprites, and the stable sort keeps that order when both distance and
    // sorting order are equal.
    for (std::uint32_t index = 0; index < _frame.transparentMeshes.size(); ++index) {
        _frame.transparent.push_back({TransparentDraw::Kind::Mesh, index});
    }
    for (std::uint32_t index = 0; index < _frame.sprites.size(); ++index) {
        _frame.transparent.push_back({TransparentDraw::Kind::Sprite, index});
    }
    auto distance = [this](const TransparentDraw& item) {
        return item.kind == TransparentDraw::Kind::Mesh ? _frame.transparentMeshes[item.index].distance
                                                        : _frame.sprites[item.index].distance;
    };
    // Meshes count as 0, so at the same distance a sprite with order -1 is drawn before a mesh and
    // one with order 1 after it.
    auto order = [this](const TransparentDraw& item) {
        return item.kind == TransparentDraw::Kind::Sprite ? _frame.sprites[item.index].sortingOrder : 0;
    };
    std::stable_sort(_frame.transparent.begin(), _frame.transparent.end(),
                     [&](const TransparentDraw& a, const TransparentDraw& b) {
                         // Distance comes first and sortingOrder only settles exact ties: distance
                         // 9 with order 5, then 4 with order 0, then 4 with order 1. A tolerance
                         // in place of the exact comparison would break the consistent ordering
                         // that std::stable_sort requires.
                         const float da = distance(a);
                         const float db = distance(b);
                         if (da != db)
                             return da > db;
                         return order(a) < order(b);
                     });
}

void RenderSystem::Register(MeshRenderer* renderer) {
    AddOnce(_meshRenderers, renderer);
    _opaqueOrderStale = true;
}
void RenderSystem::Unregister(MeshRenderer* renderer) {
    Remove(_meshRenderers, renderer);
    // _opaqueOrder stores positions in _meshRenderers, and removing an entry shifts those after
    // it, so the order must be made again before it is next used.
    _opaqueOrderStale = true;
}
void RenderSystem::Register(SpriteRenderer* renderer) {
    AddOnce(_spriteRenderers, renderer);
}
void RenderSystem::Unregister(SpriteRenderer* renderer) {
    Remove(_spriteRenderers, renderer);
}
void RenderSystem::Register(BlobShadow* shadow) {
    AddOnce(_shadows, shadow);
}
void RenderSystem::Unregister(BlobShadow* shadow) {
    Remove(_shadows, shadow);
}
void RenderSystem::Register(ParticleSystem* particles) {
    AddOnce(_particleSystems, particles);
}
void RenderSystem::Unregister(ParticleSystem* particles) {
    Remove(_particleSystems, particles);
}
// The order of registration counts here: MainCamera settles ties by it.
void RenderSystem::Register(Camera* camera) {
    AddOnce(_cameras, camera);
}
void RenderSystem::Unregister(Camera* camera) {
    Remove(_cameras, camera);
}
void RenderSystem::Register(DrawDeform* deform) {
    AddOnce(_deforms, deform);
}
void RenderSystem::Unregister(DrawDeform* deform) {
    Remove(_deforms, deform);
}

}  // namespace engine

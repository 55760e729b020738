/*
 * Draws one frame from a draw list: the 3D scene first, into the window or a smaller off-screen
 * target, then the canvas over it at full resolution. Create loads the GL table, compiles the
 * programs and builds the buffers, and hands out a renderer only if all of that worked. DrawFrame
 * binds the target, stores the camera values that the passes share, and runs the passes in a fixed
 * order, each relying on the depth, culling and blend state left by the one before. Textures live
 * in a table from handle to GL name, which meshes, sprites and canvas images look up through
 * Texture.
 */
#include "platform/sdl/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/ParticleSystem.h"
#include "platform/sdl/GlCanvasRenderer.h"
#include "platform/sdl/GlFrameQueue.h"
#include "platform/sdl/GlMeshCache.h"
#include "platform/sdl/GlProgram.h"
#include "platform/sdl/GlTexture.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextRasterizer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace platform {

using engine::Color;
using engine::FrameDrawList;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Particles drawn per buffer fill; 16-bit indices cover four corners each.
constexpr int kParticlesPerBatch = 8192;
// Must agree with the components array in Initialise and with the values DrawParticles appends, in
// number and in order. A vertex takes 44 bytes.
constexpr int kFloatsPerParticleVertex = 11;  // center 3, offset 2, color 4, corner 2

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

}  // namespace

// The renderer is owned before Initialise runs, so a failed start destroys the half-built object
// through the normal destructor. The window's GL context must be current, and the window must
// outlive the renderer, which keeps a reference to it.
std::unique_ptr<GlRenderer> GlRenderer::Create(SdlWindow& window, const TextRasterizer* text,
                                               std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(window, text));
    if (!renderer->Initialise(error))
        return nullptr;
    return renderer;
}

GlRenderer::GlRenderer(SdlWindow& window, const TextRasterizer* text) : _window(window), _text(text) {}

// The order matters: the function table comes before any GL call, and the programs before the
// canvas renderer, which takes references to two of them.
bool GlRenderer::Initialise(std::string& error) {
    if (!_gl.Load(error))
        return false;
    _dialect = _window.isGles() ? GlslDialect::Es300 : GlslDialect::Core330;
    // Stops at the first program that fails, with the driver's log for it in error.
    for (const GlShaderSource& source : GlShaders::All()) {
        auto program = std::make_unique<GlProgram>(_gl, source.name);
        if (!program->Build(GlShaders::Compose(source.vertex, _dialect),
                            GlShaders::Compose(source.fragment, _dialect), error)) {
            return false;
        }
        _programs[static_cast<int>(source.id)] = std::move(program);
    }
    _meshes = std::make_unique<GlMeshCache>(_gl);
    _frameQueue = std::make_unique<GlFrameQueue>(_gl);
    // The lookup captures this, so the renderer must stay at one address for as long as the canvas
    // renderer lives.
    _canvas = std::make_unique<GlCanvasRenderer>(
        _gl, Program(GlProgramId::Canvas), Program(GlProgramId::Text), _text,
        [this](engine::TextureHandle handle) { return Texture(handle); });
    // A core profile draws nothing without a bound vertex array, even when no attribute is read.
    // DrawSky binds this empty one.
    _gl.GenVertexArrays(1, &_emptyArray);
    _spriteQuad = GlQuad::Make(_gl, -0.5f, 0.5f);
    _shadowQuad = GlQuad::Make(_gl, -1, 1);

    std::vector<std::uint16_t> indices;
    indices.reserve(kParticlesPerBatch * 6);
    // Two triangles for each particle's four corners: particle 1 has base 4 and gives 4, 5, 6 and
    // 4, 6, 7. The last particle's corners end at 8192 * 4 - 1 = 32767, which fits 16 bits.
    for (int particle = 0; particle < kParticlesPerBatch; ++particle) {
        const auto base = static_cast<std::uint16_t>(particle * 4);
        indices.insert(indices.end(),
                       {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                        base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
    }
    _gl.GenVertexArrays(1, &_particleArray);
    _gl.GenBuffers(1, &_particleBuffer);
    _gl.GenBuffers(1, &_particleIndices);
    _gl.BindVertexArray(_particleArray);
    // The index buffer binding is recorded in the bound vertex array, so it has to come after
    // BindVertexArray. DrawParticles then gets the indices by binding the array alone.
    _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _particleIndices);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                   indices.data(), GL_STATIC_DRAW);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    const GLsizei stride = kFloatsPerParticleVertex * sizeof(float);
    const int components[] = {3, 2, 4, 2};
    int offset = 0;
    // The byte offsets come out as 0, 12, 20 and 36 for center, offset, color and corner.
    for (GLuint location = 0; location < 4; ++location) {
        _gl.EnableVertexAttribArray(location);
        _gl.VertexAttribPointer(
            location, components[location], GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset * sizeof(float))));
        offset += components[location];
    }
    // Unbound so that later buffer calls cannot change the particle array by accident.
    _gl.BindVertexArray(0);
    return true;
}

// Also runs after a failed Initialise, so any of the members may still be unset. The helpers go
// first because they delete their GL objects through _gl.
GlRenderer::~GlRenderer() {
    _frameQueue.reset();
    _canvas.reset();
    _meshes.reset();
    for (auto& [id, texture] : _textures)
        _gl.DeleteTextures(1, &texture.id);
    if (!_gl.DeleteBuffers)
        return;  // never initialised
    _spriteQuad.Destroy(_gl);
    _shadowQuad.Destroy(_gl);
    // GL ignores the name 0 when deleting, so buffers and arrays that were never generated do no
    // harm here.
    const GLuint buffers[] = {_particleBuffer, _particleIndices};
    _gl.DeleteBuffers(2, buffers);
    const GLuint arrays[] = {_emptyArray, _particleArray};
    _gl.DeleteVertexArrays(2, arrays);
    // The framebuffer, its color texture and its depth buffer are generated together, so one test
    // covers all three.
    if (_sceneFramebuffer) {
        _gl.DeleteFramebuffers(1, &_sceneFramebuffer);
        _gl.DeleteTextures(1, &_sceneColor);
        _gl.DeleteRenderbuffers(1, &_sceneDepth);
    }
}

engine::Vec2 GlRenderer::DrawableSize() const {
    return _window.DrawableSize();
}

// GetString can return null, which a std::string must not be built from.
std::string GlRenderer::glVersion() const {
    const auto* version = reinterpret_cast<const char*>(_gl.GetString(GL_VERSION));
    return version ? version : "";
}

std::size_t GlRenderer::cachedMeshes() const {
    return _meshes->size();
}

// Gives 0 for an unknown or destroyed handle. Lit meshes and canvas images then go without a
// texture, and DrawSprite skips the sprite.
GLuint GlRenderer::Texture(engine::TextureHandle handle) const {
    auto it = _textures.find(handle.id);
    return it == _textures.end() ? 0 : it->second.id;
}

// An invalid image gives a default handle and creates no GL texture.
engine::TextureHandle GlRenderer::CreateTexture(const engine::Image& image, bool smooth) {
    if (!image.IsValid())
        return {};
    TextureEntry entry;
    entry.smooth = smooth;
    _gl.GenTextures(1, &entry.id);
    // Handles count up and are not reused after DestroyTexture, so an old handle finds nothing
    // instead of somebody else's texture.
    const std::uint32_t handle = _nextTexture++;
    // Entered in the table before the upload, because UpdateTexture finds the GL name and the
    // smooth flag there.
    _textures.emplace(handle, entry);
    UpdateTexture({handle}, image);
    return {handle};
}

// Uploads into the existing GL texture, so the handle stays valid for everyone who holds it.
// Filtering stays as chosen at creation.
bool GlRenderer::UpdateTexture(engine::TextureHandle texture, const engine::Image& image) {
    auto it = _textures.find(texture.id);
    if (it == _textures.end() || !image.IsValid())
        return false;
    UploadTexture(_gl, it->second.id, image, it->second.smooth);
    return true;
}

void GlRenderer::DestroyTexture(engine::TextureHandle texture) {
    auto it = _textures.find(texture.id);
    if (it == _textures.end())
        return;
    _gl.DeleteTextures(1, &it->second.id);
    _textures.erase(it);
}

// Binds what the 3D passes draw into and sets the viewport to match. At a scale of 1 that is the
// window itself, and no extra target is created.
void GlRenderer::BindSceneTarget(Vec2 size) {
    if (_sceneScale >= 1) {
        _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        _gl.Viewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
        return;
    }
    // A 1081 x 1921 window at scale 0.5 gives 540 x 960. The lower limit of 1 keeps a tiny window
    // from asking for an empty texture.
    const Vec2 scaled = glm::max(glm::floor(size * _sceneScale), Vec2(1));
    // Storage is allocated again only when the size changes; the three GL names are generated once
    // and kept.
    if (scaled != _sceneSize || !_sceneFramebuffer) {
        if (!_sceneFramebuffer) {
            _gl.GenFramebuffers(1, &_sceneFramebuffer);
            _gl.GenTextures(1, &_sceneColor);
            _gl.GenRenderbuffers(1, &_sceneDepth);
        }
        _sceneSize = scaled;
        const auto width = static_cast<GLsizei>(scaled.x);
        const auto height = static_cast<GLsizei>(scaled.y);
        _gl.BindTexture(GL_TEXTURE_2D, _sceneColor);
        // A null pointer reserves the storage without uploading pixels; the clear in DrawFrame
        // fills it.
        _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        _gl.BindRenderbuffer(GL_RENDERBUFFER, _sceneDepth);
        _gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
        _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _sceneColor, 0);
        _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                    _sceneDepth);
        if (_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            engine::Log::Warning(
                "GlRenderer: the scaled scene target is incomplete; drawing at full resolution");
            // Keeps later frames from trying again. With the scale now 1, the call below takes the
            // window branch, so it goes only one level deep.
            _scaledTargetBroken = true;
            _sceneScale = 1;
            BindSceneTarget(size);
            return;
        }
    }
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
    _gl.Viewport(0, 0, static_cast<GLsizei>(_sceneSize.x), static_cast<GLsizei>(_sceneSize.y));
}

// The result speaks only for the screenshot: true when none was asked for or it was written, false
// when it could not be. A minimised window returns before anything is drawn or presented.
bool GlRenderer::DrawFrame(const FrameDrawList& frame) {
    const Vec2 drawable = DrawableSize();
    if (drawable.x < 1 || drawable.y < 1) {  // minimised
        if (frame.screenshotPath.empty())
            return true;
        engine::Log::Warning("Screenshot " + frame.screenshotPath +
                             " was not written: the window is minimised");
        return false;
    }
    // The scale is held between a quarter and full size. BindSceneTarget may still raise it to 1,
    // which is why the code below tests _sceneScale and not the value in the frame.
    _sceneScale = _scaledTargetBroken ? 1.0f : std::clamp(frame.resolutionScale, 0.25f, 1.0f);
    BindSceneTarget(drawable);
    _viewProjection = frame.camera.projection * frame.camera.view;
    _projectionScaleY = frame.camera.projection[1][1];
    // The height in pixels of the target in use, so DrawnMesh judges a mesh by the pixels it gets
    // and not by the window's size.
    _sceneHeight = _sceneScale < 1 && _sceneFramebuffer ? _sceneSize.y : drawable.y;

    // Clear obeys the depth mask and the scissor rectangle. The canvas leaves depth writes off, so
    // without this line the old frame's depth would survive.
    _gl.DepthMask(GL_TRUE);
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.ClearColor(frame.camera.clearColor.r, frame.camera.clearColor.g, frame.camera.clearColor.b, 1);
    _gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera there are no 3D passes, and the sky is simply the backdrop for the canvas.
    if (!frame.hasCamera)
        DrawSky(frame);

    if (frame.hasCamera) {
        _gl.Enable(GL_DEPTH_TEST);
        // Equal depth must pass: the sky lies on the far plane, where it meets the cleared depth
        // of 1, and GL_LESS would reject it.
        _gl.DepthFunc(GL_LEQUAL);
        // The view flips Z to turn the left-handed world into OpenGL's
        // right-handed eye space, which mirrors the winding: outward faces
        // reach the screen clockwise.
        _gl.FrontFace(GL_CW);
        _gl.Enable(GL_CULL_FACE);
        _gl.CullFace(GL_BACK);
        _gl.Disable(GL_BLEND);
        DrawOpaque(frame);
        DrawOutlines(frame);
        // After the opaque meshes, so only the pixels they left uncovered are shaded.
        if (frame.camera.clearToSky)
            DrawSky(frame);
        // The blended passes come last because they mix with the color already there. They test
        // against the depth of the opaque meshes but do not write their own.
        DrawShadows(frame);
        DrawTransparent(frame);
        DrawParticles(frame);
    }

    // Stretches the scene over the whole window with linear filtering, then makes the window the
    // target again, so that canvas and screenshot work at full size.
    if (_sceneScale < 1 && _sceneFramebuffer) {
        _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, _sceneFramebuffer);
        _gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        _gl.BlitFramebuffer(0, 0, static_cast<GLint>(_sceneSize.x), static_cast<GLint>(_sceneSize.y), 0, 0,
                            static_cast<GLint>(drawable.x), static_cast<GLint>(drawable.y),
                            GL_COLOR_BUFFER_BIT, GL_LINEAR);
        _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        _gl.Viewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
    }
    if (frame.canvas)
        _canvas->Draw(*frame.canvas, drawable);
    _gl.BindVertexArray(0);
    _meshes->Collect();

    bool saved = true;
    // Has to read the picture before Present, since the back buffer's contents are undefined after
    // a swap.
    if (!frame.screenshotPath.empty())
        saved = SaveScreenshot(frame.screenshotPath);
    if (_present)
        _window.Present();
    // Called whether or not the frame was presented, so a loop that never swaps is held back too.
    _frameQueue->FrameEnded();
    return saved;
}

// Draws three vertices with no vertex data, so the shader has to place them itself. Leaves depth
// writes and culling on, as the passes after it expect.
void GlRenderer::DrawSky(const FrameDrawList& frame) {
    GlProgram& sky = Program(GlProgramId::Sky);
    sky.Use();
    sky.Set("uHasCamera", frame.hasCamera ? 1 : 0);
    sky.Set("uInverseViewProjection", glm::inverse(_viewProjection));
    sky.Set("uCameraPosition", frame.camera.position);
    sky.Set("uSkyTop", Rgb(frame.environment.skyTop));
    sky.Set("uSkyBottom", Rgb(frame.environment.skyBottom));
    // With fog on, the horizon takes the fog color, so distant meshes that have faded into the fog
    // meet a sky of the same color.
    sky.Set("uHorizon",
            Rgb(frame.environment.fog ? frame.environment.fogColor : frame.environment.skyBottom));
    sky.Set("uDepthFog", frame.environment.fog && frame.environment.depthFog ? 1 : 0);
    sky.Set("uDepthFogColor", Rgb(frame.environment.depthFogColor));
    // With a camera the sky lies on the far plane behind whatever was drawn.
    if (frame.hasCamera) {
        _gl.Enable(GL_DEPTH_TEST);
    } else {
        _gl.Disable(GL_DEPTH_TEST);
    }
    _gl.Disable(GL_CULL_FACE);
    _gl.Disable(GL_BLEND);
    // The sky must not write depth; it is only a background for the passes that follow.
    _gl.DepthMask(GL_FALSE);
    _gl.BindVertexArray(_emptyArray);
    _gl.DrawArrays(GL_TRIANGLES, 0, 3);
    _gl.DepthMask(GL_TRUE);
    _gl.Enable(GL_CULL_FACE);
}

// Sets uniforms on the program in use, so Use must come first. Each of the programs that calls it
// needs its own copy of these values.
void GlRenderer::SetFog(GlProgram& program, const FrameDrawList& frame, bool enabled) {
    const engine::RenderEnvironment& environment = frame.environment;
    program.Set("uFog", enabled && environment.fog ? 1 : 0);
    program.Set("uFogColor", Rgb(environment.fogColor));
    // The share of a color left at a distance: 1 up to fogStart, 0 from fogEnd.
    const float fogRange = std::max(environment.fogEnd - environment.fogStart, 0.001f);
    // Slope and offset of a line over distance. With fog from 10 to 30 they are -0.05 and 1.5,
    // which gives 1 at 10, 0.5 at 20 and 0 at 30. The minimum range above avoids a division by
    // zero when start and end are equal.
    program.Set("uFogKeep", Vec2(-1 / fogRange, environment.fogEnd / fogRange));
    program.Set("uDepthFogColor", Rgb(environment.depthFogColor));
    // The haze's share at a height: 0 above depthFogTop, all of its strength from depthFogBottom.
    const float hazeRange = std::max(environment.depthFogTop - environment.depthFogBottom, 0.001f);
    // The same kind of line over height, with the strength as third value. A top of 2 and a bottom
    // of -2 give -0.25 and 0.5: 0 at the top, 0.5 at height 0 and 1 at the bottom. Strength 0
    // switches the haze off.
    program.Set("uDepthHaze", Vec3(-1 / hazeRange, environment.depthFogTop / hazeRange,
                                   environment.depthFog ? environment.depthFogStrength : 0.0f));
    program.Set("uCameraPosition", frame.camera.position);
}

// Expects the lit program in use with the frame's uniforms set by DrawOpaque. Pass false for
// materialChanged only if the previous lit draw used the same material and no other pass has
// touched the texture or culling since.
void GlRenderer::DrawLitMesh(const FrameDrawList& frame, const engine::MeshDraw& draw, bool materialChanged) {
    GlProgram& lit = Program(GlProgramId::Lit);
    const engine::Material& material = *draw.material;
    if (materialChanged) {
        const GLuint texture = material.texture ? Texture(material.texture) : 0;
        lit.Set("uColor", material.color);
        lit.Set("uEmission", Rgb(material.emission));
        lit.Set("uTextured", texture ? 1 : 0);
        lit.Set("uUnlit", material.unlit ? 1 : 0);
        lit.Set("uRimStrength", frame.environment.rimStrength * material.rimStrength);
        // Replaces the value SetFog gave for the whole frame, so one material can opt out of fog.
        lit.Set("uFog", material.fog && frame.environment.fog ? 1 : 0);
        _gl.BindTexture(GL_TEXTURE_2D, texture);
        if (material.doubleSided) {
            _gl.Disable(GL_CULL_FACE);
        } else {
            _gl.Enable(GL_CULL_FACE);
        }
    }
    const GLsizei count = _meshes->Bind(DrawnMesh(draw));
    // Tested after the material is set, so DrawOpaque may remember the material as current even
    // when its mesh was empty.
    if (count == 0)
        return;
    lit.Set("uModel", draw.model);
    // The inverse transpose keeps normals perpendicular under uneven scale. Stretching x by 2
    // turns the surface direction (1, -1) into (2, -1) and the normal (1, 1) into (0.5, 1), and
    // their dot product is still 0.
    lit.Set("uNormalMatrix", glm::inverseTranspose(glm::mat3(draw.model)));
    lit.Set("uOverlay", Vec4(Rgb(draw.overlayColor), draw.overlayAmount));
    _gl.DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
}

// Both the lit pass and the outline pass choose through this, so the hull and the mesh inside it
// have the same level of detail.
const engine::Mesh& GlRenderer::DrawnMesh(const engine::MeshDraw& draw) const {
    if (!draw.mesh->coarse)
        return *draw.mesh;
    const float pixels = engine::MeshDetail::ScreenHeight(*draw.mesh, draw.model, _viewProjection,
                                                          _projectionScaleY, _sceneHeight);
    return engine::MeshDetail::ForScreenHeight(*draw.mesh, pixels);
}

// Sets the lit uniforms even when there are no opaque meshes, because DrawTransparent relies on
// them later in the frame.
void GlRenderer::DrawOpaque(const FrameDrawList& frame) {
    GlProgram& lit = Program(GlProgramId::Lit);
    lit.Use();
    const engine::RenderEnvironment& environment = frame.environment;
    lit.Set("uViewProjection", _viewProjection);
    lit.Set("uTexture", 0);
    // The direction must not be zero, as normalizing would divide by its length.
    lit.Set("uSunDirection", glm::normalize(environment.sunDirection));
    lit.Set("uSunColor", Rgb(environment.sunColor) * environment.sunIntensity);
    lit.Set("uAmbientSky", Rgb(environment.ambientSky));
    lit.Set("uAmbientGround", Rgb(environment.ambientGround));
    lit.Set("uRimColor", Rgb(environment.rimColor));
    lit.Set("uRimPower", environment.rimPower);
    SetFog(lit, frame, true);
    _gl.ActiveTexture(GL_TEXTURE0);
    // Null differs from every real material, so the first draw sends its material in full. After
    // that, neighbours in the list that share a material skip those uniforms.
    const engine::Material* current = nullptr;
    for (const engine::MeshDraw& draw : frame.opaque) {
        DrawLitMesh(frame, draw, draw.material != current);
        current = draw.material;
    }
    // The last material may have been double-sided, and the outline pass needs culling on.
    _gl.Enable(GL_CULL_FACE);
}

void GlRenderer::DrawOutlines(const FrameDrawList& frame) {
    GlProgram& outline = Program(GlProgramId::Outline);
    bool bound = false;
    for (const engine::MeshDraw& draw : frame.opaque) {
        if (!draw.outline)
            continue;
        // The program is set up at the first outlined mesh, so a frame without outlines costs only
        // the walk through the list.
        if (!bound) {
            outline.Use();
            outline.Set("uViewProjection", _viewProjection);
            SetFog(outline, frame, true);
            // The pushed-out hull shows only around the silhouette: its front faces are culled.
            _gl.CullFace(GL_FRONT);
            bound = true;
        }
        const GLsizei count = _meshes->Bind(DrawnMesh(draw));
        if (count == 0)
            continue;
        outline.Set("uModel", draw.model);
        outline.Set("uNormalMatrix", glm::inverseTranspose(glm::mat3(draw.model)));
        outline.Set("uWidth", draw.outlineWidth);
        outline.Set("uColor", draw.outlineColor);
        _gl.DrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }
    _gl.CullFace(GL_BACK);
}

// Shadows are blended quads that write no depth, so where two overlap both darken the ground.
void GlRenderer::DrawShadows(const FrameDrawList& frame) {
    if (frame.shadows.empty())
        return;
    GlProgram& shadow = Program(GlProgramId::Shadow);
    shadow.Use();
    shadow.Set("uViewProjection", _viewProjection);
    SetFog(shadow, frame, true);
    _gl.Enable(GL_BLEND);
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _gl.DepthMask(GL_FALSE);
    _gl.Disable(GL_CULL_FACE);
    _gl.Enable(GL_POLYGON_OFFSET_FILL);
    // Negative values move the shadows toward the viewer in depth, so they win against the surface
    // they lie on.
    _gl.PolygonOffset(-1, -4);
    for (const engine::ShadowDraw& draw : frame.shadows) {
        shadow.Set("uCenter", draw.center);
        shadow.Set("uRadius", draw.radius);
        shadow.Set("uOpacity", draw.opacity);
        _shadowQuad.Draw(_gl);
    }
    _gl.Disable(GL_POLYGON_OFFSET_FILL);
    _gl.DepthMask(GL_TRUE);
    _gl.Enable(GL_CULL_FACE);
    _gl.Disable(GL_BLEND);
}

void GlRenderer::DrawSprite(const FrameDrawList& frame, const engine::SpriteDraw& draw) {
    GlProgram& sprite = Program(GlProgramId::Sprite);
    const GLuint texture = Texture(draw.sprite.texture);
    // A sprite without a texture has nothing to show, so it is dropped rather than drawn as a
    // plain rectangle.
    if (!texture)
        return;
    sprite.Use();
    sprite.Set("uViewProjection", _viewProjection);
    sprite.Set("uTexture", 0);
    SetFog(sprite, frame, draw.fog);
    sprite.Set("uModel", draw.model);
    sprite.Set("uSize", draw.size);
    sprite.Set("uUvRect",
               Vec4(draw.sprite.uv.x, draw.sprite.uv.y, draw.sprite.uv.width, draw.sprite.uv.height));
    sprite.Set("uColor", draw.color);
    // Binds to texture unit 0, which DrawOpaque made active earlier in the frame.
    _gl.BindTexture(GL_TEXTURE_2D, texture);
    _spriteQuad.Draw(_gl);
}

void GlRenderer::DrawTransparent(const FrameDrawList& frame) {
    if (frame.transparent.empty())
        return;
    _gl.Enable(GL_BLEND);
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _gl.DepthMask(GL_FALSE);
    // Sprites lie on their plates: pull them forward a little so they never flicker into them.
    _gl.PolygonOffset(-1, -2);
    // Keeps the order of the list, since blending depends on it. Each item holds only a kind and
    // an index into the sprites or the transparent meshes.
    for (const engine::TransparentDraw& item : frame.transparent) {
        if (item.kind == engine::TransparentDraw::Kind::Sprite) {
            _gl.Disable(GL_CULL_FACE);
            _gl.Enable(GL_POLYGON_OFFSET_FILL);
            DrawSprite(frame, frame.sprites[item.index]);
            _gl.Disable(GL_POLYGON_OFFSET_FILL);
        } else {
            // The lit program keeps the frame's uniforms from the opaque pass.
            Program(GlProgramId::Lit).Use();
            // Always sends the whole material: a sprite drawn in between may have changed the
            // bound texture and switched culling off.
            DrawLitMesh(frame, frame.transparentMeshes[item.index], true);
        }
    }
    _gl.Enable(GL_CULL_FACE);
    _gl.DepthMask(GL_TRUE);
    _gl.Disable(GL_BLEND);
}

void GlRenderer::DrawParticles(const FrameDrawList& frame) {
    if (frame.particles.empty())
        return;
    GlProgram& program = Program(GlProgramId::Particle);
    program.Use();
    program.Set("uViewProjection", _viewProjection);
    // Up crossed with forward points right in the left-handed world: (0, 1, 0) and (0, 0, 1) give
    // (1, 0, 0). The second product makes up perpendicular to both, as the camera's own up may be
    // tilted against forward. The two must not be parallel.
    const Vec3 right = glm::normalize(glm::cross(frame.camera.up, frame.camera.forward));
    const Vec3 up = glm::normalize(glm::cross(frame.camera.forward, right));
    program.Set("uCameraRight", right);
    program.Set("uCameraUp", up);
    SetFog(program, frame, true);
    _gl.Enable(GL_BLEND);
    _gl.DepthMask(GL_FALSE);
    _gl.Disable(GL_CULL_FACE);
    _gl.BindVertexArray(_particleArray);
    // Unlike the index buffer, this binding is not part of the vertex array, and BufferData below
    // needs it.
    _gl.BindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const engine::ParticleDraw& batch : frame.particles) {
        const engine::ParticleSettings& settings = *batch.settings;
        program.Set("uShape", static_cast<int>(settings.shape));
        program.Set("uAdditive", settings.additive ? 1 : 0);
        if (settings.additive) {
            // Additive particles add light to the color and leave the target's alpha alone. The
            // blend function is chosen anew for each batch, as both kinds can appear in one frame.
            _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        const auto& particles = *batch.particles;
        // The index buffer serves 8192 particles, so a longer list is taken in pieces: 20000
        // become 8192, 8192 and 3616.
        for (std::size_t first = 0; first < particles.size(); first += kParticlesPerBatch) {
            const std::size_t count = std::min<std::size_t>(kParticlesPerBatch, particles.size() - first);
            _particleVertices.clear();
            for (std::size_t index = first; index < first + count; ++index) {
                if (index % static_cast<std::size_t>(batch.stride) != 0)
                    continue;
                const engine::Particle& particle = particles[index];
                // Only the center goes through toWorld; the size is used as it is, so a scaled
                // emitter spreads its particles without enlarging them.
                const Vec3 center = Vec3(batch.toWorld * Vec4(particle.position, 1));
                const float half = particle.size * 0.5f;
                const float angle = particle.rotation * engine::Mathf::Deg2Rad;
                const float c = std::cos(angle) * half;
                const float s = std::sin(angle) * half;
                for (const auto& corner : corners) {
                    // Turns the corner by the particle's rotation and scales it to half the size.
                    // For size 2 and 90 degrees c is 0 and s is 1, so corner (1, 1) becomes (-1,
                    // 1).
                    const Vec2 offset(corner[0] * c - corner[1] * s, corner[0] * s + corner[1] * c);
                    _particleVertices.insert(
                        _particleVertices.end(),
                        {center.x, center.y, center.z, offset.x, offset.y, particle.color.r, particle.color.g,
                         particle.color.b, particle.color.a, corner[0], corner[1]});
                }
            }
            _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_particleVertices.size() * sizeof(float)),
                           _particleVertices.data(), GL_STREAM_DRAW);
            _gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
        }
    }
    _gl.DepthMask(GL_TRUE);
    _gl.Enable(GL_CULL_FACE);
    _gl.Disable(GL_BLEND);
}

// Reads the window's framebuffer, not the scaled scene, and leaves it bound.
engine::Image GlRenderer::ReadPixels() const {
    const Vec2 size = DrawableSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    engine::Image bottomUp(width, height);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    _gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    _gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());
    engine::Image image(width, height);
    // GL returns the bottom row first while images start at the top: with height 3, row 0 is
    // copied from row 2.
    for (int row = 0; row < height; ++row) {
        std::copy_n(bottomUp.At(0, height - 1 - row), static_cast<std::size_t>(width) * 4, image.At(0, row));
    }
    // The window has no use for alpha; a screenshot should be opaque.
    for (std::size_t index = 3; index < image.pixels.size(); index += 4)
        image.pixels[index] = 255;
    return image;
}

bool GlRenderer::SaveScreenshot(const std::string& path) const {
    const engine::Image image = ReadPixels();
    // The last argument is the length of a row in bytes, four for each pixel with no gap between
    // rows.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        engine::Log::Error("Screenshot could not be written to " + path);
        return false;
    }
    engine::Log::Info("Screenshot written to " + path);
    return true;
}

}  // namespace platform

/*
 * Holds the GLSL text of the renderer's eight programs and hands it out for compiling. Each vertex
 * body passes its values to its fragment body through out and in variables of the same name, so
 * the two must be changed together. The bodies carry no version line: All gives the table of
 * pairs, and Compose puts the header for the context's dialect in front of one body at a time.
 * Fragment bodies for things standing in the world start with the fog block, which also declares
 * uCameraPosition, so they must not declare it again.
 */
#include "platform/sdl/GlShaders.h"

namespace platform {

namespace {

// Linear fog with the depth haze below the play area, shared by everything
// drawn in the world. Fogged blends a color; FogKeep is what is left of a
// color (for alpha and additive light). Both ramps come as a scale and an
// offset made once a frame (uFogKeep over the distance to the eye,
// uDepthHaze over the height, its z the haze's strength), so no pixel divides.
#define KNOCK_GLSL_FOG                                                                                  \
    "uniform int uFog;\n"                                                                               \
    "uniform vec3 uFogColor;\n"                                                                         \
    "uniform vec2 uFogKeep;\n"                                                                          \
    "uniform vec3 uDepthFogColor;\n"                                                                    \
    "uniform vec3 uDepthHaze;\n"                                                                        \
    "uniform vec3 uCameraPosition;\n"                                                                   \
    "float DistanceKeep(vec3 worldPosition) {\n"                                                        \
    "    return clamp(distance(uCameraPosition, worldPosition) * uFogKeep.x + uFogKeep.y, 0.0, 1.0);\n" \
    "}\n"                                                                                               \
    "float DepthHaze(vec3 worldPosition) {\n"                                                           \
    "    return uDepthHaze.z * clamp(worldPosition.y * uDepthHaze.x + uDepthHaze.y, 0.0, 1.0);\n"       \
    "}\n"                                                                                               \
    "float FogKeep(vec3 worldPosition) {\n"                                                             \
    "    if (uFog == 0) return 1.0;\n"                                                                  \
    "    return DistanceKeep(worldPosition) * (1.0 - DepthHaze(worldPosition));\n"                      \
    "}\n"                                                                                               \
    "vec3 Fogged(vec3 color, vec3 worldPosition) {\n"                                                   \
    "    if (uFog == 0) return color;\n"                                                                \
    "    vec3 hazed = mix(color, uDepthFogColor, DepthHaze(worldPosition));\n"                          \
    "    return mix(uFogColor, hazed, DistanceKeep(worldPosition));\n"                                  \
    "}\n"

// The vertex numbers 0, 1 and 2 give corners (0,0), (2,0) and (0,2), so vNdc becomes (-1,-1),
// (3,-1) and (-1,3), and the screen's square lies inside that triangle. With z equal to w the
// depth is the farthest there is, so the depth test has to accept equal values for the sky to show
// over a buffer cleared to 1.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle that covers the screen, on the far plane: drawn after
    // the opaque meshes, it shades only the pixels they left uncovered.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
in vec2 vNdc;
layout(location = 0) out vec4 fragColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform int uHasCamera;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform vec3 uHorizon;
uniform vec3 uDepthFogColor;
uniform int uDepthFog;
void main() {
    float height;
    if (uHasCamera == 1) {
        vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
        height = normalize(far.xyz / far.w - uCameraPosition).y;
    } else {
        height = vNdc.y * 0.5 + 0.25;
    }
    // Below the horizon the sky is the fog, so far platforms melt into it.
    vec3 color = mix(uHorizon, uSkyBottom, smoothstep(-0.05, 0.25, height));
    color = mix(color, uSkyTop, smoothstep(0.25, 0.9, height));
    // Looking down past the far ground: the haze of the drop.
    if (uDepthFog == 1) color = mix(uDepthFogColor, color, smoothstep(-0.45, -0.02, height));
    // A little noise below one step of 8-bit color hides the gradient's bands.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    color += (noise - 0.5) / 255.0;
    fragColor = vec4(color, 1.0);
}
)";

// The normal has its own matrix because uModel would tilt it under uneven scaling. It is not
// normalized here, since interpolation across the triangle would shorten it again; the fragment
// body does that.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// uSunDirection is the way the light travels, hence the minus sign, and back faces flip their
// normal so that both sides are lit. Ambient is all sky for a normal pointing up, all ground
// pointing down, and half of each sideways. uRimPower must be above zero, as pow(0, 0) is
// undefined where the surface faces the eye. The order at the end matters: emission is added
// before the fog and fades with distance, while the overlay comes after it and keeps its strength.
const char* kLitFragment = KNOCK_GLSL_FOG R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uUnlit;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uRimColor;
uniform float uRimStrength;
uniform float uRimPower;
uniform vec4 uOverlay;
void main() {
    vec4 albedo = uColor * vColor;
    if (uTextured == 1) albedo *= texture(uTexture, vUv);
    vec3 color = albedo.rgb;
    if (uUnlit == 0) {
        vec3 normal = normalize(vNormal);
        if (!gl_FrontFacing) normal = -normal;
        float diffuse = max(dot(normal, -uSunDirection), 0.0);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
        vec3 toEye = normalize(uCameraPosition - vWorldPosition);
        float rim = pow(1.0 - max(dot(normal, toEye), 0.0), uRimPower) * uRimStrength;
        color = albedo.rgb * (ambient + uSunColor * diffuse) + uRimColor * rim;
    }
    color += uEmission;
    color = Fogged(color, vWorldPosition);
    color = mix(color, uOverlay.rgb, uOverlay.a);
    fragColor = vec4(color, albedo.a);
}
)";

// The width is added after uModel, so at a scale of 3 a width of 0.05 is still 0.05. Corners that
// share a position need the same aSmoothNormal, or the pushed-out shell splits open at hard edges.
// The normal must not be zero, because normalize has no defined result for it.
const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec3 aSmoothNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform float uWidth;
out vec3 vWorldPosition;
void main() {
    // Pushed out in world units, so the outline keeps its width on scaled objects.
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz + normalize(uNormalMatrix * aSmoothNormal) * uWidth;
    vWorldPosition = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Takes no light, but is fogged at the pushed-out position, so the outline fades along with the
// mesh it surrounds.
const char* kOutlineFragment = KNOCK_GLSL_FOG R"(
in vec3 vWorldPosition;
layout(location = 0) out vec4 fragColor;
uniform vec4 uColor;
void main() {
    fragColor = vec4(Fogged(uColor.rgb, vWorldPosition), uColor.a);
}
)";

// Lays the quad flat at the height of uCenter and adds no lift, so any gap needed against
// flickering with the ground must already be in uCenter. Corners run -1..1, so a vCorner of length
// 1 lies exactly uRadius from the center.
const char* kShadowVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec3 uCenter;
uniform float uRadius;
out vec2 vCorner;
out vec3 vWorldPosition;
void main() {
    vCorner = aCorner;
    vWorldPosition = uCenter + vec3(aCorner.x, 0.0, aCorner.y) * uRadius;
    gl_Position = uViewProjection * vec4(vWorldPosition, 1.0);
}
)";

// Full strength up to 0.45 of the radius and nothing from 1 on, which hides the quad's corners at
// 1.41. Fog thins the alpha instead of tinting the color, so a distant shadow vanishes rather than
// painting a fog-colored spot. At distance 0.725 the falloff is 0.5; with opacity 0.4 and FogKeep
// 0.5 the alpha is 0.1.
const char* kShadowFragment = KNOCK_GLSL_FOG R"(
in vec2 vCorner;
in vec3 vWorldPosition;
layout(location = 0) out vec4 fragColor;
uniform float uOpacity;
void main() {
    float falloff = 1.0 - smoothstep(0.45, 1.0, length(vCorner));
    fragColor = vec4(0.08, 0.07, 0.12, uOpacity * falloff * FogKeep(vWorldPosition));
}
)";

// Corners run -0.5..0.5, so uSize is the full width and height before uModel scales it. uUvRect
// holds the start and the extent: the top left corner (-0.5, 0.5) gets uUvRect.xy, the bottom
// right (0.5, -0.5) gets xy + zw. Nothing here turns the sprite to the camera; its facing comes
// from uModel alone.
const char* kSpriteVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec2 uSize;
uniform vec4 uUvRect;
out vec2 vUv;
out vec3 vWorldPosition;
void main() {
    vec4 world = uModel * vec4(aCorner * uSize, 0.0, 1.0);
    vWorldPosition = world.xyz;
    // Texture rows run top to bottom: v = 0 is the picture's top edge.
    vUv = uUvRect.xy + vec2(aCorner.x + 0.5, 0.5 - aCorner.y) * uUvRect.zw;
    gl_Position = uViewProjection * world;
}
)";

// Discarding nearly clear pixels also keeps them from writing depth, which blending alone would
// not do. The limit is just above 1/255, so the faintest 8-bit alpha is dropped too. The color is
// not multiplied by its alpha, so the blend function has to do that.
const char* kSpriteFragment = KNOCK_GLSL_FOG R"(
in vec2 vUv;
in vec3 vWorldPosition;
layout(location = 0) out vec4 fragColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
void main() {
    vec4 color = texture(uTexture, vUv) * uColor;
    if (color.a < 0.004) discard;
    fragColor = vec4(Fogged(color.rgb, vWorldPosition), color.a);
}
)";

// The four corners of a particle repeat aCenter and differ in aOffset, which is used as it comes:
// size and rotation must already be in it. aCorner is sent separately because the fragment body
// draws the shape in the particle's own unrotated square.
const char* kParticleVertex = R"(
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aOffset;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec4 vColor;
out vec2 vCorner;
out vec3 vWorldPosition;
void main() {
    vWorldPosition = aCenter + uCameraRight * aOffset.x + uCameraUp * aOffset.y;
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uViewProjection * vec4(vWorldPosition, 1.0);
}
)";

// Shape 0 is a soft disc, 1 a square, and any other value a five-pointed star. The star's edge
// lies at radius 1 on the tips, one of them straight up, and at 0.42 between them; squaring the
// wave makes the tips narrower, so halfway (wave 0.5) the edge is at 0.565. Additive particles are
// dimmed by FogKeep, since blending towards the fog color would add that color as light.
const char* kParticleFragment = KNOCK_GLSL_FOG R"(
in vec4 vColor;
in vec2 vCorner;
in vec3 vWorldPosition;
layout(location = 0) out vec4 fragColor;
uniform int uShape;
uniform int uAdditive;
void main() {
    float coverage;
    float radius = length(vCorner);
    if (uShape == 0) {
        coverage = 1.0 - smoothstep(0.35, 1.0, radius);
    } else if (uShape == 1) {
        float edge = max(abs(vCorner.x), abs(vCorner.y));
        coverage = 1.0 - smoothstep(0.85, 1.0, edge);
    } else {
        float wave = 0.5 + 0.5 * cos(5.0 * atan(vCorner.y, vCorner.x) - 1.5708);
        float edge = mix(0.42, 1.0, wave * wave);
        coverage = 1.0 - smoothstep(edge - 0.12, edge, radius);
    }
    vec3 color = uAdditive == 1 ? vColor.rgb * FogKeep(vWorldPosition) : Fogged(vColor.rgb, vWorldPosition);
    fragColor = vec4(color, vColor.a * coverage);
    if (fragColor.a < 0.004) discard;
}
)";

// Corners run 0..1 here, unlike the sprite's. vLocal is the distance from the rectangle's first
// corner in the units of uRect, which the fragment body needs for measuring its edges.
const char* kCanvasVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uProjection;
uniform vec4 uRect;
uniform vec4 uUvRect;
out vec2 vLocal;
out vec2 vUv;
void main() {
    vLocal = aCorner * uRect.zw;
    vUv = uUvRect.xy + aCorner * uUvRect.zw;
    gl_Position = uProjection * vec4(uRect.xy + vLocal, 0.0, 1.0);
}
)";

// The radius uses a signed distance, negative inside: on a 100 by 40 rectangle with radius 10, the
// middle of the left side gives 0 and half coverage, the very corner 4.14 and none. Linear fills
// soften over one unit. Origin 0 starts at the left or the bottom; radial origins 0 to 3 are
// bottom, right, top and left. A radial fill from the top, clockwise, with amount 0.25 keeps the
// quarter between top and right. Any other fill method leaves the rectangle whole.
const char* kCanvasFragment = R"(
in vec2 vLocal;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
uniform vec4 uColor;
uniform vec4 uRect;
uniform sampler2D uTexture;
uniform int uTextured;
uniform float uRadius;
uniform int uFillMethod;
uniform int uFillOrigin;
uniform int uFillClockwise;
uniform float uFillAmount;
const float TAU = 6.2831853;
void main() {
    vec4 color = uColor;
    if (uTextured == 1) color *= texture(uTexture, vUv);
    vec2 size = uRect.zw;
    vec2 halfSize = size * 0.5;
    if (uRadius > 0.0) {
        vec2 q = abs(vLocal - halfSize) - (halfSize - vec2(uRadius));
        float edge = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
        color.a *= clamp(0.5 - edge, 0.0, 1.0);
    }
    if (uFillMethod == 0) {
        float along = uFillOrigin == 0 ? vLocal.x : size.x - vLocal.x;
        color.a *= clamp(uFillAmount * size.x - along + 0.5, 0.0, 1.0);
    } else if (uFillMethod == 1) {
        float along = uFillOrigin == 0 ? size.y - vLocal.y : vLocal.y;
        color.a *= clamp(uFillAmount * size.y - along + 0.5, 0.0, 1.0);
    } else if (uFillMethod == 2) {
        vec2 fromCenter = vec2(vLocal.x - halfSize.x, halfSize.y - vLocal.y);
        float start = uFillOrigin == 0 ? -0.25 * TAU : (uFillOrigin == 1 ? 0.0 : (uFillOrigin == 2 ? 0.25 * TAU : 0.5 * TAU));
        float angle = atan(fromCenter.y, fromCenter.x);
        float swept = uFillClockwise == 1 ? start - angle : angle - start;
        swept = mod(swept, TAU);
        if (swept > uFillAmount * TAU) color.a = 0.0;
    }
    if (color.a < 0.002) discard;
    fragColor = color;
}
)";

// The quad and the run's picture are separate rectangles, so vPixel stays in pixels and the
// fragment body works out the picture's uv itself. uRect must also cover the shifted shadow: with
// an offset of 4 to the right, the shadow reaches 4 pixels past the picture and is cut off if the
// quad ends there. Inside clears what falls beyond the picture, so a grown edge needs its margin
// within the picture.
const char* kTextVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uProjection;
uniform vec4 uRect;
out vec2 vPixel;
void main() {
    vPixel = uRect.xy + aCorner * uRect.zw;
    gl_Position = uProjection * vec4(vPixel, 0.0, 1.0);
}
)";

// A run's shadow, outline and letters in one pass, each laid over the one
// before as separate blended passes would lay them.
const char* kTextFragment = R"(
in vec2 vPixel;
layout(location = 0) out vec4 fragColor;
uniform sampler2D uTexture;
uniform sampler2D uEdges;
uniform vec4 uPicture;        // where the run's picture lies, in pixels
uniform vec2 uShadowOffset;   // in pixels
uniform vec4 uColor;          // the letters
uniform vec4 uOutlineColor;   // alpha 0: no outline
uniform vec4 uShadowColor;    // alpha 0: no shadow
uniform int uEmoji;           // the letters keep their picture's own colors
uniform int uGrown;           // an outline or a shadow is drawn: uEdges holds the run's field
uniform float uSpread;
uniform float uRamp;
uniform float uMaxDistance;

float Inside(vec2 uv) {
    return all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0))) ? 1.0 : 0.0;
}

// The silhouette grown by uSpread texels, its edge softened over uRamp
// texels: one screen pixel.
float Grown(vec2 uv) {
    float outside = texture(uEdges, uv).r * uMaxDistance;
    float alpha = max(texture(uTexture, uv).a, clamp((uSpread - outside) / uRamp + 0.5, 0.0, 1.0));
    return alpha * Inside(uv);
}

void main() {
    vec2 uv = (vPixel - uPicture.xy) / uPicture.zw;
    vec4 texel = texture(uTexture, uv);
    float fill = (uEmoji == 1 ? texel.a * uColor.a : uColor.a * texel.a) * Inside(uv);
    vec3 fillColor = uEmoji == 1 ? texel.rgb : uColor.rgb;
    float outline = 0.0;
    float shadow = 0.0;
    if (uGrown == 1) {
        outline = uOutlineColor.a * Grown(uv);
        shadow = uShadowColor.a * Grown(uv - uShadowOffset / uPicture.zw);
    }
    float belowFill = 1.0 - fill;
    float alpha = fill + outline * belowFill + shadow * belowFill * (1.0 - outline);
    if (alpha < 0.002) discard;
    vec3 color = fillColor * fill + uOutlineColor.rgb * outline * belowFill +
                 uShadowColor.rgb * shadow * belowFill * (1.0 - outline);
    fragColor = vec4(color / alpha, alpha);
}
)";

#undef KNOCK_GLSL_FOG

// GlRenderer uses the id as an index into an array of eight programs, so a new row needs a larger
// array there as well. The vector is filled during static initialization, so static objects in
// other source files must not read it from their constructors.
const std::vector<GlShaderSource> kShaders{
    {GlProgramId::Sky, "sky", kSkyVertex, kSkyFragment},
    {GlProgramId::Lit, "lit", kLitVertex, kLitFragment},
    {GlProgramId::Outline, "outline", kOutlineVertex, kOutlineFragment},
    {GlProgramId::Shadow, "shadow", kShadowVertex, kShadowFragment},
    {GlProgramId::Sprite, "sprite", kSpriteVertex, kSpriteFragment},
    {GlProgramId::Particle, "particle", kParticleVertex, kParticleFragment},
    {GlProgramId::Canvas, "canvas", kCanvasVertex, kCanvasFragment},
    {GlProgramId::Text, "text", kTextVertex, kTextFragment},
};

}  // namespace

namespace GlShaders {

// The reference stays valid until the program shuts down. The sources in it will not compile as
// they are; each has to go through Compose first.
const std::vector<GlShaderSource>& All() {
    return kShaders;
}

// Must be called once for each stage, with the same dialect for both, or the program will not
// link. The body must not be null.
std::string Compose(const char* body, GlslDialect dialect) {
    // GLSL requires the version line before any other code. ES has no default float precision in
    // fragment shaders, so they would not compile without the precision lines. These also make a
    // uniform used in both stages, such as the canvas uRect, agree in precision, as ES demands.
    std::string text = dialect == GlslDialect::Core330
                           ? "#version 330 core\n"
                           : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    // Bodies that begin with the fog block have no line break of their own in front, so the one
    // ending the header is needed.
    text += body;
    return text;
}

}  // namespace GlShaders

}  // namespace platform

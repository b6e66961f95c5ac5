#pragma once
// GLSL sources of the renderer's programs (OpenGL 3.3 core). The software rasteriser runs both sides
// of every branch, so choices that hold for a whole draw (fog mode, texture, shadows, dissolving) are
// made by defines, one program per combination in use, not by uniforms tested per pixel.

namespace eng::glsl {

// Shared by the lit pass and the shadow pass: one mesh vertex and one instance.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iTint;
layout(location = 12) in vec4 iUv;
layout(location = 13) in vec2 iExtra;  // dissolve, receives shadows
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uNormalBias;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vShadow;  // the light's projection is orthographic: no division
flat out vec2 vExtra;  // per instance: not interpolated
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vWorld = world.xyz;
    vLocal = aPosition;
    vNormal = n;
    vColor = aColor * iTint;
    vUv = aUv * iUv.xy + iUv.zw;
    vShadow = (uLightViewProjection * vec4(world.xyz + n * uNormalBias, 1.0)).xyz;
    vExtra = iExtra;
    gl_Position = uViewProjection * world;
}
)";

// The shadow pass needs the position alone (and the local point, for dissolving): the fewer outputs
// a vertex has, the less the software rasteriser sets up per triangle.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 13) in vec2 iExtra;
uniform mat4 uViewProjection;
out vec3 vLocal;
flat out float vDissolve;
void main() {
    vLocal = aPosition;
    vDissolve = iExtra.x;
    gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kNoise = R"(
float hash3(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float valueNoise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(hash3(i), hash3(i + vec3(1, 0, 0)), f.x), mix(hash3(i + vec3(0, 1, 0)), hash3(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(hash3(i + vec3(0, 0, 1)), hash3(i + vec3(1, 0, 1)), f.x), mix(hash3(i + vec3(0, 1, 1)), hash3(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}
)";

// FOG_MODE: 0 none, 1 linear, 2 exponential, 3 exponential squared. uFog holds the mode's two
// coefficients worked out once per pass (see FogCoefficients), so that a pixel pays one multiply-add
// and, for the exponential modes, one exp2.
inline constexpr const char* kFog = R"(
uniform vec2 uFog;
uniform vec3 uFogColor; // linear for meshes; as stored in the picture for quads
float fogVisibility(float d) {
#if FOG_MODE == 1
    return clamp(d * uFog.x + uFog.y, 0.0, 1.0);
#elif FOG_MODE == 2
    return exp2(d * uFog.x);
#elif FOG_MODE == 3
    float x = d * uFog.x;
    return exp2(-x * x);
#else
    return 1.0;
#endif
}
)";

inline constexpr const char* kMeshFragmentHead = R"(
in vec3 vWorld;
in vec3 vLocal;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vShadow;
flat in vec2 vExtra;
uniform vec3 uCameraPosition;
uniform vec3 uKeyDirection;   // towards the light
uniform vec3 uKeyColor;       // linear, times intensity
uniform vec3 uFillDirection[2];
uniform vec3 uFillColor[2];
uniform vec3 uAmbientMid;    // the sky and ground ambient: mid + slope * n.y
uniform vec3 uAmbientSlope;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;    // filter step in shadow-map uv
uniform sampler2D uTexture;
out vec4 fragColor;
)";

inline constexpr const char* kMeshFragmentBody = R"(
float shadowFactor() {
    vec3 p = vShadow * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Two bilinear comparisons across a diagonal give the soft edge: each one costs the software
    // rasteriser about a tenth of the lit pass, and four of them looked no softer.
    vec3 d = vec3(uShadowTexel * 0.7, 0.0);
    return 0.5 * (texture(uShadowMap, p + d) + texture(uShadowMap, p - d));
}
void main() {
#ifdef DISSOLVE
    if (valueNoise(vLocal * 9.0) * 0.9 + 0.05 < vExtra.x) discard;
#endif
    vec4 base = vColor;
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
    vec3 albedo = base.rgb * base.rgb;  // to linear
    vec3 n = normalize(vNormal);
    // One inverse square root gives both the view direction and the fog's distance.
    vec3 toCamera = uCameraPosition - vWorld;
    float distance2 = dot(toCamera, toCamera);
    float inverseDistance = inversesqrt(distance2);
    vec3 v = toCamera * inverseDistance;
#ifdef SHADOWS
    float lit = mix(1.0, shadowFactor(), uShadowStrength * vExtra.y);
#else
    float lit = 1.0;
#endif
    // Wrapped diffuse keeps the turned-away side from going flat; a soft highlight reads as paint.
    // Scalars are multiplied together before they meet a colour: each product of a vector costs three.
    float key = clamp(dot(n, uKeyDirection) * 0.8 + 0.2, 0.0, 1.0);
    vec3 h = normalize(uKeyDirection + v);
    // x^40 by squaring: the software rasteriser's pow is a log and an exp per pixel.
    float x = max(dot(n, h), 0.0), x2 = x * x, x4 = x2 * x2, x8 = x4 * x4, x16 = x8 * x8;
    float spec = x16 * x16 * x8 * (0.35 * lit);
    vec3 light = uKeyColor * (key * lit) + uFillColor[0] * max(dot(n, uFillDirection[0]), 0.0) +
                 uFillColor[1] * max(dot(n, uFillDirection[1]), 0.0);
    vec3 ambient = uAmbientMid + uAmbientSlope * n.y;
    float r = 1.0 - max(dot(n, v), 0.0);
    float rim = r * r * r * 0.25;
    vec3 color = albedo * (light + ambient * (1.0 + rim)) + uKeyColor * spec;
#if FOG_MODE != 0
    color = mix(uFogColor, color, fogVisibility(distance2 * inverseDistance));
#endif
    fragColor = vec4(sqrt(max(color, vec3(0.0))), base.a);
}
)";

inline constexpr const char* kShadowFragment = R"(
in vec3 vLocal;
flat in float vDissolve;
void main() {
#ifdef DISSOLVE
    if (valueNoise(vLocal * 9.0) * 0.9 + 0.05 < vDissolve) discard;
#endif
}
)";

// World-space quads: sprites, billboards.
inline constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kQuadFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(uTexture, vUv);
#endif
#if FOG_MODE != 0
    c.rgb = mix(uFogColor, c.rgb, fogVisibility(length(uCameraPosition - vWorld)));
#endif
    fragColor = c;
}
)";

// Canvas batches in target pixels.
inline constexpr const char* kCanvasVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kCanvasFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uDissolve;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(uTexture, vUv);
#endif
#ifdef DISSOLVE
    if (valueNoise(vec3(vUv * 24.0, 0.5)) * 0.9 + 0.05 < uDissolve) discard;
#endif
    fragColor = c;
}
)";

// A triangle over the whole viewport, for the sky and the post passes.
inline constexpr const char* kFullscreenVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The sky is drawn after the opaque meshes, on the far plane, so that only the pixels nothing covers
// are shaded. The view ray through a pixel is affine in screen space: worked out per vertex, it
// interpolates exactly and only needs normalising per pixel.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform int uOrthographic;
out vec3 vRay;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    if (uOrthographic == 1) {
        vRay = vec3(0.0, p.y * 0.6, 0.0);
    } else {
        // Both ends at w = 1 in clip space, so that the difference is linear over the screen.
        vec4 a = uInverseViewProjection * vec4(p, -1.0, 1.0);
        vec4 b = uInverseViewProjection * vec4(p, 1.0, 1.0);
        vRay = b.xyz / b.w - a.xyz / a.w;
    }
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform int uOrthographic;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    float t = uOrthographic == 1 ? vRay.y : normalize(vRay).y;
    // Both sides of a choice are run per pixel: one pow with the side's exponent, not one per side.
    bool up = t >= 0.0;
    float k = pow(min(abs(t), 1.0), up ? 0.6 : 0.5);
    fragColor = vec4(mix(uHorizon, up ? uTop : uBottom, k), 1.0);
}
)";

// FXAA over the 3D picture, one pixel for one texel. The five luma samples are whole texels, read
// without filtering; the filtered samples along an edge are paid by every pixel, as the rasteriser
// runs both sides of the branch.
inline constexpr const char* kFxaaFragment = R"(#version 330 core
in vec2 vNdc;
uniform sampler2D uTexture;
uniform sampler2D uNearest;  // the same picture without filtering
uniform vec2 uTexel;     // one texel of the source in uv
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 uv = vNdc * 0.5 + 0.5;
    vec3 nw = textureOffset(uNearest, uv, ivec2(-1, -1)).rgb;
    vec3 ne = textureOffset(uNearest, uv, ivec2(1, -1)).rgb;
    vec3 sw = textureOffset(uNearest, uv, ivec2(-1, 1)).rgb;
    vec3 se = textureOffset(uNearest, uv, ivec2(1, 1)).rgb;
    vec3 m = texture(uNearest, uv).rgb;
    float lNw = luma(nw), lNe = luma(ne), lSw = luma(sw), lSe = luma(se), lM = luma(m);
    float lMin = min(lM, min(min(lNw, lNe), min(lSw, lSe)));
    float lMax = max(lM, max(max(lNw, lNe), max(lSw, lSe)));
    if (lMax - lMin < max(0.0312, lMax * 0.125)) {
        fragColor = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2(-((lNw + lNe) - (lSw + lSe)), (lNw + lSw) - (lNe + lSe));
    float reduce = max((lNw + lNe + lSw + lSe) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uTexture, uv + dir * (1.0 / 3.0 - 0.5)).rgb + texture(uTexture, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uTexture, uv - dir * 0.5).rgb + texture(uTexture, uv + dir * 0.5).rgb);
    float lB = luma(b);
    fragColor = vec4((lB < lMin || lB > lMax) ? a : b, 1.0);
}
)";

}  // namespace eng::glsl

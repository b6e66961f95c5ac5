#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>
#include <malloc.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <set>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/CanvasDamage.h"
#include "engine/render/GlShaders.h"
#include "engine/render/Light.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneDamage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

constexpr int kMeshUnusedFrames = 300;  // GPU copies of meshes nobody drew for this long are freed
// A caster whose place has not changed for this many frames goes into the shadow map of the casters
// that stand still, which is drawn once and copied under the moving ones each frame.
constexpr int kStillFrames = 30;
// A new box of the key light is cut this much wider than needed on each side (a share of what is
// needed), and the old one serves until it is this many times bigger than what is needed.
constexpr float kLightFitMargin = 0.08f;
constexpr float kLightFitSlack = 1.35f;
// How far from a pixel the smoothing pass reads, in the 3D picture's pixels: its step along an edge
// (up to 4) and the filtered sample's own texel.
constexpr int kSmoothingReach = 6;
// Copying that map costs the drawing thread about as much as shading a few thousand vertices: with
// fewer still vertices than this, every caster is drawn each frame instead.
constexpr size_t kStillVerticesForACopy = 3000;
// The software rasteriser starts on a pass's pixels only when the pass is sent, and sends it whole when
// the next one begins: the lit pass's triangles were all sorted into tiles on this thread before any
// pixel of them was shaded. Sent every this many triangles, its pixels are shaded while the rest are
// sorted. (A GPU driver sends on its own; there the flush costs next to nothing.)
constexpr size_t kTrianglesPerSend = 4000;
// A canvas texture drawn at most this many texels to a pixel is sampled from its full size alone: its
// smaller pictures would only blur it, and picking between them per pixel was a fifth of what the
// software rasteriser spent on a screen full of panels. Icons drawn far smaller keep them.
constexpr float kFlatMinification = 1.6f;
constexpr GLint kTextureUnit = 0;
constexpr GLint kShadowUnit = 1;
constexpr GLint kNearestUnit = 2;
// Light::shadowSoftness is in texels of a map this size: the filter keeps its width in the world
// whatever size the map is.
constexpr int kShadowReferenceSize = 2048;

struct Program {
    GLuint id = 0;
    long long stamp = -1;  // which camera pass last set its shared uniforms
    std::unordered_map<std::string, GLint> locations;
    GLint U(const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        return locations[name] = glGetUniformLocation(id, name);
    }
};

GLuint Compile(GLenum type, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

bool Link(Program& p, const std::string& vs, const std::string& fs, std::string& error) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return false;
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) return glDeleteShader(v), false;
    p.id = glCreateProgram();
    glAttachShader(p.id, v);
    glAttachShader(p.id, f);
    glLinkProgram(p.id);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        error = log;
        return false;
    }
    return true;
}

// What a variant of a program is built with: bits of a key, each a define.
enum VariantBit : int {
    kDissolve = 1,
    kTextured = 2,
    kShadows = 4,
    kFogShift = 3,  // two bits of fog mode (0 none, 1 linear, 2 exponential, 3 squared) from here
};

std::string VariantDefines(int key) {
    std::string d;
    if (key & kDissolve) d += "#define DISSOLVE\n";
    if (key & kTextured) d += "#define TEXTURED\n";
    if (key & kShadows) d += "#define SHADOWS\n";
    d += "#define FOG_MODE " + std::to_string(key >> kFogShift & 3) + "\n";
    return d;
}

// One program text built per variant key on first use; a scene uses only a few of them.
struct ProgramFamily {
    const char* name = "";
    std::string vs, fs;  // the fragment source without its version line
    std::unordered_map<int, Program> built;

    Program* Get(int key, std::string& error) {
        auto it = built.find(key);
        if (it != built.end()) return &it->second;
        Program p;
        if (!Link(p, vs, "#version 330 core\n" + VariantDefines(key) + fs, error)) {
            if (p.id) glDeleteProgram(p.id);
            return nullptr;
        }
        glUseProgram(p.id);
        glUniform1i(p.U("uTexture"), kTextureUnit);
        glUniform1i(p.U("uShadowMap"), kShadowUnit);
        return &built.emplace(key, std::move(p)).first->second;
    }
    Program& Use(int key) {
        std::string error;
        Program* p = Get(key, error);
        // Every variant was built once at start-up (see Create), so this only fails if the driver
        // runs out of memory; the plain variant then stands in.
        if (!p) {
            Log::Error("the {} program variant {} does not build: {}", name, key, error);
            p = Get(0, error);
        }
        glUseProgram(p->id);
        return *p;
    }
    void Destroy() {
        for (auto& [key, p] : built) glDeleteProgram(p.id);
        built.clear();
    }
};

struct Instance {
    float model[16];
    float normal[9];
    float tint[4];
    float uv[4];
    float extra[2];
};

struct QuadVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    long long lastUsed = 0;
};

struct GpuTexture {
    GLuint id = 0;
    TextureDesc desc;
    uint32_t version = 0;  // moves on with every change of its pixels
};

struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    glm::ivec2 size{0};
};

// How long a shadow caster has stood where it is.
struct Stillness {
    glm::mat4 model{0};
    int frames = 0;
    long long seen = 0;
};
bool PowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

TextureKind KindOf(const TextureDesc& d) {
    return {true,
            d.format == TextureFormat::R8,
            d.linear,
            d.mipmaps,
            d.repeat,
            PowerOfTwo(d.width),
            PowerOfTwo(d.height)};
}

// A render target's picture as a texture is read: its size, one level, clamped.
TextureKind KindOfTarget(glm::ivec2 size, bool linear) {
    return {true, false, linear, false, false, PowerOfTwo(size.x), PowerOfTwo(size.y)};
}

DrawState Drawn(DrawProgram program, int variant, int blend, bool depthTest, bool depthWrite,
                DrawTarget target, const GpuTexture* texture = nullptr) {
    DrawState d;
    d.program = program;
    d.variant = variant;
    d.blend = blend;
    d.depthTest = depthTest;
    d.depthWrite = depthWrite;
    d.target = target;
    if (texture) d.texture = KindOf(texture->desc);
    return d;
}

// The most texels of a texture of `texels` that any of the triangles [first, first + count) of the
// index list draws to one pixel, along a side.
float Minification(const std::vector<Vertex2D>& vertices, const std::vector<uint32_t>& indices, size_t first,
                   size_t count, glm::vec2 texels) {
    float most = 0;
    for (size_t i = first; i + 2 < first + count; i += 3) {
        const Vertex2D &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                       &c = vertices[indices[i + 2]];
        const glm::vec2 p1 = b.position - a.position, p2 = c.position - a.position;
        const glm::vec2 t1 = (b.uv - a.uv) * texels, t2 = (c.uv - a.uv) * texels;
        const float pixels = std::abs(p1.x * p2.y - p1.y * p2.x);
        const float area = std::abs(t1.x * t2.y - t1.y * t2.x);
        if (pixels > 0) most = std::max(most, std::sqrt(area / pixels));
    }
    return most;
}

int BlendIndex(BlendMode mode) {
    return 1 + static_cast<int>(mode);
}

DrawState MipmapState(const TextureDesc& desc) {
    DrawState d;
    d.op = DrawOp::Mipmaps;
    d.texture = KindOf(desc);
    return d;
}

DrawState BlitState(glm::ivec2 from, glm::ivec2 to, bool linear, DrawTarget target) {
    DrawState d;
    d.op = DrawOp::Blit;
    d.variant = from != to ? 1 : 0;  // scaled: a copy of the same size takes another road
    d.target = target;
    d.texture = KindOfTarget(from, linear);
    return d;
}

glm::vec3 Linear(const glm::vec4& c) {
    return glm::vec3(c) * glm::vec3(c);
}

// The fog program's two coefficients for the settings' mode (see glsl::kFog): the visibility at
// distance d is clamp(d * x + y) when linear, exp2(d * x) when exponential and exp2(-(d * x)^2)
// when squared.
glm::vec2 FogCoefficients(const RenderSettings& s) {
    constexpr float kLog2e = 1.44269504f;
    switch (s.fogMode) {
        case FogMode::Linear: {
            float span = std::max(s.fogEnd - s.fogStart, 1e-4f);
            return {-1.f / span, s.fogEnd / span};
        }
        case FogMode::Exponential:
            return {-s.fogDensity * kLog2e, 0.f};
        case FogMode::ExponentialSquared:
            return {s.fogDensity * std::sqrt(kLog2e), 0.f};
    }
    return {0.f, 1.f};
}

void SetBlend(BlendMode mode) {
    glEnable(GL_BLEND);
    switch (mode) {
        case BlendMode::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Premultiplied:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

}  // namespace

struct GlRenderer::State {
    GlRendererOptions options;
    // The dissolving variants discard pixels, which costs the early depth test: kept apart so that
    // whole surfaces skip the shading of what is hidden.
    ProgramFamily mesh, quad, canvas;
    Program shadow, shadowDissolve, sky, fxaa;
    std::unordered_map<TextureId, GpuTexture> textures;
    TextureId nextTexture = 1;
    std::unordered_map<uint64_t, GpuMesh> meshes;
    GLuint nearestSampler = 0;
    GLuint flatSampler[2] = {0, 0};  // linear, no mipmaps: clamped, repeating
    GLuint instanceVbo = 0, quadVao = 0, quadVbo = 0, canvasVao = 0, canvasVbo = 0, canvasIbo = 0,
           emptyVao = 0;
    Target scene, frame, shadowMap;
    // The depth of the casters that stand still, and what it was drawn from (as `shadowKey`).
    Target stillShadow;
    std::vector<uint32_t> stillKey, nextStillKey;
    bool stillShadowValid = false;
    std::unordered_map<const void*, Stillness> stillness;
    std::vector<MeshGroup> stillGroups, movingGroups;
    glm::mat4 lastLightViewProjection{0};
    // The key light's box in its own view (see the shadow pass), kept from frame to frame.
    struct LightFit {
        bool valid = false;
        glm::vec3 direction{0};
        int size = 0;
        glm::vec2 lo{0}, hi{0};
        float zNear = 0, zFar = 0, texel = 0;
    } lightFit;
    Target smoothed;  // the smoothed 3D picture at its own size, when that is smaller than the frame
    // What the shadow map holds: the light's view and every caster's mesh, flags and place. A frame
    // whose casters give the same key draws with the map as it is.
    std::vector<uint32_t> shadowKey, nextShadowKey;
    bool shadowMapValid = false;
    long long frameNumber = 0;
    bool drewFrame = false;
    enum class Stage { Frame, Scene } stage = Stage::Frame;
    RenderQueue queue;
    CameraPass pass;
    std::vector<MeshGroup> shadowGroups;
    std::vector<Instance> instances;
    std::vector<QuadVertex> quads;
    std::vector<Batch2D> batches;
    // Every canvas drawn this frame with its batches, asked for before anything is drawn.
    std::vector<std::pair<CanvasDrawSource*, std::vector<Batch2D>>> canvasBatches;
    std::vector<Vertex2D> canvasVertices;
    std::vector<uint32_t> canvasIndices;
    std::vector<BillboardBatch> billboards;
    std::vector<const SpriteItem*> sprites;
    // What of the 3D picture the last frame left right (see SceneDamage), and this frame's boxes.
    SceneDamage damage;
    long long damageFrame = -1;  // the frame that last told it what it drew
    bool redrawPartly = false;
    std::vector<SceneDamage::Box> redrawBoxes;
    std::unordered_map<const MeshItem*, SceneDamage::Box> onScreen;  // of the camera being drawn
    std::vector<uint32_t> words;                                     // scratch for looks
    // The frame target is kept too, when at most one camera draws: then only the boxes where the 3D
    // picture or a canvas changed are shown again.
    CanvasDamage canvasDamage;
    bool frameKept = false;  // the frame target holds the whole of the last frame
    long long frameKeptAt = -1;
    int frameCameras = -1;  // cameras of the last frame
    bool framePartly = false;
    std::vector<SceneDamage::Box> frameBoxes;
    // Light and fog of the frame, set once, used by every camera.
    glm::mat4 lightViewProjection{1};
    bool shadowsOn = false;
    // Every state drawn with, in the order met (see RenderWarmup), and what the warm-up draws with.
    std::set<DrawState> seen;
    std::vector<DrawState> seenOrder;
    void Note(const DrawState& d) {
        if (seen.insert(d).second) seenOrder.push_back(d);
    }
    Target warmScene, warmColour, warmDepth;
    std::vector<std::pair<TextureKind, TextureId>> warmTextures;
    GpuMesh warmMesh;
};

GlRenderer::GlRenderer(GlRendererOptions options) : s_(std::make_unique<State>()) {
    s_->options = std::move(options);
}

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error, GlRendererOptions options) {
    if (epoxy_gl_version() < 33) {
        error = "the renderer needs OpenGL 3.3";
        return nullptr;
    }
    // The software rasteriser allocates the shaded vertices and the bins of every draw and frees them
    // after: with the C library's defaults, blocks that size are mapped and unmapped or trimmed off
    // the heap each time, and their pages fault in again at the next draw, which on a busy stage was a
    // quarter of the drawing thread's time. Freed memory stays with the process instead.
    constexpr int kKeepFreed = 256 << 20, kMapAbove = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeepFreed);
    mallopt(M_MMAP_THRESHOLD, kMapAbove);
    std::unique_ptr<GlRenderer> r(new GlRenderer(std::move(options)));
    State& s = *r->s_;
    const std::string v = "#version 330 core\n";
    const std::string dissolve = "#define DISSOLVE\n";
    s.mesh = {"mesh",
              glsl::kMeshVertex,
              std::string(glsl::kMeshFragmentHead) + glsl::kNoise + glsl::kFog + glsl::kMeshFragmentBody,
              {}};
    s.quad = {"sprite", glsl::kQuadVertex, std::string(glsl::kFog) + glsl::kQuadFragment, {}};
    s.canvas = {"canvas", glsl::kCanvasVertex, std::string(glsl::kNoise) + glsl::kCanvasFragment, {}};
    // The variants with every define and with none, so that a driver that cannot build the programs
    // says so here; the others are built when a frame first needs them.
    for (ProgramFamily* f : {&s.mesh, &s.quad, &s.canvas}) {
        std::string e;
        int all = kDissolve | kTextured | kShadows | 3 << kFogShift;
        if (!f->Get(all, e) || !f->Get(0, e)) {
            error = std::string("the ") + f->name + " program does not build: " + e;
            return nullptr;
        }
    }
    struct Build {
        Program* p;
        std::string vs, fs;
        const char* name;
    } builds[] = {
        {&s.shadow, glsl::kShadowVertex, v + glsl::kNoise + glsl::kShadowFragment, "shadow"},
        {&s.shadowDissolve, glsl::kShadowVertex, v + dissolve + glsl::kNoise + glsl::kShadowFragment,
         "dissolving shadow"},
        {&s.sky, glsl::kSkyVertex, glsl::kSkyFragment, "sky"},
        {&s.fxaa, glsl::kFullscreenVertex, glsl::kFxaaFragment, "smoothing"},
    };
    for (auto& b : builds) {
        std::string e;
        if (!Link(*b.p, b.vs, b.fs, e)) {
            error = std::string("the ") + b.name + " program does not build: " + e;
            return nullptr;
        }
    }
    glGenBuffers(1, &s.instanceVbo);
    glGenVertexArrays(1, &s.emptyVao);
    glGenVertexArrays(1, &s.quadVao);
    glGenBuffers(1, &s.quadVbo);
    glBindVertexArray(s.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.quadVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          (void*)offsetof(QuadVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), (void*)offsetof(QuadVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                          (void*)offsetof(QuadVertex, color));
    glGenVertexArrays(1, &s.canvasVao);
    glGenBuffers(1, &s.canvasVbo);
    glGenBuffers(1, &s.canvasIbo);
    glBindVertexArray(s.canvasVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.canvasVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.canvasIbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), (void*)offsetof(Vertex2D, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), (void*)offsetof(Vertex2D, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D),
                          (void*)offsetof(Vertex2D, color));
    glBindVertexArray(0);

    glUseProgram(s.fxaa.id);
    glUniform1i(s.fxaa.U("uTexture"), kTextureUnit);
    glUniform1i(s.fxaa.U("uNearest"), kNearestUnit);
    glGenSamplers(2, s.flatSampler);
    for (int repeat = 0; repeat < 2; ++repeat) {
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(s.flatSampler[repeat], GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(s.flatSampler[repeat], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(s.flatSampler[repeat], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(s.flatSampler[repeat], GL_TEXTURE_WRAP_T, wrap);
    }
    glGenSamplers(1, &s.nearestSampler);
    glSamplerParameteri(s.nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(s.nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(s.nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s.nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glUseProgram(0);
    if (GLenum e = glGetError(); e != GL_NO_ERROR) {
        error = "OpenGL error " + std::to_string(e) + " while setting up the renderer";
        return nullptr;
    }
    return r;
}

GlRenderer::~GlRenderer() {
    State& s = *s_;
    // Let the driver finish drawing with what is about to be deleted.
    glFinish();
    for (auto& [id, t] : s.textures) glDeleteTextures(1, &t.id);
    for (auto& [id, m] : s.meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    glDeleteVertexArrays(1, &s.warmMesh.vao);
    glDeleteBuffers(1, &s.warmMesh.vbo);
    glDeleteBuffers(1, &s.warmMesh.ibo);
    for (Target* t : {&s.scene, &s.frame, &s.shadowMap, &s.smoothed, &s.stillShadow, &s.warmScene,
                      &s.warmColour, &s.warmDepth}) {
        glDeleteFramebuffers(1, &t->fbo);
        glDeleteTextures(1, &t->color);
        glDeleteTextures(1, &t->depth);
    }
    GLuint buffers[] = {s.instanceVbo, s.quadVbo, s.canvasVbo, s.canvasIbo};
    glDeleteBuffers(4, buffers);
    GLuint vaos[] = {s.emptyVao, s.quadVao, s.canvasVao};
    glDeleteVertexArrays(3, vaos);
    glDeleteSamplers(1, &s.nearestSampler);
    glDeleteSamplers(2, s.flatSampler);
    for (Program* p : {&s.shadow, &s.shadowDissolve, &s.sky, &s.fxaa}) glDeleteProgram(p->id);
    for (ProgramFamily* f : {&s.mesh, &s.quad, &s.canvas}) f->Destroy();
}

// ---------------------------------------------------------------- textures

TextureId GlRenderer::CreateTexture(const TextureDesc& desc, const void* pixels) {
    if (desc.width <= 0 || desc.height <= 0) return kNoTexture;
    GpuTexture t;
    t.desc = desc;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool r8 = desc.format == TextureFormat::R8;
    glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, desc.width, desc.height, 0, r8 ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    if (r8) {
        // Coverage reads as white with alpha, so one shader draws glyphs and pictures alike.
        GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    GLint mag = desc.linear ? GL_LINEAR : GL_NEAREST;
    GLint min = desc.mipmaps ? (desc.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    GLint wrap = desc.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (desc.mipmaps && pixels) {
        glGenerateMipmap(GL_TEXTURE_2D);
        s_->Note(MipmapState(desc));
    }
    TextureId id = s_->nextTexture++;
    s_->textures[id] = t;
    return id;
}

void GlRenderer::UpdateTexture(TextureId id, int x, int y, int width, int height, const void* pixels) {
    auto it = s_->textures.find(id);
    if (it == s_->textures.end() || !pixels) return;
    const TextureDesc& d = it->second.desc;
    // Clip to the texture: a region that pokes out would be an error for the driver.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + width, d.width), y1 = std::min(y + height, d.height);
    if (x1 <= x0 || y1 <= y0) return;
    bool r8 = d.format == TextureFormat::R8;
    glBindTexture(GL_TEXTURE_2D, it->second.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, x0 - x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, y0 - y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x0, y0, x1 - x0, y1 - y0, r8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
    ++it->second.version;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    if (d.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        s_->Note(MipmapState(d));
    }
}

void GlRenderer::DestroyTexture(TextureId id) {
    auto it = s_->textures.find(id);
    if (it == s_->textures.end()) return;
    glDeleteTextures(1, &it->second.id);
    s_->textures.erase(it);
}

glm::ivec2 GlRenderer::TextureSize(TextureId id) const {
    auto it = s_->textures.find(id);
    return it == s_->textures.end() ? glm::ivec2(0)
                                    : glm::ivec2(it->second.desc.width, it->second.desc.height);
}

// ---------------------------------------------------------------- frame

namespace {

void EnsureTarget(Target& t, glm::ivec2 size, bool withDepth) {
    if (t.fbo && t.size == size) return;
    if (!t.fbo) glGenFramebuffers(1, &t.fbo);
    if (!t.color) glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (withDepth) {
        if (!t.depth) glGenTextures(1, &t.depth);
        glBindTexture(GL_TEXTURE_2D, t.depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
    }
    t.size = size;
}

// Clears `valid` when the map is made anew: what it held is gone.
void EnsureShadowTarget(Target& t, int size, bool& valid) {
    if (t.fbo && t.size.x == size) return;
    valid = false;
    if (!t.fbo) glGenFramebuffers(1, &t.fbo);
    if (!t.depth) glGenTextures(1, &t.depth);
    glBindTexture(GL_TEXTURE_2D, t.depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    t.size = {size, size};
}

void FillInstance(Instance& out, const MeshItem& m) {
    std::memcpy(out.model, glm::value_ptr(m.model), sizeof out.model);
    glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m.model)));
    std::memcpy(out.normal, glm::value_ptr(n), sizeof out.normal);
    std::memcpy(out.tint, glm::value_ptr(m.tint), sizeof out.tint);
    std::memcpy(out.uv, glm::value_ptr(m.uv), sizeof out.uv);
    out.extra[0] = m.dissolve;
    out.extra[1] = m.receiveShadows ? 1.f : 0.f;
}

// Fills a mesh's vertex array (made, with its two buffers, by the caller).
void UploadMesh(GpuMesh& g, const Mesh& mesh) {
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * 4), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                          (void*)offsetof(MeshVertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, uv));
    g.count = GLsizei(mesh.indices.size());
}

// Points the instance attributes of the bound vertex array at `first` in the instance buffer.
void BindInstances(GLuint buffer, size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    auto base = first * sizeof(Instance);
    auto attr = [&](GLuint loc, int n, size_t offset) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, sizeof(Instance), (void*)(base + offset));
        glVertexAttribDivisor(loc, 1);
    };
    for (GLuint c = 0; c < 4; ++c) attr(4 + c, 4, offsetof(Instance, model) + c * 16);
    for (GLuint c = 0; c < 3; ++c) attr(8 + c, 3, offsetof(Instance, normal) + c * 12);
    attr(11, 4, offsetof(Instance, tint));
    attr(12, 4, offsetof(Instance, uv));
    attr(13, 2, offsetof(Instance, extra));
}

}  // namespace

void GlRenderer::Render(World& world, glm::ivec2 size) {
    State& s = *s_;
    size = glm::max(size, glm::ivec2(1));
    ++s.frameNumber;
    stats_ = {};
    auto mark = [&](const char* pass) {
        if (!s.options.passDone) return;
        glFinish();
        s.options.passDone(pass);
    };
    SizeCameras(world, size);
    s.queue.Gather(world, *this);
    mark("gather");
    // The 3D picture may be drawn smaller and brought up to the frame by the smoothing pass; canvases
    // are always drawn at the frame's own size, so text stays sharp. When a camera draws over the
    // canvas of an earlier one, the frame so far goes back into the 3D target: then the whole frame is
    // drawn at full size, so that the canvas is not blurred on the way.
    bool canvasUnderCamera = false;
    const auto& cameras = s.queue.Cameras();
    for (auto* c : Canvases()) {
        auto it = std::find(cameras.begin(), cameras.end(), c->TargetCamera());
        canvasUnderCamera |= it != cameras.end() && it + 1 != cameras.end();
    }
    const float sceneScale = canvasUnderCamera ? 1.f : std::clamp(s.options.sceneScale, 0.25f, 1.f);
    const glm::ivec2 sceneSize =
        glm::max(glm::ivec2(glm::round(glm::vec2(size) * sceneScale)), glm::ivec2(1));
    const glm::vec2 toScenePixels = glm::vec2(sceneSize) / glm::vec2(size);
    EnsureTarget(s.scene, sceneSize, true);
    // Every canvas drawn this frame is asked for its batches before any drawing is sent: what one
    // lays out or reads on first use (glyphs, pictures) is then uploaded while the software rasteriser
    // has no work in hand. Uploaded after the 3D passes were sent, each upload waited for all of them.
    s.canvasBatches.clear();
    auto collect = [&](CanvasDrawSource* c) {
        c->CollectBatches(size, s.canvasBatches.emplace_back(c, std::vector<Batch2D>{}).second);
    };
    for (Camera* camera : cameras)
        for (auto* c : Canvases())
            if (c->TargetCamera() == camera) collect(c);
    for (auto* c : ScreenCanvases()) collect(c);
    // Hands a canvas's batches over to the drawing, once.
    auto takeBatches = [&](CanvasDrawSource* c, std::vector<Batch2D>& out) {
        for (auto& [source, batches] : s.canvasBatches)
            if (source == c) {
                std::move(batches.begin(), batches.end(), std::back_inserter(out));
                batches.clear();
                return;
            }
    };
    const bool frameResized = s.frame.size != size;
    EnsureTarget(s.frame, size, false);
    // With one camera or none, and no canvas carried into a later camera, the frame is kept and
    // composed again only where something changed; the composing waits until every canvas is known.
    const bool keepFrame = s.options.partialRedraw && cameras.size() <= 1 && !canvasUnderCamera;
    const bool frameHeld = keepFrame && s.frameKept && !frameResized && s.frameKeptAt == s.frameNumber - 1 &&
                           s.frameCameras == int(cameras.size());
    s.framePartly = false;

    const RenderSettings& settings = s.queue.Settings() ? *s.queue.Settings() : RenderSettings::Of(world);
    const Light* key = s.queue.KeyLight();

    // Shared GL state of the 3D passes.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, s.frame.fbo);
    glViewport(0, 0, size.x, size.y);
    if (!keepFrame) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    s.stage = State::Stage::Frame;
    bool sceneTouched = false;

    // Instances of every pass go into one buffer, uploaded once per pass.
    auto upload = [&] {
        glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.instances.size() * sizeof(Instance)), s.instances.data(),
                     GL_STREAM_DRAW);
    };
    auto gpuMesh = [&](const Mesh& mesh) -> GpuMesh& {
        GpuMesh& g = s.meshes[mesh.Id()];
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            UploadMesh(g, mesh);
        }
        g.lastUsed = s.frameNumber;
        return g;
    };
    auto drawGroup = [&](const Mesh& mesh, size_t first, size_t count) {
        GpuMesh& g = gpuMesh(mesh);
        glBindVertexArray(g.vao);
        BindInstances(s.instanceVbo, first);
        glDrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr, GLsizei(count));
        ++stats_.drawCalls;
        stats_.triangles += int(g.count / 3 * count);
    };

    // ---- shadow map of the key light, fitted to the casters the main camera may see
    s.shadowsOn = false;
    Bounds casters;
    Camera* shadowCamera = Camera::Main(world);
    if (key && key->shadows && key->shadowStrength > 0 && shadowCamera && s.queue.CasterBounds(casters)) {
        glm::vec3 dir = key->Direction();
        glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        glm::mat4 lightView = glm::lookAtLH(glm::vec3(0), dir, up);
        // The camera's frustum up to the shadow distance, in light space.
        glm::mat4 camInv = glm::inverse(shadowCamera->ViewProjection());
        float farNdc = 1;
        {
            glm::vec4 clip = shadowCamera->ProjectionMatrix() *
                             glm::vec4(0, 0, std::min(key->shadowDistance, shadowCamera->farClip), 1);
            farNdc = std::clamp(clip.z / clip.w, -1.f, 1.f);
        }
        glm::vec3 fMin(1e30f), fMax(-1e30f);
        for (int i = 0; i < 8; ++i) {
            glm::vec4 ndc(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? farNdc : -1, 1);
            glm::vec4 w = camInv * ndc;
            glm::vec3 l = glm::vec3(lightView * glm::vec4(glm::vec3(w) / w.w, 1));
            fMin = glm::min(fMin, l);
            fMax = glm::max(fMax, l);
        }
        Bounds lc = casters.Transformed(lightView);
        glm::vec2 lo = glm::max(glm::vec2(fMin), glm::vec2(lc.min)),
                  hi = glm::min(glm::vec2(fMax), glm::vec2(lc.max));
        const bool fitted = lo.x < hi.x && lo.y < hi.y;
        float texel = 0;
        if (fitted) {
            // The light's box of the last frame serves while it holds what is needed now and is not
            // much bigger: the map then stays where it was, and so does every shadow in the picture,
            // which is what lets a still picture be kept while its casters move about. A new box is
            // cut with a margin, and snapped to whole texels so that shadows do not crawl.
            State::LightFit& f = s.lightFit;
            const float zNear = lc.min.z - 1, zFar = std::max(lc.max.z, fMax.z) + 1;
            const float need = std::max(hi.x - lo.x, hi.y - lo.y);
            const int n = s.options.shadowMapSize;
            const bool holds = f.valid && f.direction == dir && f.size == n &&
                               glm::all(glm::lessThanEqual(f.lo, lo)) &&
                               glm::all(glm::greaterThanEqual(f.hi, hi)) && f.zNear <= zNear &&
                               f.zFar >= zFar && f.texel * float(n) <= need * kLightFitSlack;
            if (!holds) {
                const float margin = need * kLightFitMargin;
                f.texel = (need + 2 * margin) / float(n - 1);
                f.lo = glm::floor((lo - margin) / f.texel) * f.texel;
                f.hi = f.lo + glm::vec2(f.texel * float(n));
                f.zNear = zNear - 1;
                f.zFar = zFar + 1;
                f.direction = dir;
                f.size = n;
                f.valid = true;
            }
            texel = f.texel;
        } else {
            s.lightFit.valid = false;
        }
        // What decides a texel of the map: the light's view and each caster's mesh, faces and place
        // (tints and the rest of an instance do not). Bit for bit the same as last frame's: the map
        // is left as it is.
        auto keyOf = [&](const std::vector<MeshGroup>& groups, std::vector<uint32_t>& sig) {
            sig.clear();
            auto add = [&sig](const float* v, size_t n) {
                size_t at = sig.size();
                sig.resize(at + n);
                std::memcpy(&sig[at], v, n * sizeof(float));
            };
            add(glm::value_ptr(s.lightViewProjection), 16);
            sig.push_back(uint32_t(s.options.shadowMapSize));
            for (const auto& g : groups) {
                uint64_t id = g.mesh->Id();
                sig.insert(sig.end(),
                           {uint32_t(id), uint32_t(id >> 32), uint32_t(g.items.size()),
                            uint32_t(g.closed) | uint32_t(g.mirrored) << 1 | uint32_t(g.dissolving) << 2});
                for (const MeshItem* m : g.items) {
                    add(glm::value_ptr(m->model), 16);
                    add(&m->dissolve, 1);
                }
            }
        };
        if (fitted) {
            const State::LightFit& f = s.lightFit;
            s.lightViewProjection =
                glm::orthoLH_NO(f.lo.x, f.hi.x, f.lo.y, f.hi.y, f.zNear, f.zFar) * lightView;
            s.queue.ShadowGroups(s.shadowGroups, texel, &s.lightViewProjection);
            keyOf(s.shadowGroups, s.nextShadowKey);
            EnsureShadowTarget(s.shadowMap, s.options.shadowMapSize, s.shadowMapValid);
            stats_.shadowReused = s.shadowMapValid && s.nextShadowKey == s.shadowKey;
            // Casters that have stood still for a while apart from the ones that move. Each keeps its
            // group's mesh and faces, so that both halves draw as the whole would.
            s.stillGroups.clear();
            s.movingGroups.clear();
            for (const auto& g : s.shadowGroups) {
                MeshGroup still{g.mesh, g.texture, g.mirrored, g.closed, g.dissolving, {}};
                MeshGroup moving{g.mesh, g.texture, g.mirrored, g.closed, g.dissolving, {}};
                for (const MeshItem* m : g.items) {
                    Stillness& st = s.stillness[m->source];
                    if (st.seen == s.frameNumber - 1 && st.model == m->model) {
                        ++st.frames;
                    } else {
                        st.model = m->model;
                        st.frames = 0;
                    }
                    st.seen = s.frameNumber;
                    (st.frames >= kStillFrames ? still : moving).items.push_back(m);
                }
                if (!still.items.empty()) s.stillGroups.push_back(std::move(still));
                if (!moving.items.empty()) s.movingGroups.push_back(std::move(moving));
            }
            std::erase_if(s.stillness, [&](const auto& e) { return e.second.seen != s.frameNumber; });
            size_t stillVertices = 0;
            for (const auto& g : s.stillGroups) stillVertices += g.mesh->vertices.size() * g.items.size();
            // While the light's view moves (it follows the camera) the still map would be drawn anew
            // every frame, and copied for nothing.
            const bool lightHeld = s.lightViewProjection == s.lastLightViewProjection;
            s.lastLightViewProjection = s.lightViewProjection;
            if (stillVertices < kStillVerticesForACopy || !lightHeld) {
                s.stillGroups.clear();
                s.movingGroups = s.shadowGroups;
            }
        }
        if (fitted && !stats_.shadowReused) {
            glBindFramebuffer(GL_FRAMEBUFFER, s.shadowMap.fbo);
            glViewport(0, 0, s.options.shadowMapSize, s.options.shadowMapSize);
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_TRUE);
            glDepthFunc(GL_LEQUAL);
            glDisable(GL_BLEND);
            glDisable(GL_CULL_FACE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1.5f, 3.0f);
            for (Program* p : {&s.shadowDissolve, &s.shadow}) {
                glUseProgram(p->id);
                glUniformMatrix4fv(p->U("uViewProjection"), 1, GL_FALSE,
                                   glm::value_ptr(s.lightViewProjection));
            }
            s.instances.clear();
            for (const auto* groups : {&s.stillGroups, &s.movingGroups})
                for (const auto& g : *groups)
                    for (const MeshItem* m : g.items) FillInstance(s.instances.emplace_back(), *m);
            upload();
            // Closed shapes cast with their far side (front faces culled), so that their lit side never
            // shades itself; open meshes from code cast with both sides.
            glCullFace(GL_FRONT);
            size_t first = 0;
            auto drawCasters = [&](const std::vector<MeshGroup>& groups) {
                bool dissolving = false;
                glUseProgram(s.shadow.id);
                for (const auto& g : groups) {
                    if (g.dissolving != dissolving) {
                        dissolving = g.dissolving;
                        glUseProgram(dissolving ? s.shadowDissolve.id : s.shadow.id);
                    }
                    s.Note(Drawn(dissolving ? DrawProgram::ShadowDissolve : DrawProgram::Shadow, 0, 0, true,
                                 true, DrawTarget::Depth));
                    if (g.closed) {
                        glEnable(GL_CULL_FACE);
                        glFrontFace(g.mirrored ? GL_CCW : GL_CW);
                    } else {
                        glDisable(GL_CULL_FACE);
                    }
                    drawGroup(*g.mesh, first, g.items.size());
                    first += g.items.size();
                }
            };
            if (s.stillGroups.empty() || s.movingGroups.empty()) {
                // All still (a map drawn anew only because the light's view changed) or all moving:
                // one pass, nothing worth keeping apart.
                glClear(GL_DEPTH_BUFFER_BIT);
                drawCasters(s.stillGroups);
                drawCasters(s.movingGroups);
            } else {
                // The still casters' map is drawn again only when one of them moved, went or came, or
                // the light's view changed; then it is copied under the moving ones.
                EnsureShadowTarget(s.stillShadow, s.options.shadowMapSize, s.stillShadowValid);
                keyOf(s.stillGroups, s.nextStillKey);
                stats_.shadowStillKept = s.stillShadowValid && s.nextStillKey == s.stillKey;
                if (stats_.shadowStillKept) {
                    first += [&] {
                        size_t n = 0;
                        for (const auto& g : s.stillGroups) n += g.items.size();
                        return n;
                    }();
                } else {
                    glBindFramebuffer(GL_FRAMEBUFFER, s.stillShadow.fbo);
                    glClear(GL_DEPTH_BUFFER_BIT);
                    drawCasters(s.stillGroups);
                    std::swap(s.stillKey, s.nextStillKey);
                    s.stillShadowValid = true;
                }
                const GLint n = s.options.shadowMapSize;
                glBindFramebuffer(GL_READ_FRAMEBUFFER, s.stillShadow.fbo);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.shadowMap.fbo);
                glBlitFramebuffer(0, 0, n, n, 0, 0, n, n, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
                glBindFramebuffer(GL_FRAMEBUFFER, s.shadowMap.fbo);
                drawCasters(s.movingGroups);
            }
            glDisable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glFrontFace(GL_CCW);
            glDisable(GL_POLYGON_OFFSET_FILL);
            mark("shadow");
            std::swap(s.shadowKey, s.nextShadowKey);
            s.shadowMapValid = true;
        }
        if (fitted) {
            s.shadowsOn = true;
            stats_.shadowTexel = texel;
        }
    }

    // ---- switching between the 3D target and the frame target
    auto toScene = [&] {
        if (s.stage == State::Stage::Scene) return;
        glDisable(GL_SCISSOR_TEST);
        if (sceneTouched) {
            // Canvases were drawn over earlier cameras: carry them into the 3D target.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, s.frame.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.scene.fbo);
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, sceneSize.x, sceneSize.y, GL_COLOR_BUFFER_BIT,
                              size == sceneSize ? GL_NEAREST : GL_LINEAR);
            s.Note(BlitState(size, sceneSize, size != sceneSize, DrawTarget::Scene));
        } else if (!s.redrawPartly) {
            glBindFramebuffer(GL_FRAMEBUFFER, s.scene.fbo);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, s.scene.fbo);
        s.stage = State::Stage::Scene;
        sceneTouched = true;
    };
    auto toFrame = [&] {
        if (s.stage == State::Stage::Frame) return;
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        // Smoothing runs at the 3D picture's own size (it costs per pixel written); a smaller picture
        // is then stretched over the frame.
        const bool stretch = size != sceneSize;
        const Target* picture = &s.scene;
        if (s.options.antialias) {
            if (stretch) EnsureTarget(s.smoothed, sceneSize, false);
            glBindFramebuffer(GL_FRAMEBUFFER, stretch ? s.smoothed.fbo : s.frame.fbo);
            glViewport(0, 0, sceneSize.x, sceneSize.y);
            glUseProgram(s.fxaa.id);
            glUniform2f(s.fxaa.U("uTexel"), 1.f / float(sceneSize.x), 1.f / float(sceneSize.y));
            glActiveTexture(GL_TEXTURE0 + kNearestUnit);
            glBindTexture(GL_TEXTURE_2D, s.scene.color);
            glBindSampler(kNearestUnit, s.nearestSampler);
            glActiveTexture(GL_TEXTURE0 + kTextureUnit);
            glBindTexture(GL_TEXTURE_2D, s.scene.color);
            glBindVertexArray(s.emptyVao);
            if ((s.redrawPartly && stretch) || (s.framePartly && !stretch)) {
                // The smoothed picture of the last frame holds outside the redrawn boxes, and beyond
                // the reach of the filter's samples around them; drawn straight into a kept frame,
                // only the frame's own boxes are shown again.
                const SceneDamage::Box picture{0, 0, sceneSize.x, sceneSize.y};
                glEnable(GL_SCISSOR_TEST);
                for (const SceneDamage::Box& box : stretch ? s.redrawBoxes : s.frameBoxes) {
                    const SceneDamage::Box b = (stretch ? box.Grown(kSmoothingReach) : box).Clipped(picture);
                    glScissor(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
                    glDrawArrays(GL_TRIANGLES, 0, 3);
                    ++stats_.drawCalls;
                }
                glDisable(GL_SCISSOR_TEST);
            } else {
                glDrawArrays(GL_TRIANGLES, 0, 3);
                ++stats_.drawCalls;
            }
            DrawState smoothing = Drawn(DrawProgram::Smoothing, 0, 0, false, false, DrawTarget::Colour);
            smoothing.texture = KindOfTarget(sceneSize, true);
            s.Note(smoothing);
            picture = &s.smoothed;
        }
        if (!s.options.antialias || stretch) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, picture->fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.frame.fbo);
            // The whole picture's copy, cut to the frame's boxes when it is kept: every pixel comes
            // out as it would from the whole copy.
            auto copy = [&] {
                glBlitFramebuffer(0, 0, sceneSize.x, sceneSize.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                                  stretch ? GL_LINEAR : GL_NEAREST);
            };
            if (s.framePartly) {
                glEnable(GL_SCISSOR_TEST);
                for (const SceneDamage::Box& b : s.frameBoxes) {
                    glScissor(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
                    copy();
                }
                glDisable(GL_SCISSOR_TEST);
            } else {
                copy();
            }
            s.Note(BlitState(sceneSize, size, stretch, DrawTarget::Colour));
        }
        glBindFramebuffer(GL_FRAMEBUFFER, s.frame.fbo);
        s.stage = State::Stage::Frame;
        mark("smoothing");
    };
    // Draws s.batches over the frame, inside `boxes` when given (which must not overlap).
    auto drawBatches = [&](const std::vector<SceneDamage::Box>* boxes) {
        if (s.batches.empty()) return;
        // All batches go up in one buffer; neighbours that draw alike (texture, blend, clip and
        // dissolve) merge into one call, which keeps their order.
        struct Run {
            const Batch2D* batch;
            size_t firstIndex, count;
            bool flat = false;
        };
        s.canvasVertices.clear();
        s.canvasIndices.clear();
        auto alike = [](const Batch2D& a, const Batch2D& b) {
            return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip &&
                   (!a.clip || a.clipRect == b.clipRect) && a.dissolve == b.dissolve;
        };
        std::vector<Run> runs;
        for (const Batch2D& b : s.batches) {
            if (b.vertices.empty() || b.indices.empty()) continue;
            if (b.clip && (b.clipRect.z <= 0 || b.clipRect.w <= 0)) continue;
            auto base = uint32_t(s.canvasVertices.size());
            if (runs.empty() || !alike(*runs.back().batch, b))
                runs.push_back({&b, s.canvasIndices.size(), 0});
            s.canvasVertices.insert(s.canvasVertices.end(), b.vertices.begin(), b.vertices.end());
            for (uint32_t i : b.indices) s.canvasIndices.push_back(base + i);
            runs.back().count += b.indices.size();
        }
        if (runs.empty()) return;
        for (Run& run : runs) {
            auto tex = s.textures.find(run.batch->texture);
            if (tex == s.textures.end() || !tex->second.desc.mipmaps || !tex->second.desc.linear) continue;
            run.flat =
                Minification(s.canvasVertices, s.canvasIndices, run.firstIndex, run.count,
                             glm::vec2(tex->second.desc.width, tex->second.desc.height)) <= kFlatMinification;
        }
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(s.canvasVao);
        glBindBuffer(GL_ARRAY_BUFFER, s.canvasVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.canvasVertices.size() * sizeof(Vertex2D)),
                     s.canvasVertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(s.canvasIndices.size() * 4), s.canvasIndices.data(),
                     GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0 + kTextureUnit);
        const SceneDamage::Box everything{0, 0, size.x, size.y};
        const size_t boxCount = boxes ? boxes->size() : 1;
        for (size_t bi = 0; bi < boxCount; ++bi)
            for (const Run& run : runs) {
                const Batch2D& b = *run.batch;
                if (boxes) {
                    SceneDamage::Box r = (*boxes)[bi];
                    if (b.clip)
                        r = r.Clipped({b.clipRect.x, b.clipRect.y, b.clipRect.x + b.clipRect.z,
                                       b.clipRect.y + b.clipRect.w});
                    r = r.Clipped(everything);
                    if (r.Empty()) continue;
                    glEnable(GL_SCISSOR_TEST);
                    glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
                } else if (b.clip) {
                    glEnable(GL_SCISSOR_TEST);
                    glScissor(b.clipRect.x, b.clipRect.y, b.clipRect.z, b.clipRect.w);
                } else {
                    glDisable(GL_SCISSOR_TEST);
                }
                SetBlend(b.blend);
                auto tex = s.textures.find(b.texture);
                bool textured = tex != s.textures.end();
                if (textured) glBindTexture(GL_TEXTURE_2D, tex->second.id);
                const bool flat = textured && run.flat;
                glBindSampler(kTextureUnit, flat ? s.flatSampler[tex->second.desc.repeat] : 0);
                const int variant = (textured ? kTextured : 0) | (b.dissolve > 0 ? kDissolve : 0);
                Program& p = s.canvas.Use(variant);
                DrawState drawn = Drawn(DrawProgram::Canvas, variant, BlendIndex(b.blend), false, false,
                                        DrawTarget::Colour, textured ? &tex->second : nullptr);
                drawn.texture.flat = flat;
                s.Note(drawn);
                glUniform2f(p.U("uTarget"), float(size.x), float(size.y));
                glUniform1f(p.U("uDissolve"), b.dissolve);
                glDrawElements(GL_TRIANGLES, GLsizei(run.count), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(run.firstIndex * 4));
                ++stats_.drawCalls;
            }
        glBindSampler(kTextureUnit, 0);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        mark("canvas");
    };
    auto drawCanvas = [&](CanvasDrawSource& source) {
        toFrame();
        s.batches.clear();
        takeBatches(&source, s.batches);
        drawBatches(nullptr);
    };

    // ---- cameras
    int passIndex = 0;
    glm::vec3 keyDir = key ? -key->Direction() : glm::vec3(0, 1, 0);
    glm::vec3 keyColor = key ? Linear(key->color) * key->intensity : glm::vec3(0);
    glm::vec3 fillDir[2] = {glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)},
              fillColor[2] = {glm::vec3(0), glm::vec3(0)};
    for (size_t i = 0; i < s.queue.FillLights().size() && i < 2; ++i) {
        fillDir[i] = -s.queue.FillLights()[i]->Direction();
        fillColor[i] = Linear(s.queue.FillLights()[i]->color) * s.queue.FillLights()[i]->intensity;
    }
    int fogMode = settings.fog ? int(settings.fogMode) + 1 : 0;
    glm::vec3 fogColor = Linear(settings.fogColor);
    const glm::vec2 fog = FogCoefficients(settings);
    const glm::vec3 ambientSky = Linear(settings.ambientSky) * settings.ambientIntensity,
                    ambientGround = Linear(settings.ambientGround) * settings.ambientIntensity;
    const glm::vec3 ambientMid = (ambientSky + ambientGround) * 0.5f,
                    ambientSlope = (ambientSky - ambientGround) * 0.5f;

    // The 3D picture is kept from frame to frame and only its damaged boxes are drawn again, when one
    // camera draws it alone (no canvas in between is carried into it).
    const bool trackDamage = s.options.partialRedraw && cameras.size() == 1 && !canvasUnderCamera;
    if (!trackDamage) s.damageFrame = -1;
    for (Camera* camera : s.queue.Cameras()) {
        glm::ivec4 rect = camera->PixelRect();
        if (sceneSize != size) {
            glm::ivec2 lo = glm::ivec2(glm::round(glm::vec2(rect.x, rect.y) * toScenePixels));
            glm::ivec2 hi =
                glm::ivec2(glm::round(glm::vec2(rect.x + rect.z, rect.y + rect.w) * toScenePixels));
            rect = {lo, glm::max(hi - lo, glm::ivec2(1))};
        }
        glm::mat4 viewProj = camera->ViewProjection();
        glm::vec3 camPos = camera->GetTransform().Position();
        bool sky = camera->clear == ClearMode::Skybox && settings.skybox;
        const long long passStamp = s.frameNumber * 64 + (passIndex++ & 63);
        const int sceneBits = (s.shadowsOn ? kShadows : 0) | fogMode << kFogShift;
        float softness = key ? key->shadowSoftness : 1.f;
        glm::vec2 shadowStep = glm::vec2(softness / float(kShadowReferenceSize));
        s.queue.BuildPass(*camera, s.pass);

        // ---- sprites and billboards, far to near within each kind, as quads
        s.quads.clear();
        struct QuadRun {
            TextureId texture;
            BlendMode blend;
            size_t first, count;
        };
        std::vector<QuadRun> runs;
        // What each sprite or run of billboards put among the quads, for the damage.
        struct QuadSpan {
            uintptr_t key;
            size_t first, count;
            TextureId texture;
            BlendMode blend;
        };
        std::vector<QuadSpan> spans;
        auto addQuad = [&](TextureId tex, BlendMode blend, const glm::vec3(&c)[4], glm::vec4 uv,
                           glm::u8vec4 color) {
            if (runs.empty() || runs.back().texture != tex || runs.back().blend != blend)
                runs.push_back({tex, blend, s.quads.size(), 0});
            glm::vec2 u0{uv.x, uv.y}, u1{uv.x + uv.z, uv.y + uv.w};
            QuadVertex v[4] = {{c[0], {u0.x, u0.y}, color},
                               {c[1], {u1.x, u0.y}, color},
                               {c[2], {u1.x, u1.y}, color},
                               {c[3], {u0.x, u1.y}, color}};
            for (int i : {0, 1, 2, 0, 2, 3}) s.quads.push_back(v[i]);
            runs.back().count += 6;
        };
        s.queue.VisibleSprites(*camera, s.sprites);
        for (const SpriteItem* item : s.sprites) {
            const SpriteRenderer& sr = *item->sprite;
            glm::vec4 uv = sr.uvRect;
            if (sr.flipX) uv = {uv.x + uv.z, uv.y, -uv.z, uv.w};
            if (sr.flipY) uv = {uv.x, uv.y + uv.w, uv.z, -uv.w};
            glm::u8vec4 color = glm::u8vec4(glm::clamp(sr.color, 0.f, 1.f) * 255.f + 0.5f);
            spans.push_back(
                {reinterpret_cast<uintptr_t>(item->sprite), s.quads.size(), 6, item->texture, sr.blend});
            addQuad(item->texture, sr.blend, item->corners, uv, color);
        }
        s.billboards.clear();
        for (auto* src : BillboardSources()) src->CollectBillboards(s.billboards);
        glm::vec3 right = camera->GetTransform().Right(), up = camera->GetTransform().Up();
        glm::mat4 view = camera->ViewMatrix();
        for (size_t bi = 0; bi < s.billboards.size(); ++bi) {
            const auto& batch = s.billboards[bi];
            if (!camera->ShowsLayer(batch.layer)) continue;
            std::vector<const Billboard*> order;
            for (const auto& b : batch.billboards) order.push_back(&b);
            std::stable_sort(order.begin(), order.end(), [&](const Billboard* a, const Billboard* b) {
                return (view * glm::vec4(a->position, 1)).z > (view * glm::vec4(b->position, 1)).z;
            });
            const size_t firstQuad = s.quads.size();
            for (const Billboard* b : order) {
                float c = std::cos(b->rotation), sn = std::sin(b->rotation);
                glm::vec3 r = (right * c + up * sn) * (b->size.x * 0.5f);
                glm::vec3 u = (up * c - right * sn) * (b->size.y * 0.5f);
                glm::vec3 corners[4] = {b->position - r - u, b->position + r - u, b->position + r + u,
                                        b->position - r + u};
                addQuad(batch.texture, batch.blend, corners, b->uvRect, b->color);
            }
            spans.push_back({bi * 2 + 1, firstQuad, s.quads.size() - firstQuad, batch.texture, batch.blend});
        }

        // ---- what changed since the last frame
        s.redrawPartly = false;
        if (trackDamage) {
            if (s.damageFrame != s.frameNumber - 1) s.damage.Reset();
            s.damageFrame = s.frameNumber;
            std::vector<uint32_t>& w = s.words;
            auto put = [&w](const void* data, size_t bytes) {
                size_t at = w.size();
                w.resize(at + (bytes + 3) / 4, 0);
                std::memcpy(&w[at], data, bytes);
            };
            auto putTexture = [&](TextureId id) {
                auto it = s.textures.find(id);
                w.push_back(uint32_t(id));
                w.push_back(it == s.textures.end() ? 0 : it->second.version + 1);
            };
            // Everything that reaches every pixel of the picture.
            w.clear();
            const glm::vec4 clearColour = camera->background;
            const int flags[] = {int(camera->clear),
                                 sky,
                                 camera->projection == Projection::Orthographic,
                                 fogMode,
                                 sceneBits,
                                 s.shadowsOn,
                                 sceneSize.x,
                                 sceneSize.y};
            put(flags, sizeof(flags));
            put(&clearColour, sizeof(clearColour));
            put(&camPos, sizeof(camPos));
            put(&settings.sky, sizeof(settings.sky));
            put(&keyDir, sizeof(keyDir));
            put(&keyColor, sizeof(keyColor));
            put(fillDir, sizeof(fillDir));
            put(fillColor, sizeof(fillColor));
            put(&ambientMid, sizeof(ambientMid));
            put(&ambientSlope, sizeof(ambientSlope));
            put(&fog, sizeof(fog));
            put(&fogColor, sizeof(fogColor));
            put(&settings.fogColor, sizeof(settings.fogColor));
            const float shading[] = {key ? key->shadowStrength : 0.f, shadowStep.x, shadowStep.y,
                                     s.shadowsOn ? stats_.shadowTexel : 0.f};
            put(shading, sizeof(shading));
            s.damage.Begin(w, rect, viewProj, s.shadowsOn ? &s.lightViewProjection : nullptr);
            if (s.shadowsOn) {
                for (const auto& g : s.shadowGroups) {
                    const uint64_t id = g.mesh->Id();
                    for (const MeshItem* m : g.items) {
                        w.clear();
                        const uint32_t head[] = {
                            uint32_t(id), uint32_t(id >> 32),
                            uint32_t(g.closed) | uint32_t(g.mirrored) << 1 | uint32_t(g.dissolving) << 2};
                        put(head, sizeof(head));
                        put(&m->model, sizeof(m->model));
                        put(&m->dissolve, sizeof(m->dissolve));
                        s.damage.Caster(reinterpret_cast<uintptr_t>(m->source), w, m->bounds);
                    }
                }
            }
            auto drawnMesh = [&](const Mesh& mesh, const MeshItem& m, bool dissolving, bool transparent) {
                w.clear();
                const uint64_t id = mesh.Id();
                const uint32_t head[] = {
                    uint32_t(id), uint32_t(id >> 32),
                    uint32_t(m.mirrored) | uint32_t(dissolving) << 1 | uint32_t(transparent) << 2};
                put(head, sizeof(head));
                putTexture(m.texture);
                Instance instance;
                FillInstance(instance, m);
                put(&instance, sizeof(instance));
                s.damage.Drawn(reinterpret_cast<uintptr_t>(m.source), w, m.bounds, m.receiveShadows);
            };
            for (const auto& g : s.pass.opaque)
                for (const MeshItem* m : g.items) drawnMesh(*g.mesh, *m, g.dissolving, false);
            for (const MeshItem* m : s.pass.transparent) drawnMesh(*m->mesh, *m, m->dissolve > 0, true);
            std::vector<glm::vec3> points;
            for (const QuadSpan& q : spans) {
                w.clear();
                const uint32_t head[] = {uint32_t(q.blend)};
                put(head, sizeof(head));
                putTexture(q.texture);
                put(s.quads.data() + q.first, q.count * sizeof(QuadVertex));
                points.clear();
                for (size_t i = q.first; i < q.first + q.count; ++i) points.push_back(s.quads[i].position);
                s.damage.DrawnPoints(q.key, w, points);
            }
            // The shadow filter reads a little around its texel: its two taps, each bilinear, and the
            // normal's push; in the light's -1..1 units.
            const float texelNdc = 2.f / float(s.options.shadowMapSize);
            const float reach = shadowStep.x * 0.7f * 2.f + texelNdc * 3.f;
            s.redrawPartly = s.damage.End(s.redrawBoxes, reach);
        }

        toScene();
        glViewport(rect.x, rect.y, rect.z, rect.w);
        glEnable(GL_SCISSOR_TEST);
        const SceneDamage::Box whole{rect.x, rect.y, rect.x + rect.z, rect.y + rect.w};
        const std::vector<SceneDamage::Box> wholeOnly{whole};
        const std::vector<SceneDamage::Box>& boxes = s.redrawPartly ? s.redrawBoxes : wholeOnly;
        {
            long long area = 0;
            for (const auto& b : boxes) area += b.Area();
            stats_.redrawn = whole.Area() > 0 ? float(double(area) / double(whole.Area())) : 0.f;
        }
        auto useMesh = [&](bool dissolving, TextureId texture, bool transparent) -> Program& {
            auto it = s.textures.find(texture);
            bool textured = it != s.textures.end();
            if (textured) glBindTexture(GL_TEXTURE_2D, it->second.id);
            const int variant = sceneBits | (dissolving ? kDissolve : 0) | (textured ? kTextured : 0);
            Program& p = s.mesh.Use(variant);
            s.Note(Drawn(DrawProgram::Mesh, variant, transparent ? BlendIndex(BlendMode::Alpha) : 0, true,
                         !transparent, DrawTarget::Scene, textured ? &it->second : nullptr));
            if (p.stamp == passStamp) return p;
            p.stamp = passStamp;
            glUniformMatrix4fv(p.U("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProj));
            glUniformMatrix4fv(p.U("uLightViewProjection"), 1, GL_FALSE,
                               glm::value_ptr(s.lightViewProjection));
            glUniform1f(p.U("uNormalBias"), s.shadowsOn ? stats_.shadowTexel * 1.5f : 0.f);
            glUniform3fv(p.U("uCameraPosition"), 1, glm::value_ptr(camPos));
            glUniform3fv(p.U("uKeyDirection"), 1, glm::value_ptr(keyDir));
            glUniform3fv(p.U("uKeyColor"), 1, glm::value_ptr(keyColor));
            glUniform3fv(p.U("uFillDirection"), 2, glm::value_ptr(fillDir[0]));
            glUniform3fv(p.U("uFillColor"), 2, glm::value_ptr(fillColor[0]));
            glUniform3fv(p.U("uAmbientMid"), 1, glm::value_ptr(ambientMid));
            glUniform3fv(p.U("uAmbientSlope"), 1, glm::value_ptr(ambientSlope));
            glUniform1f(p.U("uShadowStrength"), key ? key->shadowStrength : 0.f);
            glUniform2fv(p.U("uShadowTexel"), 1, glm::value_ptr(shadowStep));
            glUniform2fv(p.U("uFog"), 1, glm::value_ptr(fog));
            glUniform3fv(p.U("uFogColor"), 1, glm::value_ptr(fogColor));
            return p;
        };
        // Whether an item reaches the box being drawn (always, when the whole picture is).
        // Each item's place on screen is worked out once, the first time a box asks for it.
        s.onScreen.clear();
        auto reaches = [&](const MeshItem& m, const SceneDamage::Box& box) {
            if (!s.redrawPartly) return true;
            auto [at, added] = s.onScreen.try_emplace(&m);
            if (added) {
                glm::vec3 corners[8];
                for (int i = 0; i < 8; ++i)
                    corners[i] = {i & 1 ? m.bounds.max.x : m.bounds.min.x,
                                  i & 2 ? m.bounds.max.y : m.bounds.min.y,
                                  i & 4 ? m.bounds.max.z : m.bounds.min.z};
                at->second = SceneDamage::ScreenBox(viewProj, rect, corners);
            }
            return at->second.Overlaps(box);
        };
        if (!s.quads.empty()) {
            glBindBuffer(GL_ARRAY_BUFFER, s.quadVbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.quads.size() * sizeof(QuadVertex)), s.quads.data(),
                         GL_STREAM_DRAW);
        }
        std::vector<size_t> counts;
        for (const SceneDamage::Box& box : boxes) {
            glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
            if (s.redrawPartly) {
                // As the whole picture starts: black, and nothing in front.
                glClearColor(0, 0, 0, 1);
                glDepthMask(GL_TRUE);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            }
            if (camera->clear == ClearMode::Color ||
                (camera->clear == ClearMode::Skybox && !settings.skybox)) {
                glClearColor(camera->background.r, camera->background.g, camera->background.b, 1);
                glDepthMask(GL_TRUE);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            } else if (camera->clear != ClearMode::Nothing) {
                glDepthMask(GL_TRUE);
                glClear(GL_DEPTH_BUFFER_BIT);
            }

            s.instances.clear();
            counts.clear();
            for (const auto& g : s.pass.opaque) {
                size_t n = 0;
                for (const MeshItem* m : g.items)
                    if (reaches(*m, box)) {
                        FillInstance(s.instances.emplace_back(), *m);
                        ++n;
                    }
                counts.push_back(n);
            }
            std::vector<const MeshItem*> transparent;
            for (const MeshItem* m : s.pass.transparent)
                if (reaches(*m, box)) {
                    FillInstance(s.instances.emplace_back(), *m);
                    transparent.push_back(m);
                }
            upload();
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            glDisable(GL_BLEND);
            glActiveTexture(GL_TEXTURE0 + kShadowUnit);
            glBindTexture(GL_TEXTURE_2D, s.shadowMap.depth);
            glActiveTexture(GL_TEXTURE0 + kTextureUnit);
            size_t first = 0, unsent = 0;
            for (size_t gi = 0; gi < s.pass.opaque.size(); ++gi) {
                const auto& g = s.pass.opaque[gi];
                if (counts[gi] == 0) continue;
                useMesh(g.dissolving, g.texture, false);
                glFrontFace(g.mirrored ? GL_CCW : GL_CW);
                drawGroup(*g.mesh, first, counts[gi]);
                unsent += g.mesh->TriangleCount() * counts[gi];
                if (unsent >= kTrianglesPerSend) {
                    glFlush();
                    unsent = 0;
                }
                stats_.meshes += int(counts[gi]);
                if (counts[gi] > 1) stats_.instanced += int(counts[gi]);
                first += counts[gi];
            }
            if (sky) {
                // On the far plane behind what is already drawn: only the uncovered pixels are shaded.
                glDisable(GL_CULL_FACE);
                glDepthMask(GL_FALSE);
                glUseProgram(s.sky.id);
                glm::mat4 inv = glm::inverse(viewProj);
                glUniformMatrix4fv(s.sky.U("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inv));
                glUniform1i(s.sky.U("uOrthographic"), camera->projection == Projection::Orthographic ? 1 : 0);
                s.Note(Drawn(DrawProgram::Sky, 0, 0, true, false, DrawTarget::Scene));
                glUniform3fv(s.sky.U("uTop"), 1, glm::value_ptr(glm::vec3(settings.sky.top)));
                glUniform3fv(s.sky.U("uHorizon"), 1, glm::value_ptr(glm::vec3(settings.sky.horizon)));
                glUniform3fv(s.sky.U("uBottom"), 1, glm::value_ptr(glm::vec3(settings.sky.bottom)));
                glBindVertexArray(s.emptyVao);
                glDrawArrays(GL_TRIANGLES, 0, 3);
                ++stats_.drawCalls;
                glDepthMask(GL_TRUE);
                glEnable(GL_CULL_FACE);
            }
            if (!transparent.empty()) {
                SetBlend(BlendMode::Alpha);
                glDepthMask(GL_FALSE);
                for (const MeshItem* m : transparent) {
                    useMesh(m->dissolve > 0, m->texture, true);
                    glFrontFace(m->mirrored ? GL_CCW : GL_CW);
                    drawGroup(*m->mesh, first++, 1);
                    ++stats_.meshes;
                }
            }
            glFrontFace(GL_CCW);
            glDisable(GL_CULL_FACE);
            if (!s.quads.empty()) {
                glBindVertexArray(s.quadVao);
                glBindBuffer(GL_ARRAY_BUFFER, s.quadVbo);
                glDepthMask(GL_FALSE);
                for (const auto& run : runs) {
                    SetBlend(run.blend);
                    auto it = s.textures.find(run.texture);
                    bool textured = it != s.textures.end();
                    if (textured) glBindTexture(GL_TEXTURE_2D, it->second.id);
                    const int variant = fogMode << kFogShift | (textured ? kTextured : 0);
                    Program& p = s.quad.Use(variant);
                    s.Note(Drawn(DrawProgram::Sprite, variant, BlendIndex(run.blend), true, false,
                                 DrawTarget::Scene, textured ? &it->second : nullptr));
                    if (p.stamp != passStamp) {
                        p.stamp = passStamp;
                        glUniformMatrix4fv(p.U("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProj));
                        glUniform3fv(p.U("uCameraPosition"), 1, glm::value_ptr(camPos));
                        glUniform2fv(p.U("uFog"), 1, glm::value_ptr(fog));
                        glUniform3fv(p.U("uFogColor"), 1, glm::value_ptr(glm::vec3(settings.fogColor)));
                    }
                    glDrawArrays(GL_TRIANGLES, GLint(run.first), GLsizei(run.count));
                    ++stats_.drawCalls;
                }
            }
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
        mark("scene");
        glDisable(GL_SCISSOR_TEST);

        if (!keepFrame)
            for (auto* c : Canvases())
                if (c->TargetCamera() == camera) drawCanvas(*c);
    }
    if (keepFrame) {
        // Every canvas of the frame in drawing order: the camera's, then the screen's.
        s.batches.clear();
        for (auto& collected : s.canvasBatches)
            std::move(collected.second.begin(), collected.second.end(), std::back_inserter(s.batches));
        const SceneDamage::Box everything{0, 0, size.x, size.y};
        std::vector<SceneDamage::Box> boxes;
        s.canvasDamage.Begin();
        std::vector<uint32_t>& w = s.words;
        for (const Batch2D& b : s.batches) {
            if (b.vertices.empty() || b.indices.empty()) continue;
            if (b.clip && (b.clipRect.z <= 0 || b.clipRect.w <= 0)) continue;
            w.clear();
            auto tex = s.textures.find(b.texture);
            const uint32_t head[] = {
                uint32_t(b.texture),        tex == s.textures.end() ? 0 : tex->second.version + 1,
                uint32_t(b.blend),          uint32_t(b.clip),
                uint32_t(b.clipRect.x),     uint32_t(b.clipRect.y),
                uint32_t(b.clipRect.z),     uint32_t(b.clipRect.w),
                uint32_t(b.vertices.size())};
            w.insert(w.end(), std::begin(head), std::end(head));
            const size_t at = w.size();
            const size_t vertexWords = (b.vertices.size() * sizeof(Vertex2D) + 3) / 4;
            w.resize(at + 1 + vertexWords + b.indices.size());
            std::memcpy(&w[at], &b.dissolve, sizeof(float));
            std::memcpy(&w[at + 1], b.vertices.data(), b.vertices.size() * sizeof(Vertex2D));
            std::memcpy(&w[at + 1 + vertexWords], b.indices.data(), b.indices.size() * 4);
            glm::vec2 lo(b.vertices[0].position), hi(lo);
            for (const Vertex2D& v : b.vertices) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
            SceneDamage::Box box{int(std::floor(lo.x)) - 1, int(std::floor(lo.y)) - 1,
                                 int(std::ceil(hi.x)) + 1, int(std::ceil(hi.y)) + 1};
            if (b.clip)
                box = box.Clipped(
                    {b.clipRect.x, b.clipRect.y, b.clipRect.x + b.clipRect.z, b.clipRect.y + b.clipRect.w});
            s.canvasDamage.Batch(w, box.Clipped(everything));
        }
        s.canvasDamage.End(boxes);
        bool partly = frameHeld && (cameras.empty() || s.redrawPartly);
        if (partly && !cameras.empty()) {
            // The redrawn boxes of the 3D picture, smoothed a little wider, brought up to the frame
            // with a pixel more for the stretch's filter.
            const int reach = s.options.antialias ? kSmoothingReach : 0;
            for (const SceneDamage::Box& b : s.redrawBoxes) {
                const SceneDamage::Box g = b.Grown(reach);
                boxes.push_back({int(std::floor(float(g.x0) / toScenePixels.x)) - 2,
                                 int(std::floor(float(g.y0) / toScenePixels.y)) - 2,
                                 int(std::ceil(float(g.x1) / toScenePixels.x)) + 2,
                                 int(std::ceil(float(g.y1) / toScenePixels.y)) + 2});
            }
        }
        for (auto& b : boxes) b = b.Clipped(everything);
        partly = partly && SceneDamage::Join(boxes, everything);
        s.framePartly = partly;
        if (partly) {
            s.frameBoxes = std::move(boxes);
        } else {
            s.frameBoxes = {everything};
        }
        long long area = 0;
        for (const auto& b : s.frameBoxes) area += b.Area();
        stats_.frameRedrawn = float(double(area) / double(everything.Area()));
        if (cameras.empty()) {
            // Nothing under the canvases: black.
            glBindFramebuffer(GL_FRAMEBUFFER, s.frame.fbo);
            glClearColor(0, 0, 0, 1);
            if (partly) glEnable(GL_SCISSOR_TEST);
            for (const auto& b : s.frameBoxes) {
                if (partly) glScissor(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            glDisable(GL_SCISSOR_TEST);
        }
        toFrame();
        if (!s.frameBoxes.empty()) drawBatches(&s.frameBoxes);
        s.frameKept = true;
        s.frameKeptAt = s.frameNumber;
        s.frameCameras = int(cameras.size());
    } else {
        s.frameKept = false;
        s.frameBoxes = {{0, 0, size.x, size.y}};
        for (auto* c : ScreenCanvases()) drawCanvas(*c);
        stats_.frameRedrawn = 1;
    }
    toFrame();
    glBindVertexArray(0);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Free GPU copies of meshes that have gone out of use (shapes changed, figures destroyed).
    for (auto it = s.meshes.begin(); it != s.meshes.end();) {
        if (s.frameNumber - it->second.lastUsed > kMeshUnusedFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = s.meshes.erase(it);
        } else {
            ++it;
        }
    }
    s.drewFrame = true;
    if (GLenum e = glGetError(); e != GL_NO_ERROR) Log::Error("OpenGL error {} while drawing a frame", e);
}

void GlRenderer::Present(glm::ivec2 windowSize) {
    State& s = *s_;
    if (!s.drewFrame) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.frame.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, s.frame.size.x, s.frame.size.y, 0, 0, windowSize.x, windowSize.y,
                      GL_COLOR_BUFFER_BIT, s.frame.size == windowSize ? GL_NEAREST : GL_LINEAR);
    s.Note(BlitState(s.frame.size, windowSize, s.frame.size != windowSize, DrawTarget::Colour));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RendererSettings GlRenderer::Settings() const {
    return {"OpenGL 3.3 core", s_->options.shadowMapSize, s_->options.antialias};
}

bool GlRenderer::ReadFrame(Picture& out) {
    State& s = *s_;
    if (!s.drewFrame) return false;
    glm::ivec2 size = s.frame.size;
    out = Picture(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.frame.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> rows(out.pixels.size());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads bottom row first; the image is top row first.
    size_t stride = size_t(size.x) * 4;
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&out.pixels[size_t(y) * stride], &rows[size_t(size.y - 1 - y) * stride], stride);
    return true;
}

// ---------------------------------------------------------------- warm-up

long long GlRenderer::FramesDrawn() const {
    return s_->frameNumber;
}

std::vector<DrawState> GlRenderer::DrawStatesSeen() const {
    return s_->seenOrder;
}

namespace {

constexpr int kWarmSize = 8;  // pixels along a side of the warm-up's targets

// A side of that kind: 4 is a power of two, 6 is not.
glm::ivec2 SizeOfKind(const TextureKind& k) {
    return {k.potWidth ? 4 : 6, k.potHeight ? 4 : 6};
}

}  // namespace

// Draws one small triangle with the state's program, blending, depth and texture kind into a target of
// the same format as the frame's, so that the driver builds its code for that combination now. Only
// what the driver's code depends on is matched; uniforms and vertex data are left as they fall.
bool GlRenderer::WarmUp(const DrawState& st) {
    State& s = *s_;
    s.Note(st);
    // The small targets: colour and depth like the 3D picture, colour like the frame, depth like the
    // shadow map.
    EnsureTarget(s.warmScene, glm::ivec2(kWarmSize), true);
    EnsureTarget(s.warmColour, glm::ivec2(kWarmSize), false);
    if (!s.warmDepth.fbo) {
        bool unused = false;
        EnsureShadowTarget(s.warmDepth, kWarmSize, unused);
    }
    auto textureOfKind = [&](const TextureKind& k) -> TextureId {
        for (const auto& [kind, id] : s.warmTextures)
            if (kind == k) return id;
        TextureDesc desc;
        glm::ivec2 size = SizeOfKind(k);
        desc.width = size.x;
        desc.height = size.y;
        desc.format = k.r8 ? TextureFormat::R8 : TextureFormat::Rgba8;
        desc.linear = k.linear;
        desc.mipmaps = k.mipmaps;
        desc.repeat = k.repeat;
        std::vector<uint8_t> pixels(size_t(size.x * size.y) * 4, 255);
        TextureId id = CreateTexture(desc, pixels.data());
        s.warmTextures.emplace_back(k, id);
        return id;
    };
    if (st.op == DrawOp::Mipmaps) {
        TextureId id = textureOfKind(st.texture);
        glBindTexture(GL_TEXTURE_2D, s.textures[id].id);
        glGenerateMipmap(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, 0);
        return true;
    }
    Target& target = st.target == DrawTarget::Scene    ? s.warmScene
                     : st.target == DrawTarget::Colour ? s.warmColour
                                                       : s.warmDepth;
    if (st.op == DrawOp::Blit) {
        // From a picture of that kind's sides, scaled or not as the frame's copy was.
        Target from;
        const glm::ivec2 fromSize = SizeOfKind(st.texture);
        EnsureTarget(from, fromSize, false);
        const glm::ivec2 toSize = st.variant ? glm::ivec2(kWarmSize) : fromSize;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.fbo);
        glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                          st.texture.linear ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &from.fbo);
        glDeleteTextures(1, &from.color);
        return true;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, kWarmSize, kWarmSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    if (st.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(st.depthWrite ? GL_TRUE : GL_FALSE);
    if (st.blend > 0)
        SetBlend(static_cast<BlendMode>(st.blend - 1));
    else
        glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    if (st.texture.used) glBindTexture(GL_TEXTURE_2D, s.textures[textureOfKind(st.texture)].id);

    auto meshTriangle = [&] {
        if (!s.warmMesh.vao) {
            Mesh m;
            m.vertices.resize(3);
            m.vertices[1].position = {1, 0, 0};
            m.vertices[2].position = {0, 1, 0};
            m.indices = {0, 1, 2};
            glGenVertexArrays(1, &s.warmMesh.vao);
            glGenBuffers(1, &s.warmMesh.vbo);
            glGenBuffers(1, &s.warmMesh.ibo);
            UploadMesh(s.warmMesh, m);
        }
        Instance one{};
        glm::mat4 model(1);
        std::memcpy(one.model, glm::value_ptr(model), sizeof one.model);
        glBindBuffer(GL_ARRAY_BUFFER, s.instanceVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof one, &one, GL_STREAM_DRAW);
        glBindVertexArray(s.warmMesh.vao);
        BindInstances(s.instanceVbo, 0);
        glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
    };
    switch (st.program) {
        case DrawProgram::Mesh: {
            bool valid = s.shadowMapValid;
            EnsureShadowTarget(s.shadowMap, s.options.shadowMapSize, valid);
            s.shadowMapValid = valid;
            glActiveTexture(GL_TEXTURE0 + kShadowUnit);
            glBindTexture(GL_TEXTURE_2D, s.shadowMap.depth);
            glActiveTexture(GL_TEXTURE0 + kTextureUnit);
            s.mesh.Use(st.variant);
            meshTriangle();
            break;
        }
        case DrawProgram::Shadow:
        case DrawProgram::ShadowDissolve:
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1.5f, 3.0f);
            glUseProgram(st.program == DrawProgram::Shadow ? s.shadow.id : s.shadowDissolve.id);
            meshTriangle();
            glDisable(GL_POLYGON_OFFSET_FILL);
            break;
        case DrawProgram::Sprite: {
            s.quad.Use(st.variant);
            QuadVertex v[3] = {{{0, 0, 0}, {0, 0}, glm::u8vec4(255)},
                               {{1, 0, 0}, {1, 0}, glm::u8vec4(255)},
                               {{0, 1, 0}, {0, 1}, glm::u8vec4(255)}};
            glBindVertexArray(s.quadVao);
            glBindBuffer(GL_ARRAY_BUFFER, s.quadVbo);
            glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        }
        case DrawProgram::Canvas: {
            Program& p = s.canvas.Use(st.variant);
            glUniform2f(p.U("uTarget"), float(kWarmSize), float(kWarmSize));
            Vertex2D v[3] = {{{0, 0}, {0, 0}, glm::u8vec4(255)},
                             {{kWarmSize, 0}, {1, 0}, glm::u8vec4(255)},
                             {{0, kWarmSize}, {0, 1}, glm::u8vec4(255)}};
            uint32_t indices[3] = {0, 1, 2};
            glBindVertexArray(s.canvasVao);
            glBindBuffer(GL_ARRAY_BUFFER, s.canvasVbo);
            glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
            if (st.texture.flat) glBindSampler(kTextureUnit, s.flatSampler[st.texture.repeat]);
            glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
            glBindSampler(kTextureUnit, 0);
            break;
        }
        case DrawProgram::Sky:
            glUseProgram(s.sky.id);
            glBindVertexArray(s.emptyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        case DrawProgram::Smoothing:
            glUseProgram(s.fxaa.id);
            glActiveTexture(GL_TEXTURE0 + kNearestUnit);
            glBindTexture(GL_TEXTURE_2D, s.textures[textureOfKind(st.texture)].id);
            glBindSampler(kNearestUnit, s.nearestSampler);
            glActiveTexture(GL_TEXTURE0 + kTextureUnit);
            glBindVertexArray(s.emptyVao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            break;
        case DrawProgram::None:
            break;
    }
    // Back to the state a frame leaves behind.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (GLenum e = glGetError(); e != GL_NO_ERROR)
        Log::Error("OpenGL error {} while warming up {}", e, st.Text());
    return true;
}

}  // namespace eng

#pragma once
// What the rest of the engine hands to the renderer: textures by id, and batches of 2D triangles in
// canvas order. The OpenGL side lives in this folder only; every other folder sees these types.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace eng {

using TextureId = uint32_t;  // 0 is "no texture": the batch draws its vertex colours
constexpr TextureId kNoTexture = 0;

enum class TextureFormat : uint8_t {
    Rgba8,  // four bytes a pixel, straight alpha
    R8,     // one byte a pixel, used as coverage (glyph atlases): drawn as vertex colour x coverage
};

struct TextureDesc {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba8;
    bool linear = true;  // filtering
    bool mipmaps = false;
    bool repeat = false;  // wrap, for scrolling materials
};

// One vertex of a canvas or sprite batch, in target pixels with y up from the bottom-left corner.
struct Vertex2D {
    glm::vec2 position;
    glm::vec2 uv;
    glm::u8vec4 color;
};

enum class BlendMode : uint8_t { Alpha, Additive, Premultiplied };

// Triangles drawn in one call. Batches are drawn in the order submitted.
struct Batch2D {
    TextureId texture = kNoTexture;
    BlendMode blend = BlendMode::Alpha;
    bool clip = false;
    glm::ivec4 clipRect{0};  // x, y, width, height in target pixels (y up), used when clip is set
    float dissolve = 0;      // 0 draws everything; towards 1 a noise pattern eats the texture away
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace eng

namespace eng {

class Camera;

// Creates and updates textures. The renderer implements it; its null twin hands out ids and sizes
// only, so that layout and text work without a display.
class TextureStore {
public:
    virtual ~TextureStore() = default;
    virtual TextureId CreateTexture(const TextureDesc& desc, const void* pixels) = 0;  // pixels may be null
    virtual void UpdateTexture(TextureId id, int x, int y, int width, int height, const void* pixels) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    virtual glm::ivec2 TextureSize(TextureId id) const = 0;
};

// Something that draws 2D batches: a canvas. Screen canvases (no camera) are drawn after every camera,
// lowest sort key first; a camera-space canvas is drawn right after its camera's 3D content.
class CanvasDrawSource {
public:
    virtual ~CanvasDrawSource() = default;
    virtual const Camera* TargetCamera() const { return nullptr; }
    virtual int SortKey() const { return 0; }
    // `target` is the size in pixels of what is being drawn into.
    virtual void CollectBatches(glm::ivec2 target, std::vector<Batch2D>& out) = 0;
};

// Camera-facing quads in world space (particles, billboards), drawn with the transparent pass.
struct Billboard {
    glm::vec3 position;
    glm::vec2 size;
    float rotation = 0;  // radians, around the view axis
    glm::vec4 uvRect{0, 0, 1, 1};
    glm::u8vec4 color{255};
};

struct BillboardBatch {
    TextureId texture = kNoTexture;
    BlendMode blend = BlendMode::Alpha;
    int layer = 0;  // object layer, for camera culling masks
    std::vector<Billboard> billboards;
};

class BillboardSource {
public:
    virtual ~BillboardSource() = default;
    virtual void CollectBillboards(std::vector<BillboardBatch>& out) = 0;
};

}  // namespace eng

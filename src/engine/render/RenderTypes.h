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
    bool linear = true;   // filtering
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
    glm::ivec4 clipRect{0};     // x, y, width, height in target pixels (y up), used when clip is set
    float dissolve = 0;         // 0 draws everything; towards 1 a noise pattern eats the texture away
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace eng

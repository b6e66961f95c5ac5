#pragma once
// The triangles a graphic hands to its canvas, in the graphic's own space (canvas units relative to
// its pivot), in runs that each use one texture.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace eng {

struct UiVertex {
    glm::vec2 position{0};
    glm::vec2 uv{0};
    glm::vec4 color{1};
};

class UiMeshBuilder {
public:
    struct Run {
        TextureId texture = kNoTexture;
        std::vector<UiVertex> vertices;
        std::vector<uint32_t> indices;
    };

    void Clear() { runs_.clear(); }
    // Later vertices use this texture (kNoTexture: vertex colours only).
    void SetTexture(TextureId texture);

    uint32_t AddVertex(const UiVertex& v);
    uint32_t AddVertex(glm::vec2 position, glm::vec4 color, glm::vec2 uv = {0, 0}) {
        return AddVertex(UiVertex{position, uv, color});
    }
    // Indices relative to the current run.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Four vertices as given and the triangles (0, 1, 2) and (3, 2, 1): a quad of corners listed
    // top-left, top-right, bottom-left, bottom-right (or any such zig-zag).
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    // Index of the next vertex of the current run.
    uint32_t VertexCount() const {
        return runs_.empty() ? 0 : static_cast<uint32_t>(runs_.back().vertices.size());
    }

    const std::vector<Run>& Runs() const { return runs_; }
    size_t TriangleCount() const;

    // Target pixels per canvas unit of what is being drawn, for graphics that rasterise (text).
    void SetPixelScale(float scale) { pixelScale_ = scale; }
    float PixelScale() const { return pixelScale_; }

private:
    Run& Current();
    std::vector<Run> runs_;
    float pixelScale_ = 1;
};

}  // namespace eng

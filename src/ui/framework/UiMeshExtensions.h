#pragma once
// The small mesh steps that the custom interface shapes share: a vertex record of position and
// colour, and quads added to the canvas's mesh builder as two triangles (i, i+1, i+2), (i+3, i+2, i+1).
#include <glm/glm.hpp>

#include <vector>

#include "engine/canvas/UiMeshBuilder.h"

namespace jiffy {

struct ShapeVertex {
    glm::vec2 position{0};
    glm::vec4 colour{1};
};

class UiMeshExtensions {
public:
    // The colour rounded to 8-bit components, as the canvas stores vertex colours.
    static eng::UiVertex MakeVertex(float x, float y, glm::vec4 colour);
    static void AddQuad(eng::UiMeshBuilder& mesh, const eng::UiVertex& first, const eng::UiVertex& second,
                        const eng::UiVertex& third, const eng::UiVertex& fourth);
    static void Clear(eng::UiMeshBuilder& mesh) { mesh.Clear(); }
    // Every four vertices make one quad; colours are multiplied by `tint`.
    static void AddQuads(eng::UiMeshBuilder& mesh, const std::vector<ShapeVertex>& vertices, glm::vec4 tint);
};

}  // namespace jiffy

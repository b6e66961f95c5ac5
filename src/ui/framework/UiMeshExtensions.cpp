/*
 * Turns coloured points into canvas vertices and feeds them to the mesh builder four at a time.
 */
#include "ui/framework/UiMeshExtensions.h"

#include <cmath>

namespace jiffy {

eng::UiVertex UiMeshExtensions::MakeVertex(float x, float y, glm::vec4 colour) {
    // Clamped first, so a tint above 1 cannot push a component past 255; 0.25 becomes 63.75, then
    // 64/255.
    glm::vec4 c = glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f) / 255.0f;
    return eng::UiVertex{{x, y}, {0, 0}, c};
}

void UiMeshExtensions::AddQuad(eng::UiMeshBuilder& mesh, const eng::UiVertex& first,
                               const eng::UiVertex& second, const eng::UiVertex& third,
                               const eng::UiVertex& fourth) {
    mesh.AddQuad(first, second, third, fourth);
}

void UiMeshExtensions::AddQuads(eng::UiMeshBuilder& mesh, const std::vector<ShapeVertex>& vertices,
                                glm::vec4 tint) {
    // Leftover vertices are dropped: ten make two quads. Writing size() - 3 instead would wrap
    // round for short lists.
    for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
        auto v = [&](size_t k) {
            const ShapeVertex& s = vertices[i + k];
            return MakeVertex(s.position.x, s.position.y, s.colour * tint);
        };
        AddQuad(mesh, v(0), v(1), v(2), v(3));
    }
}

}  // namespace jiffy

/*
 * Collects a graphic's triangles into runs of one texture each. Setting a different texture opens
 * a new run, and indices start again at 0 there, so a vertex index is valid only until the texture
 * changes.
 */
#include "engine/canvas/UiMeshBuilder.h"

namespace eng {

UiMeshBuilder::Run& UiMeshBuilder::Current() {
    if (runs_.empty()) runs_.emplace_back();
    return runs_.back();
}

void UiMeshBuilder::SetTexture(TextureId texture) {
    if (!runs_.empty() && runs_.back().texture == texture) return;
    // A run without vertices is relabelled instead of kept: setting A and then B before adding a
    // vertex leaves a single run, with B.
    if (!runs_.empty() && runs_.back().vertices.empty()) {
        runs_.back().texture = texture;
        return;
    }
    runs_.push_back(Run{texture, {}, {}});
}

uint32_t UiMeshBuilder::AddVertex(const UiVertex& v) {
    Run& r = Current();
    r.vertices.push_back(v);
    return static_cast<uint32_t>(r.vertices.size() - 1);
}

void UiMeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    Run& r = Current();
    r.indices.insert(r.indices.end(), {a, b, c});
}

void UiMeshBuilder::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    uint32_t i = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    AddVertex(d);
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i + 3, i + 2, i + 1);
}

size_t UiMeshBuilder::TriangleCount() const {
    size_t n = 0;
    for (const auto& r : runs_) n += r.indices.size() / 3;
    return n;
}

}  // namespace eng

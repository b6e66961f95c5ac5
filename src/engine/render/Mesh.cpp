/*
 * Edits triangle meshes in place and measures their bounding boxes. Appending, recolouring and
 * recomputing normals leave a mesh's id as it is; construction and copying draw a new one from a
 * shared counter.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace eng {

Bounds Bounds::Transformed(const glm::mat4& m) const {
    glm::vec3 c = glm::vec3(m * glm::vec4(Center(), 1));
    glm::vec3 e = Extents();
    glm::vec3 r{0};
    for (int i = 0; i < 3; ++i) {
        // Absolute values add up the furthest reach along each axis: half sizes of 0.5 by 0.5
        // turned 45 degrees give 0.707 each.
        for (int j = 0; j < 3; ++j) r[i] += std::abs(m[j][i]) * e[j];
    }
    return {c - r, c + r};
}

Mesh::Mesh() : id_(NextId()) {}

uint64_t Mesh::NextId() {
    // Atomic, so that meshes made on different threads get different ids.
    static std::atomic<uint64_t> next{1};
    return next++;
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    auto base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale; the
    // transform must be invertible.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    bool flip = glm::determinant(glm::mat3(transform)) < 0;
    for (MeshVertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1));
        glm::vec3 n = normalMatrix * v.normal;
        float len = glm::length(n);
        v.normal = len > 0 ? n / len : glm::vec3(0, 1, 0);
        vertices.push_back(v);
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        // A mirroring transform turns the winding inside out; swap to keep faces outward.
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[flip ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[flip ? i + 1 : i + 2]);
    }
}

void Mesh::SetColor(glm::u8vec4 color) {
    for (auto& v : vertices) v.color = color;
}

void Mesh::ComputeNormals() {
    for (auto& v : vertices) v.normal = glm::vec3(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        auto &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Left unnormalised: its length is twice the triangle's area, which weights the sum.
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (auto& v : vertices) {
        float len = glm::length(v.normal);
        v.normal = len > 0 ? v.normal / len : glm::vec3(0, 1, 0);
    }
}

Bounds Mesh::ComputeBounds() const {
    // Without vertices the result is a zero-sized box at the origin.
    if (vertices.empty()) return {};
    Bounds b{vertices[0].position, vertices[0].position};
    for (const auto& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

}  // namespace eng

#pragma once
// Triangle mesh data on the CPU: positions, smooth normals, vertex colours and texture coordinates.
// Built by MeshFactory or by code; the renderer uploads a mesh once and shares it between every
// renderer that shows it, which is what lets identical blocks be drawn as one instanced call.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace eng {

struct MeshVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::u8vec4 color{255};
    glm::vec2 uv{0};
};

struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    // The box that holds this one after `m` (an affine matrix).
    Bounds Transformed(const glm::mat4& m) const;
};

class Mesh {
public:
    std::vector<MeshVertex> vertices;
    // Triangles, clockwise seen from outside (space is left-handed), so that cross(b - a, c - a) points out.
    std::vector<uint32_t> indices;

    // Adds `other`, moved by `transform` (normals follow), painted `color` when given.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1));
    void SetColor(glm::u8vec4 color);
    // Smooth normals from the triangles (area weighted), for meshes made by code.
    void ComputeNormals();
    Bounds ComputeBounds() const;
    size_t TriangleCount() const { return indices.size() / 3; }
    // Unique for the life of the program, so the renderer can cache what it uploaded.
    uint64_t Id() const { return id_; }

    Mesh();
    Mesh(const Mesh& o) : vertices(o.vertices), indices(o.indices), id_(NextId()) {}
    Mesh& operator=(const Mesh& o) {
        vertices = o.vertices;
        indices = o.indices;
        id_ = NextId();
        return *this;
    }
    Mesh(Mesh&&) = default;
    Mesh& operator=(Mesh&&) = default;

private:
    static uint64_t NextId();
    uint64_t id_;
};

}  // namespace eng

/*
 * Builds meshes from shape descriptions and by hand, then checks their winding, normals, index
 * range and bounds. ExpectWellFormed is the shared geometry check: the tests give it each listed
 * shape at each detail level, a mirrored append and a tetrahedron whose normals were computed. The
 * sharing test looks at pointer and id identity instead of geometry.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshFactory.h"

namespace {

using eng::Mesh;
using eng::MeshFactory;
using eng::Shape;
using eng::ShapeDesc;

// Every triangle faces outward (agrees with its vertex normals), indices are in range, normals are unit.
void ExpectWellFormed(const Mesh& m, const std::string& what) {
    // A failed ASSERT returns from this helper only, so the calling test goes on with its own
    // checks.
    ASSERT_FALSE(m.indices.empty()) << what;
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    int inward = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[i + k], m.vertices.size()) << what;
        const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                   &c = m.vertices[m.indices[i + 2]];
        // The cross product's direction depends on the index order, and its length is twice the
        // triangle's area, so a near-zero length means there is no direction to judge.
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(face) < 1e-8f) continue;  // the collapsed strips at poles and sharp edges
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0) ++inward;
    }
    EXPECT_EQ(inward, 0) << what << ": triangles facing inward";
    for (const auto& v : m.vertices) {
        ASSERT_NEAR(glm::length(v.normal), 1.f, 1e-3f) << what;
        // Smooth normals of a convex shape point away from its middle.
        if (what.rfind("torus", 0) != 0) {
            // This assumes a mesh centred on the origin. A torus is exempt because normals on the
            // inner side of its ring point towards the middle.
            EXPECT_GT(glm::dot(v.normal, v.position), -1e-4f) << what;
        }
    }
}

TEST(MeshFactory, EveryShapeFacesOutwardAndFillsItsSize) {
    struct Case {
        const char* name;
        ShapeDesc desc;
        glm::vec3 expected;
    } cases[] = {
        {"box", {Shape::Box, {2, 1, 0.5f}, 0.1f}, {2, 1, 0.5f}},
        {"sharp box", {Shape::Box, {1, 2, 3}, 0}, {1, 2, 3}},
        {"plank",
         {Shape::Box, {3, 0.1f, 0.4f}, 0.5f},
         {3, 0.1f, 0.4f}},  // bevel larger than the plank is cut
        {"cylinder", {Shape::Cylinder, {1, 2, 1}, 0.1f}, {1, 2, 1}},
        {"sharp cylinder", {Shape::Cylinder, {1, 0.5f, 1}, 0}, {1, 0.5f, 1}},
        {"sphere", {Shape::Sphere, {2, 2, 2}, 0}, {2, 2, 2}},
        {"capsule", {Shape::Capsule, {0.5f, 2, 0.5f}, 0}, {0.5f, 2, 0.5f}},
        {"cone", {Shape::Cone, {1, 1.5f, 1}, 0.05f}, {1, 1.5f, 1}},
        {"torus", {Shape::Torus, {2, 0.5f, 2}, 0}, {2, 0.5f, 2}},
        {"wedge", {Shape::Wedge, {1, 0.5f, 1}, 0.05f}, {1, 0.5f, 1}},
    };
    // Every cut of a shape fills the same box, so that switching cuts by distance does not move
    // anything; a coarser cut has fewer vertices.
    for (const auto& c : cases) {
        // Vertex count of the previous, finer cut; at detail 0 there is none to compare with.
        size_t finer = 0;
        for (int detail = 0; detail < eng::kMeshDetails; ++detail) {
            ShapeDesc desc = c.desc;
            desc.detail = eng::MeshDetail(detail);
            std::string what = std::string(c.name) + " at detail " + std::to_string(detail);
            Mesh m = MeshFactory::Build(desc);
            ExpectWellFormed(m, what);
            eng::Bounds b = m.ComputeBounds();
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(b.max[i] - b.min[i], c.expected[i], 1e-4f) << what << " axis " << i;
                EXPECT_NEAR(b.Center()[i], 0, 1e-4f) << what << " axis " << i;
            }
            if (detail > 0) {
                // Neighbouring cuts may have equal counts; only the coarsest is required to be
                // strictly smaller, and a sharp box, with no bevel to simplify, is exempt from
                // that.
                EXPECT_LE(m.vertices.size(), finer) << what;
            }
            if (detail == eng::kMeshDetails - 1 && std::string(c.name) != "sharp box") {
                EXPECT_LT(m.vertices.size(), MeshFactory::Build(c.desc).vertices.size()) << what;
            }
            finer = m.vertices.size();
        }
    }
}

TEST(MeshFactory, SharedMeshIsOnePerDescription) {
    auto a = MeshFactory::Shared({Shape::Box, {1, 1, 1}, 0.1f});
    auto b = MeshFactory::Shared({Shape::Box, {1, 1, 1}, 0.1f});
    auto c = MeshFactory::Shared({Shape::Box, {1, 1, 1}, 0.2f});
    auto d = MeshFactory::Shared({Shape::Sphere, {1, 1, 1}, 0.1f});
    // Comparing the handles compares addresses, so equal descriptions must yield the very same
    // mesh, while a change of bevel or shape alone yields another.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
    EXPECT_NE(a->Id(), c->Id());
}

TEST(Mesh, AppendMovesNormalsAndKeepsMirroredPartsFacingOut) {
    Mesh box = MeshFactory::RoundedBox({1, 1, 1}, 0.2f, {10, 20, 30, 255});
    Mesh figure;
    figure.Append(box, glm::translate(glm::mat4(1), {2, 0, 0}));
    // A negative determinant reverses the winding, so Append has to swap the index order to keep
    // faces outward.
    figure.Append(box, glm::scale(glm::mat4(1), {-1, 2, 1}));  // mirrored and stretched
    EXPECT_EQ(figure.vertices.size(), box.vertices.size() * 2);
    EXPECT_EQ(figure.vertices.front().color, glm::u8vec4(10, 20, 30, 255));
    eng::Bounds b = figure.ComputeBounds();
    // The box spans -0.5 to 0.5: moved by 2 it ends at x = 2.5, and stretched by 2 it ends at y =
    // 1.
    EXPECT_NEAR(b.max.x, 2.5f, 1e-4f);
    EXPECT_NEAR(b.max.y, 1.0f, 1e-4f);
    // The mirrored part is checked alone because the moved box lies off the origin, where the
    // outward-normal check would fail.
    Mesh mirrored;
    mirrored.Append(box, glm::scale(glm::mat4(1), {-1, 2, 1}));
    ExpectWellFormed(mirrored, "mirrored box");
}

TEST(Mesh, ComputeNormalsOfCodeMadeMesh) {
    // A tetrahedron built by hand, clockwise seen from outside.
    Mesh m;
    glm::vec3 p[] = {{0, 1, 0}, {-1, -1, -1}, {1, -1, -1}, {0, -1, 1}};
    for (auto& q : p) m.vertices.push_back({q});
    // Triangle 0, 2, 1 gives the cross product (0, 2, -4), which points out of the back face.
    m.indices = {0, 2, 1, 0, 3, 2, 0, 1, 3, 1, 2, 3};
    m.ComputeNormals();
    ExpectWellFormed(m, "tetrahedron");
    // The three cross products at the apex sum to (0, 4, 0), straight up. Averaging unit face
    // normals instead would give about 0.9997, outside the tolerance.
    EXPECT_NEAR(m.vertices[0].normal.y, 1, 1e-4f);
}

}  // namespace

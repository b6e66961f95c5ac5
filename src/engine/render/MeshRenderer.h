#pragma once
// Draws a mesh at its object's transform with a simple painted material: vertex colours times a tint,
// an optional texture that can scroll, and a dissolve amount that eats the surface away. The mesh is
// a procedural shape described by the fields, or any mesh handed over by code.
#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/render/MeshFactory.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {

enum class ShadowCasting : uint8_t { Off, On, ShadowsOnly };

class MeshRenderer : public Component {
public:
    // --- shape (ignored once code sets a mesh)
    Shape shape = Shape::Box;
    glm::vec3 size{1};
    float bevel = 0.08f;
    // --- material
    glm::vec4 tint{1};    // alpha below 1 draws in the transparent pass
    std::string texture;  // texture key; empty draws the vertex colours alone
    glm::vec2 textureScale{1};
    glm::vec2 textureOffset{0};
    glm::vec2 scrollSpeed{0};  // texture units per second of scaled time, added to the offset
    float dissolve = 0;        // 0 whole, 1 gone
    ShadowCasting castShadows = ShadowCasting::On;
    bool receiveShadows = true;

    // Out of line, so that whatever uses the type links its .cpp and with it the registration.
    ~MeshRenderer() override;
    static void Fields(FieldList<MeshRenderer>& f);

    void SetMesh(std::shared_ptr<const Mesh> mesh) { custom_ = std::move(mesh); }
    // True while the mesh comes from the shape fields: closed, and cut at every detail.
    bool UsesShape() const { return !custom_; }
    // The mesh drawn: the code's, else the shared mesh of the shape fields (cut at `detail`; a mesh
    // from code has one detail only).
    const std::shared_ptr<const Mesh>& GetMesh(MeshDetail detail = MeshDetail::Full) const;
    Bounds WorldBounds() const;
    // MeshFactory::DetailShare of the shape fields, kept while they stay the same.
    float DetailShare() const;

private:
    std::shared_ptr<const Mesh> custom_;
    mutable std::shared_ptr<const Mesh> shaped_[kMeshDetails];
    mutable ShapeDesc shapedDesc_;
    mutable ShapeDesc shareDesc_{Shape::Box, glm::vec3(-1), -1};
    mutable float share_ = 1;
};

}  // namespace eng

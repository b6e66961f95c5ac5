/*
 * Turns the shape fields into meshes from the factory and remembers the results. The fields are
 * public and can be written at any time without notice, so each getter compares them with the
 * description it last worked from and rebuilds only on a difference.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace eng {

JIFFY_COMPONENT(MeshRenderer)

MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::Fields(FieldList<MeshRenderer>& f) {
    f.Enum("shape", &MeshRenderer::shape,
           {{"box", Shape::Box},
            {"cylinder", Shape::Cylinder},
            {"sphere", Shape::Sphere},
            {"capsule", Shape::Capsule},
            {"cone", Shape::Cone},
            {"torus", Shape::Torus},
            {"wedge", Shape::Wedge}});
    f("size", &MeshRenderer::size)("bevel", &MeshRenderer::bevel)("tint", &MeshRenderer::tint);
    f("texture", &MeshRenderer::texture)("textureScale", &MeshRenderer::textureScale);
    f("textureOffset", &MeshRenderer::textureOffset)("scrollSpeed", &MeshRenderer::scrollSpeed);
    f("dissolve", &MeshRenderer::dissolve)("receiveShadows", &MeshRenderer::receiveShadows);
    f.Enum("castShadows", &MeshRenderer::castShadows,
           {{"off", ShadowCasting::Off},
            {"on", ShadowCasting::On},
            {"shadowsOnly", ShadowCasting::ShadowsOnly}});
}

// The reference points at a member: a later call after a field change resets that slot, so copy
// the pointer to keep the mesh.
const std::shared_ptr<const Mesh>& MeshRenderer::GetMesh(MeshDetail detail) const {
    if (custom_) return custom_;
    ShapeDesc desc{shape, size, bevel};
    if (shapedDesc_.shape != desc.shape || shapedDesc_.size != desc.size || shapedDesc_.bevel != desc.bevel) {
        // One description stands for all the slots. If bevel goes from 0.08 to 0.1 and only the
        // asked slot were dropped, another detail would later return the 0.08 mesh.
        for (auto& m : shaped_) m.reset();
        shapedDesc_ = desc;
    }
    auto& slot = shaped_[int(detail)];
    if (!slot) {
        desc.detail = detail;
        slot = MeshFactory::Shared(desc);
    }
    return slot;
}

float MeshRenderer::DetailShare() const {
    // Kept apart from the description in GetMesh, since with a shared one either getter would hide
    // a change from the other. It starts at size -1, so default fields are worked out too.
    if (shareDesc_.shape != shape || shareDesc_.size != size || shareDesc_.bevel != bevel) {
        shareDesc_ = {shape, size, bevel};
        share_ = MeshFactory::DetailShare(shareDesc_);
    }
    return share_;
}

Bounds MeshRenderer::WorldBounds() const {
    const auto& mesh = GetMesh();
    // Cached per mesh would be faster; meshes are small and bounds are asked for rarely.
    return mesh->ComputeBounds().Transformed(GetTransform().LocalToWorld());
}

}  // namespace eng

#pragma once
// Procedural primitives with smoothed (bevelled) edges, smooth normals and one vertex colour: what
// figures, props and blocks are built from. Every shape is centred on the origin and its size is the
// size of the box it fills. `Shared` hands out one cached mesh per description, so that every block
// of the same shape draws from the same buffers.
#include <memory>

#include "engine/render/Mesh.h"

namespace eng {

enum class Shape : uint8_t { Box, Cylinder, Sphere, Capsule, Cone, Torus, Wedge };

// How finely a shape is cut. The renderer picks one per camera from the shape's size on screen, and for
// the shadow map from its size in shadow texels, so that small things cost few vertices. Every detail
// of a shape fills the same box. `Tiny` is for shapes a few pixels across (a figure's eyes and hands
// seen from afar): a handful of facets, which a blob of that size cannot show.
enum class MeshDetail : uint8_t { Full, Reduced, Coarse, Tiny };
constexpr int kMeshDetails = 4;

// What MeshRenderer's fields describe. For round shapes x is the diameter and y the height (for a torus
// y is the tube's thickness); `bevel` is the rounding radius of edges in the shape's own units.
struct ShapeDesc {
    Shape shape = Shape::Box;
    glm::vec3 size{1};
    float bevel = 0.08f;
    MeshDetail detail = MeshDetail::Full;
    bool operator<(const ShapeDesc& o) const {
        if (shape != o.shape) return shape < o.shape;
        if (detail != o.detail) return detail < o.detail;
        for (int i = 0; i < 3; ++i)
            if (size[i] != o.size[i]) return size[i] < o.size[i];
        return bevel < o.bevel;
    }
};

class MeshFactory {
public:
    static constexpr glm::u8vec4 kWhite{255, 255, 255, 255};

    static Mesh RoundedBox(glm::vec3 size, float radius, glm::u8vec4 color = kWhite, int bevelSegments = 2);
    // Axis along y; `bevel` rounds the rims of both caps.
    static Mesh Cylinder(float radius, float height, float bevel, glm::u8vec4 color = kWhite, int sides = 20,
                         int bevelSegments = 2);
    static Mesh Sphere(float radius, glm::u8vec4 color = kWhite, int sides = 18, int rings = 10);
    // Total height `height` (at least 2 x radius), axis along y.
    static Mesh Capsule(float radius, float height, glm::u8vec4 color = kWhite, int sides = 20,
                        int capSteps = 5);
    // Base of `radius` at -height/2, tip at +height/2; `bevel` rounds the tip and the base rim.
    static Mesh Cone(float radius, float height, float bevel, glm::u8vec4 color = kWhite, int sides = 20,
                     int bevelSteps = 3);
    // Ring around y: `radius` from the centre to the tube's middle, `tube` the tube's radius.
    static Mesh Torus(float radius, float tube, glm::u8vec4 color = kWhite, int sides = 28,
                      int tubeSides = 10);
    // A ramp: a right-angled triangle in y-z (rising towards +z), extruded along x, all edges rounded.
    static Mesh Wedge(glm::vec3 size, float bevel, glm::u8vec4 color = kWhite, int bevelSegments = 2);

    static Mesh Build(const ShapeDesc& desc, glm::u8vec4 color = kWhite);
    // The share of a shape's bounding radius by which its cut is picked: 1 for a compact shape. A long,
    // thin or flat one is cut by the part whose facets show, as though that part belonged to a compact
    // shape: a cylinder, cone or capsule by its round section (a cylinder by its bevel where that is
    // larger), a box or a wedge by its bevel (finer cuts only round a box's edges more finely, so a
    // long rail with a bevel of a few pixels gains nothing from a length that spans hundreds).
    static float DetailShare(const ShapeDesc& desc);
    static std::shared_ptr<const Mesh> Shared(const ShapeDesc& desc);
};

}  // namespace eng

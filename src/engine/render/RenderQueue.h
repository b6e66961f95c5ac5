#pragma once
// What one frame draws, gathered from the world without touching the GPU: cameras in depth order,
// the key and fill lights, the settings, and per camera the visible meshes grouped into instanced
// calls (one per mesh and texture) and the transparent things sorted back to front. Shapes are cut
// finer or coarser by their size in pixels, since on the software rasteriser vertices cost as much as
// the pixels they cover.
#include <glm/glm.hpp>

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"

namespace eng {

class Camera;
class Light;
class RenderSettings;
class SpriteRenderer;
class World;
class Renderer;

struct MeshItem {
    const void* source = nullptr;            // the renderer it stands for, followed from frame to frame
    const Mesh* mesh = nullptr;              // at full detail
    const Mesh* details[kMeshDetails] = {};  // by MeshDetail; all the same for a mesh made by code
    glm::mat4 model{1};
    glm::vec4 tint{1};
    glm::vec4 uv{1, 1, 0, 0};  // scale, offset
    float dissolve = 0;
    bool receiveShadows = true;
    bool visible = true;    // false: casts its shadow only
    bool mirrored = false;  // negative scale turns the winding inside out
    bool closed = false;    // a shape: it has an inside, so the shadow map can hold its far side
    ShadowCasting cast = ShadowCasting::On;
    TextureId texture = kNoTexture;
    int layer = 0;
    Bounds bounds;
    float radius = 0;  // of the sphere around the bounds
    // The radius by which the cut is picked: the radius, or less for a long, thin or flat shape whose
    // facets are all in a small part of it (MeshFactory::DetailShare).
    float cutRadius = 0;
};

// Consecutive items of one mesh and texture, drawn as one instanced call.
struct MeshGroup {
    const Mesh* mesh = nullptr;
    TextureId texture = kNoTexture;
    bool mirrored = false;
    bool closed = false;
    bool dissolving = false;  // drawn by the program that can eat the surface away
    std::vector<const MeshItem*> items;
};

struct SpriteItem {
    const SpriteRenderer* sprite = nullptr;
    TextureId texture = kNoTexture;
    glm::vec3 corners[4];  // bottom-left, bottom-right, top-right, top-left
    int layer = 0;
};

struct CameraPass {
    Camera* camera = nullptr;
    std::vector<MeshGroup> opaque;
    std::vector<const MeshItem*> transparent;  // far to near
};

class RenderQueue {
public:
    // Collects the world's cameras, lights and renderers; textures of keys come from `textures`.
    void Gather(World& world, Renderer& textures);
    // The visible part of the frame for one camera.
    void BuildPass(Camera& camera, CameraPass& out) const;
    // Mesh casters grouped for the shadow pass (layers are not culled: what is hidden still shades),
    // cut by their size in shadow texels of `texel` world units (0: full detail, none left out as too
    // small); with `lightBox` (the light's view-projection) only those inside it.
    void ShadowGroups(std::vector<MeshGroup>& out, float texel = 0,
                      const glm::mat4* lightBox = nullptr) const;
    // Sprites the camera sees, far to near.
    void VisibleSprites(const Camera& camera, std::vector<const SpriteItem*>& out);
    // World bounds of everything that casts a shadow; false when nothing does.
    bool CasterBounds(Bounds& out) const;

    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const Light* KeyLight() const { return key_; }
    const std::vector<const Light*>& FillLights() const { return fills_; }
    const RenderSettings* Settings() const { return settings_; }
    const std::vector<MeshItem>& Meshes() const { return meshes_; }
    const std::vector<SpriteItem>& Sprites() const { return sprites_; }

private:
    std::vector<Camera*> cameras_;
    const Light* key_ = nullptr;
    std::vector<const Light*> fills_;
    const RenderSettings* settings_ = nullptr;
    std::vector<MeshItem> meshes_;
    std::vector<SpriteItem> sprites_;
    double time_ = 0;
};

// Frustum test of a world box against a view-projection matrix.
bool BoxInFrustum(const glm::mat4& viewProjection, const Bounds& box);

// The detail for a shape whose bounding sphere is `pixels` in radius where it is drawn.
MeshDetail DetailForRadius(float pixels);

}  // namespace eng

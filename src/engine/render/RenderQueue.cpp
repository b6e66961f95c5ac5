#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

constexpr size_t kMaxFillLights = 2;
// Radii in pixels from which a shape is cut at full and reduced detail. Below the second a bevel
// spans a pixel or two and a coarse cut looks the same.
constexpr float kFullDetailPixels = 60;
constexpr float kReducedDetailPixels = 14;
constexpr float kCoarseDetailPixels = 5;
// A shape whose sphere is under half a pixel (or half a shadow texel) across its radius covers a
// pixel's centre only now and then: it is left out rather than shaded, clipped and set up.
constexpr float kHiddenRadius = 0.5f;
// The shadow map blurs its edges over a few texels: silhouettes there can be coarser still, but not
// the tiny cut's few facets, whose corners would show in the shadow of anything over a few texels.
constexpr float kShadowDetailFactor = 0.25f;
constexpr float kTinyShadowTexels = 8;

// Walks the active tree once, handing each enabled component to `visit`.
template <typename F>
void Walk(const GameObject& o, F& visit) {
    if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
    for (const auto& c : o.Components()) {
        if (c->Enabled()) visit(*c);
    }
    for (const auto& child : o.Children()) Walk(*child, visit);
}

// What a component is to the queue, worked out once per concrete type: a chain of dynamic casts for
// every component of the world, every frame, cost more than the rest of gathering.
enum class DrawRole : uint8_t { None, Camera, Mesh, Sprite, Light, Settings };
DrawRole RoleOf(Component& c) {
    static std::unordered_map<const std::type_info*, DrawRole> roles;
    const std::type_info* type = &typeid(c);
    if (auto it = roles.find(type); it != roles.end()) return it->second;
    DrawRole role = DrawRole::None;
    if (dynamic_cast<Camera*>(&c))
        role = DrawRole::Camera;
    else if (dynamic_cast<MeshRenderer*>(&c))
        role = DrawRole::Mesh;
    else if (dynamic_cast<SpriteRenderer*>(&c))
        role = DrawRole::Sprite;
    else if (dynamic_cast<Light*>(&c))
        role = DrawRole::Light;
    else if (dynamic_cast<RenderSettings*>(&c))
        role = DrawRole::Settings;
    roles.emplace(type, role);
    return role;
}

}  // namespace

bool BoxInFrustum(const glm::mat4& m, const Bounds& b) {
    // Planes from the rows of the matrix; a box is out when it lies wholly behind one plane.
    glm::mat4 t = glm::transpose(m);
    const glm::vec4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                 t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    glm::vec3 c = b.Center(), e = b.Extents();
    for (const auto& p : planes) {
        glm::vec3 n(p);
        float r = glm::dot(e, glm::abs(n));
        if (glm::dot(n, c) + p.w < -r) return false;
    }
    return true;
}

MeshDetail DetailForRadius(float pixels) {
    if (pixels >= kFullDetailPixels) return MeshDetail::Full;
    if (pixels >= kReducedDetailPixels) return MeshDetail::Reduced;
    if (pixels >= kCoarseDetailPixels) return MeshDetail::Coarse;
    return MeshDetail::Tiny;
}

void RenderQueue::Gather(World& world, Renderer& textures) {
    cameras_.clear();
    fills_.clear();
    key_ = nullptr;
    settings_ = nullptr;
    meshes_.clear();
    sprites_.clear();
    time_ = world.GetTime().time;
    const bool covered = textures.BeginCover(world).has_value();
    std::map<const Mesh*, Bounds> localBounds;

    auto visit = [&](Component& c) {
        const DrawRole role = RoleOf(c);
        if (role == DrawRole::None) return;
        if (role == DrawRole::Camera) {
            cameras_.push_back(static_cast<Camera*>(&c));
        } else if (role == DrawRole::Mesh) {
            auto* mr = static_cast<MeshRenderer*>(&c);
            const auto& mesh = mr->GetMesh();
            if (!mesh || mesh->indices.empty()) return;
            MeshItem item;
            item.source = mr;
            item.mesh = mesh.get();
            for (int d = 0; d < kMeshDetails; ++d) item.details[d] = mr->GetMesh(MeshDetail(d)).get();
            item.model = mr->GetTransform().LocalToWorld();
            item.mirrored = glm::determinant(glm::mat3(item.model)) < 0;
            item.closed = mr->UsesShape();
            item.tint = mr->tint;
            glm::vec2 offset = mr->textureOffset + mr->scrollSpeed * float(time_);
            item.uv = {mr->textureScale, glm::fract(offset)};
            item.dissolve = mr->dissolve;
            item.receiveShadows = mr->receiveShadows;
            item.cast = mr->castShadows;
            item.visible =
                mr->castShadows != ShadowCasting::ShadowsOnly && mr->dissolve < 1 && mr->tint.a > 0;
            item.texture = textures.TextureForKey(mr->texture);
            item.layer = mr->Object().Layer();
            auto [it, fresh] = localBounds.try_emplace(item.mesh);
            if (fresh) it->second = item.mesh->ComputeBounds();
            item.bounds = it->second.Transformed(item.model);
            item.radius = glm::length(item.bounds.Extents());
            item.cutRadius = item.radius * (item.closed ? mr->DetailShare() : 1.f);
            meshes_.push_back(item);
        } else if (role == DrawRole::Sprite) {
            auto* sr = static_cast<SpriteRenderer*>(&c);
            SpriteItem item;
            item.sprite = sr;
            item.texture =
                sr->TextureIdOverride() ? sr->TextureIdOverride() : textures.TextureForKey(sr->texture);
            item.layer = sr->Object().Layer();
            sprites_.push_back(item);
        } else if (role == DrawRole::Light) {
            auto* light = static_cast<Light*>(&c);
            if (light->role == LightRole::Key && !key_) {
                key_ = light;
            } else if (light->role == LightRole::Fill && fills_.size() < kMaxFillLights) {
                fills_.push_back(light);
            }
        } else {
            auto* rs = static_cast<RenderSettings*>(&c);
            if (!settings_ || rs->priority > settings_->priority) settings_ = rs;
        }
    };
    for (const auto& scene : world.Scenes()) {
        for (const auto& root : scene->Roots()) Walk(*root, visit);
    }
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (covered) {
        // Nothing of the world would show: the walk has loaded its textures, and that is all.
        cameras_.clear();
        key_ = nullptr;
        fills_.clear();
        meshes_.clear();
        sprites_.clear();
    }
}

void RenderQueue::BuildPass(Camera& camera, CameraPass& out) const {
    out.camera = &camera;
    out.opaque.clear();
    out.transparent.clear();
    glm::mat4 vp = camera.ViewProjection();
    glm::mat4 view = camera.ViewMatrix();
    // Pixels per world unit at view distance 1 (perspective) or anywhere (orthographic).
    float halfHeight = float(camera.PixelRect().w) * 0.5f;
    bool perspective = camera.projection == Projection::Perspective;
    float pixelsPerUnit =
        perspective ? halfHeight / std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.f, 179.f)) * 0.5f)
                    : halfHeight / std::max(camera.orthographicSize, 1e-4f);
    std::map<std::tuple<const Mesh*, TextureId, bool, bool>, size_t> groupOf;
    for (const auto& m : meshes_) {
        if (!m.visible || !camera.ShowsLayer(m.layer) || !BoxInFrustum(vp, m.bounds)) continue;
        if (m.tint.a < 1) {
            out.transparent.push_back(&m);
            continue;
        }
        // Distance along the view rather than to the eye, so that a row of equal blocks facing the
        // camera is cut alike and stays one instanced call.
        float pixels = m.radius * pixelsPerUnit;
        float cutPixels = m.cutRadius * pixelsPerUnit;
        if (perspective) {
            const glm::vec3 centre = m.bounds.Center();
            const float depth = (view * glm::vec4(centre, 1)).z;
            pixels /= std::max(depth, camera.nearClip);
            // A shape cut by a small part of it is cut for that part where it comes nearest: the near
            // end of a long rail or floor shows its bevel largest.
            if (m.cutRadius < m.radius) {
                const glm::vec3 towards(view[0][2], view[1][2], view[2][2]);
                const float nearest = depth - glm::dot(glm::abs(towards), m.bounds.Extents());
                cutPixels /= std::max(nearest, camera.nearClip);
            } else {
                cutPixels = pixels;
            }
        }
        if (pixels < kHiddenRadius) continue;
        const MeshDetail cut = DetailForRadius(std::min(pixels, cutPixels));
        const Mesh* mesh = m.details[int(cut)];
        bool dissolving = m.dissolve > 0;
        auto [it, fresh] = groupOf.try_emplace({mesh, m.texture, m.mirrored, dissolving}, out.opaque.size());
        if (fresh) out.opaque.push_back({mesh, m.texture, m.mirrored, m.closed, dissolving, {}});
        out.opaque[it->second].items.push_back(&m);
    }
    auto depth = [&](const MeshItem* m) { return (view * glm::vec4(m->bounds.Center(), 1)).z; };
    // Opaque things near to far, so that the depth test spares the shading of what is hidden.
    for (auto& g : out.opaque) {
        std::stable_sort(g.items.begin(), g.items.end(),
                         [&](const MeshItem* a, const MeshItem* b) { return depth(a) < depth(b); });
    }
    std::stable_sort(out.opaque.begin(), out.opaque.end(), [&](const MeshGroup& a, const MeshGroup& b) {
        return depth(a.items.front()) < depth(b.items.front());
    });
    std::stable_sort(out.transparent.begin(), out.transparent.end(),
                     [&](const MeshItem* a, const MeshItem* b) { return depth(a) > depth(b); });
}

void RenderQueue::ShadowGroups(std::vector<MeshGroup>& out, float texel, const glm::mat4* lightBox) const {
    out.clear();
    std::map<std::tuple<const Mesh*, bool, bool>, size_t> groupOf;
    for (const auto& m : meshes_) {
        if (m.cast == ShadowCasting::Off || m.tint.a <= 0 || m.dissolve >= 1) continue;
        // Outside the light's box a caster lands on no texel of the map.
        if (lightBox && !BoxInFrustum(*lightBox, m.bounds)) continue;
        if (texel > 0 && m.radius < kHiddenRadius * texel) continue;
        // Only closed shapes are cut coarser: the map holds their far side, which a coarser cut cannot
        // push in front of the lit surface. They are cut by their whole radius, not by the part whose
        // facets show: the renderer keeps the still casters' map only while they are many vertices,
        // and fewer of them would have it draw every caster's texels again each frame.
        MeshDetail detail = texel > 0 && m.closed ? DetailForRadius(m.radius / texel * kShadowDetailFactor)
                                                  : MeshDetail::Full;
        if (detail == MeshDetail::Tiny && m.radius >= kTinyShadowTexels * texel) detail = MeshDetail::Coarse;
        const Mesh* mesh = m.details[int(detail)];
        bool dissolving = m.dissolve > 0;
        auto [it, fresh] = groupOf.try_emplace({mesh, m.mirrored, dissolving}, out.size());
        if (fresh) out.push_back({mesh, kNoTexture, m.mirrored, m.closed, dissolving, {}});
        out[it->second].items.push_back(&m);
    }
}

bool RenderQueue::CasterBounds(Bounds& out) const {
    bool any = false;
    for (const auto& m : meshes_) {
        if (m.cast == ShadowCasting::Off) continue;
        if (!any) {
            out = m.bounds;
            any = true;
        } else {
            out.min = glm::min(out.min, m.bounds.min);
            out.max = glm::max(out.max, m.bounds.max);
        }
    }
    return any;
}

void RenderQueue::VisibleSprites(const Camera& camera, std::vector<const SpriteItem*>& out) {
    out.clear();
    // Corners depend on the camera for billboards, so they are worked out here per camera.
    const Transform& ct = camera.GetTransform();
    glm::vec3 camRight = ct.Right(), camUp = ct.Up();
    glm::mat4 view = camera.ViewMatrix();
    std::vector<std::pair<float, const SpriteItem*>> sorted;
    for (auto& item : sprites_) {
        const SpriteRenderer& s = *item.sprite;
        if (!camera.ShowsLayer(item.layer)) continue;
        const Transform& t = s.GetTransform();
        glm::vec3 scale = t.LossyScale();
        glm::vec3 right, up;
        if (s.facing == SpriteFacing::Object) {
            right = t.TransformDirection({1, 0, 0}) * scale.x;
            up = t.TransformDirection({0, 1, 0}) * scale.y;
        } else if (s.facing == SpriteFacing::Camera) {
            right = camRight * scale.x;
            up = camUp * scale.y;
        } else {
            glm::vec3 flat = glm::vec3(camRight.x, 0, camRight.z);
            right = (glm::length(flat) > 1e-4f ? glm::normalize(flat) : glm::vec3(1, 0, 0)) * scale.x;
            up = glm::vec3(0, 1, 0) * scale.y;
        }
        glm::vec3 origin = t.Position() - right * s.size.x * s.pivot.x - up * s.size.y * s.pivot.y;
        item.corners[0] = origin;
        item.corners[1] = origin + right * s.size.x;
        item.corners[2] = origin + right * s.size.x + up * s.size.y;
        item.corners[3] = origin + up * s.size.y;
        glm::vec3 centre = (item.corners[0] + item.corners[2]) * 0.5f;
        sorted.push_back({(view * glm::vec4(centre, 1)).z, &item});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        int oa = a.second->sprite->sortingOrder, ob = b.second->sprite->sortingOrder;
        return oa != ob ? oa < ob : a.first > b.first;
    });
    for (auto& [d, item] : sorted) out.push_back(item);
}

}  // namespace eng

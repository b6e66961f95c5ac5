#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/RenderFields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TreeOrder.h"
#include "engine/scene/World.h"

namespace eng {

JIFFY_COMPONENT(Camera)

namespace {

// The cameras that have woken, of every world, and the size each world's cameras were last given.
// Walking the object tree for them cost more than the rest of a frame's logic.
struct CameraRegistry {
    std::vector<Camera*> cameras;
    std::vector<std::pair<const World*, glm::ivec2>> sizes;
};
CameraRegistry& Registry() {
    static CameraRegistry registry;
    return registry;
}

}  // namespace

Camera::~Camera() {
    std::erase(Registry().cameras, this);
}

void Camera::Awake() {
    CameraRegistry& r = Registry();
    if (std::find(r.cameras.begin(), r.cameras.end(), this) == r.cameras.end()) r.cameras.push_back(this);
    for (const auto& [world, size] : r.sizes)
        if (world == &GetWorld()) SetTargetSize(size);
}

void Camera::SizeAll(World& world, glm::ivec2 size) {
    CameraRegistry& r = Registry();
    for (Camera* c : r.cameras)
        if (&c->GetWorld() == &world) c->SetTargetSize(size);
    for (auto& [w, s] : r.sizes) {
        if (w == &world) {
            s = size;
            return;
        }
    }
    r.sizes.emplace_back(&world, size);
}

void Camera::Fields(FieldList<Camera>& f) {
    f.Enum("projection", &Camera::projection,
           {{"perspective", Projection::Perspective}, {"orthographic", Projection::Orthographic}});
    f("fieldOfView", &Camera::fieldOfView)("orthographicSize", &Camera::orthographicSize);
    f("nearClip", &Camera::nearClip)("farClip", &Camera::farClip)("depth", &Camera::depth);
    f.Enum("clear", &Camera::clear,
           {{"skybox", ClearMode::Skybox},
            {"color", ClearMode::Color},
            {"depth", ClearMode::DepthOnly},
            {"nothing", ClearMode::Nothing}});
    f("background", &Camera::background)("viewport", &Camera::viewport)("main", &Camera::main);
    f.Custom("cullingMask", ReadLayerMask<Camera, &Camera::cullingMask>,
             [](const Camera& from, Camera& to) { to.cullingMask = from.cullingMask; });
}

Camera* Camera::Main(World& world) {
    // The main cameras if there are any, else every active one; the first of them in the tree wins.
    Camera* best = nullptr;
    bool bestMain = false, tie = false;
    for (Camera* c : Registry().cameras) {
        if (&c->GetWorld() != &world || !c->IsActiveAndEnabled() || TreeRoot(c->Object()).IsDestroying())
            continue;
        if (best && bestMain && !c->main) continue;
        if (!best || (c->main && !bestMain)) {
            best = c;
            bestMain = c->main;
            tie = false;
        } else {
            tie = true;
        }
    }
    if (!tie) return best;
    std::vector<int> bestKey = TreeOrderKey(best->Object());
    for (Camera* c : Registry().cameras) {
        if (c == best || &c->GetWorld() != &world || c->main != bestMain || !c->IsActiveAndEnabled() ||
            TreeRoot(c->Object()).IsDestroying())
            continue;
        // Among objects, components of one object keep their order of registration, as in the walk.
        std::vector<int> key = TreeOrderKey(c->Object());
        if (key < bestKey) {
            best = c;
            bestKey = std::move(key);
        }
    }
    return best;
}

glm::ivec4 Camera::PixelRect() const {
    glm::vec2 size(targetSize_);
    glm::vec4 v = glm::clamp(viewport, glm::vec4(0), glm::vec4(1));
    glm::ivec2 origin = glm::ivec2(glm::round(glm::vec2(v.x, v.y) * size));
    glm::ivec2 end = glm::ivec2(glm::round(glm::min(glm::vec2(v.x + v.z, v.y + v.w), glm::vec2(1)) * size));
    return {origin, glm::max(end - origin, glm::ivec2(1))};
}

float Camera::Aspect() const {
    glm::ivec4 r = PixelRect();
    return float(r.z) / float(r.w);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // Rotation and position only: a scaled camera does not stretch the view.
    glm::mat4 world = glm::mat4_cast(t.Rotation());
    world[3] = glm::vec4(t.Position(), 1);
    return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    float n = std::max(nearClip, 1e-4f), f = std::max(farClip, n + 1e-3f);
    if (projection == Projection::Orthographic) {
        float h = orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(glm::clamp(fieldOfView, 1e-2f, 179.f)), aspect, n, f);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
    glm::vec4 clip = ProjectionMatrix() * view;
    // Behind a perspective camera w goes negative; dividing by |w| keeps x and y on the correct side,
    // and z (negative) tells the caller.
    float w = std::abs(clip.w) > 1e-8f ? std::abs(clip.w) : 1e-8f;
    glm::vec2 ndc = glm::vec2(clip) / w;
    return {ndc * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    glm::ivec4 r = PixelRect();
    return {float(r.x) + v.x * float(r.z), float(r.y) + v.y * float(r.w), v.z};
}

glm::vec3 Camera::ViewportToWorld(const glm::vec3& vp) const {
    glm::vec2 ndc = glm::vec2(vp) * 2.f - 1.f;
    glm::mat4 invProj = glm::inverse(ProjectionMatrix());
    glm::mat4 camToWorld = glm::inverse(ViewMatrix());
    glm::vec3 viewPoint;
    if (projection == Projection::Orthographic) {
        glm::vec4 p = invProj * glm::vec4(ndc, 0, 1);
        viewPoint = {p.x / p.w, p.y / p.w, vp.z};
    } else {
        // The point of the pixel's ray whose view depth is z.
        glm::vec4 p = invProj * glm::vec4(ndc, 1, 1);
        glm::vec3 dir = glm::vec3(p) / p.w;
        viewPoint = dir * (vp.z / dir.z);
    }
    return glm::vec3(camToWorld * glm::vec4(viewPoint, 1));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    glm::ivec4 r = PixelRect();
    return ViewportToWorld({(s.x - float(r.x)) / float(r.z), (s.y - float(r.y)) / float(r.w), s.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::vec3 nearPoint = ScreenToWorldPoint({screen, nearClip});
    glm::vec3 farPoint = ScreenToWorldPoint({screen, nearClip + 1});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace eng

#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderFields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace eng {

JIFFY_COMPONENT(Camera)

Camera::~Camera() = default;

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
    Camera* first = nullptr;
    for (const auto& scene : world.Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroying()) continue;
            std::vector<Camera*> cams;
            root->GetComponentsInChildren(cams);
            for (Camera* c : cams) {
                if (!c->IsActiveAndEnabled()) continue;
                if (c->main) return c;
                if (!first) first = c;
            }
        }
    }
    return first;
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
